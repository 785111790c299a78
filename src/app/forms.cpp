// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"

#include "app/main_window.h"
#include "app/splash.h"
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/heat_factors_page.h"
#include "calculators/motion_calculator.h"
#include "calculators/motion_graphs.h"
#include "calculators/pressure_calculator.h"
#include "calculators/unit_converter.h"
#include "calculators/velocity_calculator.h"
#include "calculators/weight_calculator.h"
#include "explanations/charges_in_space.h"
#include "explanations/coulomb_visualisation.h"
#include "explanations/free_fall_explanation.h"
#include "explanations/gravitation_visualisation.h"
#include "explanations/motion_explanation.h"
#include "explanations/velocity_example.h"
#include "explanations/weight_explanation.h"
#include "pages/about_page.h"
#include "pages/author_page.h"
#include "pages/help_page.h"

#include <array>
#include <type_traits>

namespace kinetra {

namespace {

// Builds one row of the list from the class alone. F appears only as a template argument, so each
// row gets its own design address and two captureless lambdas, which convert to the plain function
// pointers FormEntry holds. No form is constructed while the table is built; that waits until open
// or showAbove is called.
template <class F>
constexpr FormEntry form(const char* name, const char* file, const char* opener, const char* control) {
    // Designated initializers must follow the order in which FormEntry declares its fields, so
    // moving a field there means moving it here too.
    return {
        .name = name,
        .file = file,
        .design = &F::design,
        .open = [](rt::Runtime& runtime) -> rt::Form& {
            // F is a template parameter, so the branch not taken is never instantiated: Splash
            // compiles only start, every other class only show.
            if constexpr (std::is_same_v<F, Splash>)
                return runtime.start<F>();
            else
                return runtime.show<F>();
        },
        .showAbove = [](rt::Form& opener) { opener.show<F>(); },
        .opener = opener,
        .control = control,
    };
}

// Openers refer to other rows by design name, as text. This one must stay equal to the name in
// MainWindow's row, or the rows that use it would point at no form.
constexpr const char* kMain = "Form1";

// The one list. Each line: the design's name, the class, its files, its opener and control.
constexpr std::array kForms{
    form<Splash>("Form23", "splash", nullptr, nullptr),
    form<MainWindow>("Form1", "main_window", "Form23", nullptr),
    form<PressureCalculator>("Form2", "pressure_calculator", kMain, "Presión"),
    form<WeightCalculator>("Form3", "weight_calculator", kMain, "Peso"),
    form<CoulombCalculator>("Form4", "coulomb_calculator", kMain, "Ley de Coulomb"),
    form<GravitationCalculator>("Form21", "gravitation_calculator", kMain, "Ley de Newton"),
    form<MotionCalculator>("Form8", "motion_calculator", kMain,
                           "Movimiento rectilíneo uniformemente acelerado"),
    form<VelocityCalculator>("Form13", "velocity_calculator", kMain, "Velocidad"),
    form<HeatCalculator>("Form6", "heat_calculator", kMain, "Calor"),
    form<UnitConverter>("Form5", "unit_converter", kMain, "Conversiones"),
    form<HeatFactorsPage>("Form7", "heat_factors_page", "Form6",
                          "Factores de los que depende el calor transferido"),
    form<WeightExplanation>("Form11", "weight_explanation", "Form3", "Explicación del peso"),
    form<VelocityExample>("Form16", "velocity_example", "Form13", "Ejemplo de velocidad"),
    form<CoulombVisualisation>("Form14", "coulomb_visualisation", "Form4",
                               "Visualización de la ley de Coulomb"),
    form<ChargesInSpace>("Form15", "charges_in_space", "Form14", "Más"),
    form<GravitationVisualisation>("Form22", "gravitation_visualisation", "Form21",
                                   "Visualización de la ley de Newton"),
    form<MotionExplanation>("Form10", "motion_explanation", "Form8",
                            "Explicación del movimiento rectilíneo y uniformemente variado"),
    form<FreeFallExplanation>("Form12", "free_fall_explanation", "Form10", "Caída libre"),
    form<MotionGraphs>("Form26", "motion_graphs", "Form8", "Gráficas"),
    form<AuthorPage>("Form24", "author_page", kMain, "menu:Autor"),
    form<HelpPage>("Form25", "help_page", kMain, "menu:Ayuda"),
    form<AboutPage>("Form18", "about_page", kMain, "menu:Acerca de..."),
};

} // namespace

// The span views the constant table itself, which lasts as long as the program, so callers may
// keep it or pointers into it.
std::span<const FormEntry> allForms() {
    // The array deduces its length from its rows, so a new row needs no count changed.
    return kForms;
}

// Scans in table order for an exact, case-sensitive match. "Form3" passes Form23, Form1 and Form2
// and stops at the fourth row. The result points into the table, so the caller must not delete it.
const FormEntry* formNamed(QStringView name) {
    // The design names are plain ASCII, so a Latin-1 view compares them without building a
    // QString.
    for (const FormEntry& entry : allForms())
        if (name == QLatin1StringView(entry.name))
            return &entry;
    // An empty name ends here as well, since no row has one.
    return nullptr;
}

} // namespace kinetra
