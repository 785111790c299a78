// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"

namespace kinetra {

// Form23: the start-up form. It stays four seconds (4015 ms, paced to whole 55 ms system
// ticks), then hands over to the main window.
class Splash final : public rt::Form {
public:
    Splash();
    static rt::FormDesign design();

private:
    void handOver();
};

} // namespace kinetra
