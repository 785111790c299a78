// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"

namespace kinetra {

// Form1: the main window, with the eight topics, the "?" menu and "Salir".
class MainWindow final : public rt::Form {
public:
    MainWindow();
    static rt::FormDesign design();

protected:
    void load() override;

private:
    void showPressure();
    void showHeat();
    void showConverter();
    void showCoulomb();
    void showGravitation();
    void showMotion();
    void showWeight();
    void showVelocity();
    void quit();
    void popUpMenu();
    void showAuthor();
    void showHelp();
    void showAbout();

    // The "?" menu: the author, help and about pages; hidden from the menu bar.
    rt::Menu& otherPages = menu("mnu2");
};

} // namespace kinetra
