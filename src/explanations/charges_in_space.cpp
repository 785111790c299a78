// SPDX-License-Identifier: GPL-3.0-or-later
// Form15: the charges in space.
#include "explanations/charges_in_space.h"

namespace kinetra {

using namespace Qt::StringLiterals;

namespace {
// The page's closing paragraph, shown at the end and then told.
constexpr const char* closingParagraph =
    "En el esquema que acabas de observar, puedes ver el efecto por el que varias cargas se repelen "
    "entre ellas, como consecuencia de que son cargas del mismo signo (positivo).";
} // namespace

// Plays a scene in two steps, each run by its own storyboard timer: the first moves four charges
// and their names outwards, the second stops the first and reveals the arrows and the closing
// text. The spoken account does not follow the timers; it looks at the controls themselves, at
// where one charge stands and whether the closing text is visible. A change to the start position
// or to what is revealed therefore affects the narration as well.
rt::FormDesign ChargesInSpace::design() {
    using namespace rt::design;
    // Picture numbers do not follow the charges: Q1 is Image5 with its name Image1, Q2 is Image8
    // with Image2, Q3 is Image7 with Image3, Q4 is Image6 with Image4. Each pair needs the same
    // step, or a name drifts from its charge. Equal steps on both axes give a 45 degree path, like
    // the arrow shafts: after 10 ticks Q1 has gone from 2880, 2400 to 2280, 1800. Label1 lies
    // across the centre the charges start from, so it stays hidden until they have left.
    return {
        .name = u"Form15"_s,
        .caption = u"Observación en el espacio"_s,
        .width = 6885,
        .height = 5595,
        .border = BorderStyle::FixedDialog,
        .controls =
            {
                Image("Image5", 2880, 2400, 465, 420).picture(":/charge_positive.svg", "carga positiva Q1"),
                Image("Image8", 3360, 2400, 465, 420).picture(":/charge_positive.svg", "carga positiva Q2"),
                Image("Image7", 2880, 2880, 465, 420).picture(":/charge_positive.svg", "carga positiva Q3"),
                Image("Image6", 3360, 2880, 465, 420).picture(":/charge_positive.svg", "carga positiva Q4"),
                Image("Image1", 2520, 2400, 360, 390).picture(":/label_q1.svg", "Q1"),
                Image("Image2", 3840, 2400, 420, 345).picture(":/label_q2.svg", "Q2"),
                Image("Image3", 2520, 3000, 390, 330).picture(":/label_q3.svg", "Q3"),
                Image("Image4", 3840, 2880, 420, 345).picture(":/label_q4.svg", "Q4"),
                Line("Line1", 840, 360, 2640, 2160).hidden(),
                Line("Line3", 840, 360, 840, 600).hidden(),
                Line("Line4", 1080, 360, 840, 360).hidden(),
                Line("Line2", 5880, 360, 4080, 2160).hidden(),
                Line("Line5", 5640, 360, 5880, 360).hidden(),
                Line("Line6", 5880, 600, 5880, 360).hidden(),
                Line("Line12", 840, 5400, 2640, 3600).hidden(),
                Line("Line7", 1080, 5400, 840, 5400).hidden(),
                Line("Line8", 840, 5160, 840, 5400).hidden(),
                Line("Line11", 5880, 5400, 4080, 3600).hidden(),
                Line("Line9", 5640, 5400, 5880, 5400).hidden(),
                Line("Line10", 5880, 5160, 5880, 5400).hidden(),
                Label("Label1", 600, 2520, 5895, 735, closingParagraph)
                    .transparent()
                    .font(Sans, 9.75)
                    .hidden(),
                CommandButton("Command1", 5520, 3360, 1095, 495, "Volver").onClick(&ChargesInSpace::back),
                CommandButton("Command2", 5520, 4080, 1095, 495, "Repetir").onClick(&ChargesInSpace::repeat),
                // Each charge flies with its name towards the nearest corner, 60 twips a tick on
                // each axis.
                Storyboard("Timer1", 75, true,
                           {Move("Image1", -60, -60), Move("Image5", -60, -60), Move("Image4", 60, 60),
                            Move("Image6", 60, 60), Move("Image3", -60, 60), Move("Image7", -60, 60),
                            Move("Image8", 60, -60), Move("Image2", 60, -60)}),
                // Then they stop, the corner arrows and the closing text appear.
                Storyboard("Timer2", 3500, true,
                           {Disable("Timer1"), Show("Line1"), Show("Line2"), Show("Line3"), Show("Line4"),
                            Show("Line5"), Show("Line6"), Show("Line7"), Show("Line8"), Show("Line9"),
                            Show("Line10"), Show("Line11"), Show("Line12"), Show("Label1")}),
            },
    };
}

// What a screen reader hears, beside the design: at the end, where the charges stand and the
// page's closing paragraph.
rt::Description ChargesInSpace::heard() {
    // The limit 2880 is the designed Left of Image5, so the first tick, which takes it to 2820,
    // already meets the condition; move the picture in the design and this number must follow.
    // Label1 starts hidden and is shown by Timer2, which makes its visibility the sign that the
    // scene is over. Its text is worded again here for speech, apart from closingParagraph, so an
    // edit belongs in both.
    return Animation<ChargesInSpace>(
        {}, "Escena. Cuatro cargas positivas, Q1, Q2, Q3 y Q4, juntas en el centro.",
        {
            {[](const ChargesInSpace& f) { return f.firstCharge.left() < 2880; },
             "Escena. Cuatro cargas positivas, Q1, Q2, Q3 y Q4, se alejan unas de otras hacia las "
             "esquinas.",
             false},
            {[](const ChargesInSpace& f) { return f.closing.visible(); },
             u"Las cuatro cargas se han alejado hacia las esquinas, Q1 arriba a la izquierda, Q2 "
             "arriba a la derecha, Q3 abajo a la izquierda y Q4 abajo a la derecha."_s},
        },
        {{"Label1",
          "En el esquema que acabas de observar, puedes ver el efecto por el que varias cargas se repelen "
          "entre ellas, como consecuencia de que son cargas del mismo signo, positivo."}},
        {u"Label1"_s});
}

// No form exists yet when heard() runs, so its conditions capture nothing and receive the form as
// a parameter.
ChargesInSpace::ChargesInSpace() : Explanation(design(), heard()) {}

} // namespace kinetra
