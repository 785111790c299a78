// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the main window.
#include "app/main_window.h"

#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/motion_calculator.h"
#include "calculators/pressure_calculator.h"
#include "calculators/unit_converter.h"
#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "pages/about_page.h"
#include "pages/author_page.h"
#include "pages/help_page.h"

namespace kinetra {

using namespace Qt::StringLiterals;

// Static, so the constructor can call it before the object exists and the form list can take its
// address. Control names tie the parts together: the tab order, the menu entries' parent, heard()
// and the lookup of "mnu2" in the header all repeat them, so a rename has to reach each of those
// places.
rt::FormDesign MainWindow::design() {
    using namespace rt::design;
    // The right column ends at 2040 + 1575 = 3615, and so does the "?" button at 3000 + 615,
    // leaving 105 of the 3720 width. The four topic rows start 720 apart, from 120 to 2280. The
    // tab order goes row by row, left then right, which is why Command7 comes before Command5.
    return {
        .name = u"Form1"_s,
        .caption = u"Kinetra"_s,
        .width = 3720,
        // The bottom row (Top 3120, 615 high) would stand 240 twips below a client area of
        // 3495; the window is as tall as its buttons need, with the same margin as at the top.
        .height = 3855,
        .border = BorderStyle::FixedDialog,
        .controlBox = true,
        .minButton = true,
        .showInTaskbar = true,
        .icon = u":/globe_earth.svg"_s,
        .tabOrder = {u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command7"_s, u"Command5"_s, u"Command6"_s,
                     u"Command4"_s, u"Command8"_s, u"Command9"_s, u"Command11"_s},
        .controls =
            {
                CommandButton("Command1", 120, 120, 1575, 615, "&Presión")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showPressure),
                CommandButton("Command2", 2040, 120, 1575, 615, "P&eso")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showWeight),
                CommandButton("Command3", 120, 840, 1575, 615, "  Ley de &Coulomb ")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showCoulomb),
                CommandButton("Command7", 2040, 840, 1575, 615, "Ley de &Newton")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showGravitation),
                CommandButton("Command5", 120, 1560, 1575, 615, "&M.R.U.A.")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showMotion),
                CommandButton("Command6", 2040, 1560, 1575, 615, "&Velocidad")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showVelocity),
                CommandButton("Command4", 120, 2280, 1575, 615, "C&alor")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showHeat),
                CommandButton("Command8", 2040, 2280, 1575, 615, "Conver&siones ")
                    .font(Sans, 9.75)
                    .onClick(&MainWindow::showConverter),
                CommandButton("Command9", 1080, 3120, 1575, 615, "Salir")
                    .font(Times, 18)
                    .onClick(&MainWindow::quit),
                CommandButton("Command11", 3000, 3120, 615, 615, "?")
                    .font(Sans, 13.5)
                    .named("Menú de autor, ayuda y acerca de") // "?" alone is not spoken
                    .onClick(&MainWindow::popUpMenu),
                Menu("mnu2", "mnu2"),
                Menu("mnuaa", "Autor").in("mnu2").onClick(&MainWindow::showAuthor),
                Menu("mnuhelp", "Ayuda").in("mnu2").onClick(&MainWindow::showHelp),
                Menu("mnuguii", "-").in("mnu2"),
                Menu("mnuacercaaaaaaa", "Acerca de...").in("mnu2").onClick(&MainWindow::showAbout),
            },
    };
}

namespace {
// What a screen reader hears, beside the design.
rt::Description heard() {
    // The keys are control names from design(). Command11 gets its spoken name there, through
    // named(), and is listed here only as a button that opens a menu.
    return {
        .names =
            {
                // Its caption's full stops would be spelt out: the name in words.
                {"Command5", "Movimiento rectilíneo uniformemente acelerado"},
                {"mnu2", "Autor, Ayuda y Acerca de"},
                {"mnuacercaaaaaaa", "Acerca de"},
            },
        .menuButtons = {u"Command11"_s},
    };
}
} // namespace

// The base is built first, from both descriptions. Only then does the header's initializer of
// otherPages look up "mnu2", so that menu has to be in the design.
MainWindow::MainWindow() : Form(design(), heard()) {}

void MainWindow::load() {
    // Only the parent menu is hidden; its entries are left as designed, for popUpMenu to offer.
    otherPages.setVisible(false);
}

void MainWindow::quit() {
    // Calls end(), not the unload() with which Splash makes way for this window.
    end();
}

void MainWindow::popUpMenu() {
    // The same menu that load() hides; its entries lead to showAuthor, showHelp and showAbout.
    popupMenu(otherPages);
}

// Like the other show handlers, this has a matching row in forms.cpp: the class shown here must be
// the one whose row names Form1 as opener and this button as control.
void MainWindow::showPressure() {
    show<PressureCalculator>();
}

// Button and form numbers do not run in step: Command4 opens this calculator, which is Form6,
// while Form4 belongs to Command3.
void MainWindow::showHeat() {
    show<HeatCalculator>();
}

void MainWindow::showConverter() {
    show<UnitConverter>();
}

// The row in forms.cpp gives the control as "Ley de Coulomb", without the caption's padding and
// ampersand.
void MainWindow::showCoulomb() {
    show<CoulombCalculator>();
}

void MainWindow::showGravitation() {
    show<GravitationCalculator>();
}

// Listed in forms.cpp under the spoken name from heard(), not the caption "M.R.U.A.", so the two
// texts change together.
void MainWindow::showMotion() {
    show<MotionCalculator>();
}

void MainWindow::showWeight() {
    show<WeightCalculator>();
}

void MainWindow::showVelocity() {
    show<VelocityCalculator>();
}

void MainWindow::showAuthor() {
    show<AuthorPage>();
}

void MainWindow::showHelp() {
    show<HelpPage>();
}

// The list names this entry by its menu text, full stops included, although heard() drops them for
// speech.
void MainWindow::showAbout() {
    show<AboutPage>();
}

} // namespace kinetra
