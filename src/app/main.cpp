// SPDX-License-Identifier: GPL-3.0-or-later
// Kinetra: elementary physics, a calculator or an animated explanation per topic.
#include "app/splash.h"
#include "runtime/runtime.h"

int main() {
    return kinetra::rt::Runtime::run<kinetra::Splash>(QStringLiteral(":/globe_earth.svg"));
}
