// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program, run on its own outside CTest, sets itself up as CTest runs it: Qt's
// offscreen platform at scale 1 in the C.UTF-8 locale, or, for a test that CTest runs on a
// screen of its own (KINETRA_TEST_SCREEN, a configuration in tests/support), that screen read
// from that folder at its scale. What the environment sets already is kept: CTest's own
// settings, or a developer's choice, win. This runs before main(), before Qt starts.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

namespace {

void byDefault(const char* name, const QByteArray& value) {
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

[[maybe_unused]] const bool standalone = [] {
#ifdef KINETRA_TEST_SCREEN
    // The configuration is named from its folder, as CTest names it: a path with a drive's
    // colon would end the platform's name.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        QDir::setCurrent(QStringLiteral(KINETRA_TEST_SUPPORT)))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KINETRA_TEST_SCREEN);
    byDefault("QT_SCALE_FACTOR", KINETRA_TEST_SCALE);
#endif
    byDefault("QT_QPA_PLATFORM", "offscreen");
    byDefault("QT_SCALE_FACTOR", "1");
    byDefault("LC_ALL", "C.UTF-8");
    return true;
}();

} // namespace
