// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/every_form.h"

#include "app/main_window.h"
#include "app/splash.h"
#include "calculators/coulomb_calculator.h"
#include "calculators/gravitation_calculator.h"
#include "calculators/heat_calculator.h"
#include "calculators/heat_factors_page.h"
#include "calculators/motion_calculator.h"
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

namespace kinetra::test {

namespace {

template <class F> ShowForm above() {
    return [](Session& session) -> rt::Form& {
        session.open<Opener<F>>().press();
        return *session.top();
    };
}

} // namespace

const std::vector<std::pair<const char*, ShowForm>>& everyForm() {
    static const std::vector<std::pair<const char*, ShowForm>> forms = {
        {"Form23", [](Session& s) -> rt::Form& { return s.start<Splash>(); }},
        {"Form1", [](Session& s) -> rt::Form& { return s.open<MainWindow>(); }},
        {"Form2", above<PressureCalculator>()},
        {"Form3", above<WeightCalculator>()},
        {"Form4", above<CoulombCalculator>()},
        {"Form5", above<UnitConverter>()},
        {"Form6", above<HeatCalculator>()},
        {"Form7", above<HeatFactorsPage>()},
        {"Form8", above<MotionCalculator>()},
        {"Form10", above<MotionExplanation>()},
        {"Form11", above<WeightExplanation>()},
        {"Form12", above<FreeFallExplanation>()},
        {"Form13", above<VelocityCalculator>()},
        {"Form14", above<CoulombVisualisation>()},
        {"Form15", above<ChargesInSpace>()},
        {"Form16", above<VelocityExample>()},
        {"Form18", above<AboutPage>()},
        {"Form21", above<GravitationCalculator>()},
        {"Form22", above<GravitationVisualisation>()},
        {"Form24", above<AuthorPage>()},
        {"Form25", above<HelpPage>()},
    };
    return forms;
}

} // namespace kinetra::test
