// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every form of the program in one list: its design's name, its class and how a user reaches
// it. A new form is its own file pair and one line in forms.cpp; the tests and scripts that
// walk every form take them from here, and a test walks the program's own navigation to see
// that each form is reached the way its line says.

#include "runtime/form.h"
#include "runtime/runtime.h"

#include <QStringView>
#include <span>

namespace kinetra {

struct FormEntry {
    // The design's name ("Form3") and the stem of the class's files ("weight_calculator"),
    // which also names the form's screenshots.
    const char* name;
    const char* file;
    // The class: its design; showing it with no opener (the splash is started, not shown
    // modally); showing it modally above an opener, as its opener's handler does.
    rt::FormDesign (*design)();
    rt::Form& (*open)(rt::Runtime& runtime);
    void (*showAbove)(rt::Form& opener);
    // How it is reached: the form that opens it and the spoken name of the control that does
    // ("menu:" and an entry of the main window's "?" menu). The splash has neither; the main
    // window has no control, it follows the splash by itself.
    const char* opener;
    const char* control;
};

// The forms, the splash and the main window first, then in the main window's order.
std::span<const FormEntry> allForms();
// The form of that design name; null when there is none.
const FormEntry* formNamed(QStringView name);

} // namespace kinetra
