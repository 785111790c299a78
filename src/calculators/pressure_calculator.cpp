// SPDX-License-Identifier: GPL-3.0-or-later
// Form2: the pressure calculator.
#include "calculators/pressure_calculator.h"

#include "calculators/physics/pressure.h"

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign PressureCalculator::design() {
    using namespace rt::design;
    return {
        .name = u"Form2"_s,
        .caption = u"Presión"_s,
        .left = 1710,
        .top = 2100,
        // 240 twips wider than the fields and their units need, so that the buttons and the
        // formula stand clear of the units, as they stood clear of the fields.
        .width = 5175,
        .height = 2700,
        .tabOrder = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Command2"_s},
        .controls =
            {
                ClearButton("Command2", 4680, 600).onClick(&PressureCalculator::clearFields),
                Timer("Timer1", 1500).onTimer(&PressureCalculator::tick),
                CommandButton("Command1", 3840, 1080, 1215, 495, "Volver").onClick(&PressureCalculator::back),
                TextBox("Text3", 1680, 2160, 1695, 375).font(Sans, 9.75).labelledBy("Label3"),
                TextBox("Text2", 1440, 1560, 1815, 375).font(Sans, 9.75).labelledBy("Label2"),
                TextBox("Text1", 1440, 840, 1815, 375).font(Sans, 9.75).labelledBy("Label1"),
                Image("Image1", 3840, 1800, 1290, 840)
                    .picture(":/formula_pressure.svg", "fórmula, p igual a F partido por S"),
                // The units, each 105 twips right of its field.
                Label("Label5", 3360, 900, 210, 255, "N").autoSize().transparent().font(Sans, 9.75),
                Label("Label6", 3360, 1620, 255, 255, "m²").autoSize().transparent().font(Sans, 9.75),
                Label("Label7", 3480, 2220, 240, 255, "Pa").autoSize().transparent().font(Sans, 9.75),
                Label("Label4", 240, 120, 4335, 495,
                      "         La presión es la fuerza (perpendicular) ejercida sobre cada unidad de "
                      "superficie.")
                    .font(Sans, 9.75),
                Label("Label3", 120, 2280, 1455, 375, "Presión").font(Sans, 12),
                Label("Label2", 120, 1560, 1215, 375, "Superficie").font(Sans, 12),
                Label("Label1", 360, 960, 975, 375, "Fuerza").font(Sans, 12),
            },
    };
}

namespace {
// What a screen reader says of the form, beside its design.
rt::Description heard() {
    return {
        .names =
            {
                {"Text1", "Fuerza, en newtons"},
                {"Text2", "Superficie, en metros cuadrados"},
                {"Text3", "Presión, en pascales"},
                {"Image1", "Fórmula. P igual a F dividido entre S"},
                {"Label6", "metros cuadrados"},
            },
        .opening = u"Fórmula. P igual a F dividido entre S."_s,
        .numbers = {u"Text1"_s, u"Text2"_s, u"Text3"_s},
        .watches =
            {
                Announced("Text3", "Presión", "pascales"),
                Announced("Text1", "Fuerza calculada", "newtons"),
                Announced("Text2", "Superficie calculada", "metros cuadrados"),
            },
        .presses = {Cleared("Command2")},
    };
}
} // namespace

PressureCalculator::PressureCalculator() : Calculator(design(), heard()) {}

// The field the tick solves for: the one that holds the program's answer, or else the one
// field left empty; none while two are empty, or while all three are the student's.
rt::TextBox* PressureCalculator::unknown() const {
    rt::TextBox* empty = nullptr;
    int empties = 0;
    for (rt::TextBox* field : {&force, &surface, &pressure}) {
        if (field->holdsAnswer())
            return field;
        if (isEmpty(*field)) {
            empty = field;
            ++empties;
        }
    }
    return empties == 1 ? empty : nullptr;
}

// Each tick solves p = F / S for its unknown from the other two, which are the student's; a
// corrected input moves the answer, never the other way round. An answer that cannot be
// computed is emptied.
void PressureCalculator::tick() {
    mark({force, surface, pressure});
    rt::TextBox* solved = unknown();
    if (solved == &pressure)
        compute({pressure}, [this] {
            needs({force, surface});
            const Real f = number(force);
            const Real s = number(surface);
            write(pressure, physics::pressure(f, s));
        });
    else if (solved == &force)
        compute({force}, [this] {
            needs({surface, pressure});
            const Real s = number(surface);
            const Real p = number(pressure);
            write(force, physics::forceFromPressure(p, s));
        });
    else if (solved == &surface)
        compute({surface}, [this] {
            needs({force, pressure});
            const Real f = number(force);
            const Real p = number(pressure);
            write(surface, physics::surfaceFromPressure(f, p));
        });
}

void PressureCalculator::clearFields() {
    clear({force, surface, pressure});
}

} // namespace kinetra
