// SPDX-License-Identifier: GPL-3.0-or-later
// Form10: the accelerated-motion explanation.
#include "explanations/motion_explanation.h"

#include "explanations/free_fall_explanation.h"

namespace kinetra {

using namespace Qt::StringLiterals;

rt::FormDesign MotionExplanation::design() {
    using namespace rt::design;
    return {
        .name = u"Form10"_s,
        .caption = u"Explicación del movimiento rectilíneo y uniformemente variado"_s,
        .width = 7335,
        // 270 twips taller than the text once needed: its seventh line, below it the buttons.
        .height = 6165,
        .border = BorderStyle::FixedDialog,
        .controls =
            {
                Frame("Frame1", 0, 0, 7335, 3375, "Esquema de movimiento rectilíneo uniformemente variado"),
                Label("Label1", 120, 3480, 7095, 1965,
                      "          En una aceleración de frenado, llamada deceleración, la aceleración es "
                      "negativa, ya que reduce la velocidad del móvil en vez de aumentarla. En la figura "
                      "podemos observar algunos elementos que debemos tener en cuenta a la hora de estudiar "
                      "un movimiento rectilíneo y uniformemente acelerado; faltarían el tiempo inicial (t₀) "
                      "y el tiempo final (t), que son las lecturas del reloj en los instantes en que empieza "
                      "y termina el intervalo estudiado: el tiempo transcurrido es Δt = t − t₀.")
                    .font(Sans, 9.75),
                CommandButton("Command1", 480, 5550, 1575, 495, "Volver")
                    .onClick(&MotionExplanation::stopAndBack),
                CommandButton("Command3", 2880, 5550, 1695, 495, "Repetir")
                    .onClick(&MotionExplanation::repeat),
                CommandButton("Command2", 5400, 5550, 1575, 495, "Caída libre")
                    .onClick(&MotionExplanation::showFreeFall),

                // The scene: traffic lights, the car, its streaks, the road and the sketch.
                Image("s1", 1560, 720, 480, 480)
                    .picture(":/traffic_light_red.svg", "semáforo en rojo al inicio del trayecto")
                    .in("Frame1"),
                Image("s2", 3600, 720, 480, 480)
                    .picture(":/traffic_light_amber.svg", "semáforo en ámbar a mitad del trayecto")
                    .in("Frame1")
                    .hidden(),
                Image("s3", 5880, 720, 480, 480)
                    .picture(":/traffic_light_red.svg", "semáforo en rojo al final del trayecto")
                    .in("Frame1")
                    .hidden(),
                Image("i1", 1080, 1320, 480, 480)
                    .picture(":/two_cars_icon.svg", "coche rojo y coche verde: el móvil")
                    .in("Frame1"),
                Image("Image4", 2400, 2640, 480, 480)
                    .picture(":/two_cars_icon.svg", "coche rojo y coche verde")
                    .in("Frame1")
                    .hidden(),
                Image("Image5", 360, 240, 480, 480)
                    .picture(":/traffic_light_green.svg", "semáforo en verde")
                    .in("Frame1")
                    .hidden(),
                Image("Image6", 1200, 240, 480, 480)
                    .picture(":/traffic_light_red.svg", "semáforo en rojo")
                    .in("Frame1")
                    .hidden(),

                Line("l1", 840, 1440, 1320, 1440).in("Frame1"),
                Line("l2", 1200, 1560, 960, 1560).in("Frame1"),
                Line("l3", 1200, 1680, 600, 1680).in("Frame1"),
                Line("Line1", 600, 1920, 6840, 1920).foreColor(designColor(0x00000000)).in("Frame1"),
                Line("Line2", 1320, 1800, 1320, 2040).in("Frame1"),
                Line("Line3", 6120, 1800, 6120, 2040).in("Frame1"),
                Line("Line4", 1440, 2040, 1680, 2160).in("Frame1"),
                Line("Line6", 1680, 2160, 3360, 2160).in("Frame1"),
                Line("Line7", 5760, 2160, 3720, 2160).in("Frame1"),
                Line("Line5", 6000, 2040, 5760, 2160).in("Frame1"),
                Line("Line8", 1320, 2280, 1320, 2760).in("Frame1"),
                Line("Line10", 1320, 2280, 1200, 2400).in("Frame1"),
                Line("Line11", 1440, 2400, 1320, 2280).in("Frame1"),
                Line("Line9", 6120, 2280, 6120, 2760).in("Frame1"),
                Line("Line12", 6120, 2280, 6240, 2400).in("Frame1"),
                Line("Line13", 6000, 2400, 6120, 2280).in("Frame1"),
                Line("Line14", 2640, 480, 5280, 480).in("Frame1"),
                // Its head at the left end: the acceleration points against the car's motion.
                Line("Line15", 2880, 360, 2640, 480).in("Frame1"),
                Line("Line16", 2880, 600, 2640, 480).in("Frame1"),

                // Clear of the arrow's head, which reaches 2880.
                Label("Label7", 3000, 240, 2070, 240, "Aceleración (negativa)")
                    .autoSize()
                    .font(Sans, 9.75)
                    .in("Frame1"),
                Label("Label2", 840, 2040, 300, 300, "X₀").autoSize().font(Sans, 12).in("Frame1"),
                Label("Label3", 3480, 2040, 165, 300, "X").autoSize().font(Sans, 12).in("Frame1"),
                Label("Label5", 720, 2880, 1215, 195, "Inicio del trayecto").autoSize().in("Frame1"),
                Label("Label6", 5640, 2880, 1215, 255, "Fin del trayecto").in("Frame1"),

                // The storyboard: the car brakes steadily from the start until it stands just
                // past the end mark, its step a little shorter at every tick, 0.94 twip for
                // each 110 ms. Under the red light t1 moves it 27 times, 99 to 74 twips; under
                // the amber light t3 takes over 45 times, 73 to 32 (98.58 - 27 x 0.94 = 73.2);
                // under the second red light t6 ticks once for two of those, so its step is two
                // of them and shrinks four times as fast, 61 to 1 twip in 17 ticks (2 x 98.58 -
                // 145 x 0.94 = 60.86). In all 5221 twips, from 1080 to 6301, in 11.8 s.
                Storyboard("t1", 75, true, {Brake("i1", 98.58, 0.94)}).in("Frame1"),
                Storyboard("t2", 3000, true,
                           {Disable("t1"), Hide("s1"), Show("s2"), Enable("t3"), Enable("t4"), Disable("t2"),
                            Hide("l1"), Hide("l2"), Hide("l3")})
                    .in("Frame1"),
                Storyboard("t3", 105, false, {Brake("i1", 73.2, 0.94)}).in("Frame1"),
                Storyboard("t4", 5000, false,
                           {Enable("t5"), Enable("t6"), Disable("t3"), Disable("t4"), Hide("s2"), Show("s3")})
                    .in("Frame1"),
                Storyboard("t5", 3750, true, {Disable("t5"), Disable("t6"), Hide("s3")}).in("Frame1"),
                // Only under the second red light: t4 starts it.
                Storyboard("t6", 170, false, {Brake("i1", 60.86, 3.76)}).in("Frame1"),
                Storyboard("t7", 14000, false, {}).in("Frame1"),
            },
    };
}

// What a screen reader hears, beside the design. Under the program's pacing the car brakes all
// the way: t1 moves it until the amber light at 3 s, t3 until the second red light at 8 s, t6
// until 11.8 s, when it stands at 6301 twips, just past the end line at 6120.
rt::Description MotionExplanation::heard() {
    return Animation<MotionExplanation>(
        "Escena. Una carretera recta, del inicio del trayecto, en X cero, a la izquierda, al fin del "
        "trayecto, a la derecha. Una flecha indica la aceleración, negativa.",
        "Semáforo en rojo. El coche avanza hacia la derecha y va frenando.",
        {
            // The car brakes all the way, from the first tick.
            {[](const MotionExplanation& f) { return f.amberLight.visible(); },
             "Semáforo en ámbar. El coche sigue frenando."},
            {[](const MotionExplanation& f) { return f.redLight.visible(); },
             "Semáforo en rojo. El coche va muy despacio."},
            {[](const MotionExplanation& f) {
                 return !f.underGreen.enabled() && !f.underAmber.enabled() && !f.underRed.enabled();
             },
             "Fin de la animación. El coche se ha detenido justo después del fin del trayecto. X es la "
             "distancia recorrida desde X cero."},
        },
        {
            {"Command2", "Caída libre"},
            {"i1", "coche rojo y coche verde, el móvil"},
            {"Label2", "X cero"},
            {"Label7", "Aceleración, negativa"},
            {"Label1",
             "En una aceleración de frenado, llamada deceleración, la aceleración es negativa, ya que "
             "reduce la velocidad del móvil en vez de aumentarla. En la figura podemos observar algunos "
             "elementos que debemos tener en cuenta a la hora de estudiar un movimiento rectilíneo y "
             "uniformemente acelerado. Faltarían el tiempo inicial, t cero, y el tiempo final, t, que son "
             "las lecturas del reloj en los instantes en que empieza y termina el intervalo estudiado. "
             "El tiempo transcurrido, incremento de t, es t menos t cero."},
        },
        {u"Label1"_s});
}

// The base is built from the design before the members are initialised, so the controls are
// described before the handles look them up by name. design() and heard() are static because no
// member exists yet at that point.
MotionExplanation::MotionExplanation() : Explanation(design(), heard()) {}

// Both are enabled at design already: the storyboard starts exactly as designed.
void MotionExplanation::load() {
    // t5 and t6 are also enabled at design but are not set here; they start from their design
    // flags alone.
    underGreen.setEnabled(true);
    // This timer's one tick hands over from t1 to t3 and enables t4. Without it the amber and
    // second red lights would never show.
    toAmber.setEnabled(true);
}

// "Volver": every timer stops, then the form goes.
void MotionExplanation::stopAndBack() {
    // The list names each timer of the storyboard, including those that may be off at the moment,
    // because which ones run depends on the phase. A timer row added to the design belongs here
    // too.
    for (rt::Timer* t : {&underGreen, &toAmber, &underAmber, &toRed, &toStop, &underRed, &spare})
        t->setEnabled(false);
    // This unloads the form, so it stays the last step, after the timers have been reached through
    // their handles.
    back();
}

// "Caída libre": the free-fall explanation on top; this storyboard goes on beneath it.
void MotionExplanation::showFreeFall() {
    // Unlike stopAndBack(), this leaves the timers alone, so the lights may have changed and the
    // car moved on when the user returns.
    show<FreeFallExplanation>();
}

} // namespace kinetra
