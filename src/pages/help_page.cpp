// SPDX-License-Identifier: GPL-3.0-or-later
// Form25: the general help page.
#include "pages/help_page.h"

#include "runtime/design.h"

namespace kinetra {

using namespace Qt::StringLiterals;

namespace {

// How a number is written: the decimal comma, no thousands, and "n E+y" explained, with its
// quotes around the letters.
const char* const exponentText =
    "        Los números se escriben con coma decimal (la tecla \".\" también escribe la coma) y sin "
    "separar los miles: al teclear 1.000 se escribe 1,000, que es 1, no mil. Los resultados muy grandes o "
    "muy pequeños se muestran como en la figura: \"n\" es un número y \"E+y\" indica que está "
    "multiplicado por 10 elevado a \"y\" (con el signo que se indique). Por ejemplo, 2345E+12 es 2345 "
    "multiplicado por 10 elevado a 12. Los datos también se pueden escribir así.";

} // namespace

rt::FormDesign HelpPage::design() {
    using namespace rt::design;
    return {
        .name = u"Form25"_s,
        .caption = u"Ayuda general"_s,
        .width = 6570,
        .height = 4410,
        .border = BorderStyle::FixedDialog,
        .tabOrder = {u"Command2"_s},
        .controls =
            {
                // The clear button of the calculators, shown but not pressable.
                ClearButton("Command1", 240, 240).disabled(),
                Label("Label1", 960, 240, 5415, 615,
                      "        Este botón está presente en todas las fórmulas y es el encargado de borrar "
                      "todos los datos de los elementos de la fórmula que el usuario puede introducir."),
                Line("Line1", 360, 1080, 6240, 1080),
                Label("Label2", 120, 1560, 735, 360, "n E+y").autoSize().font(Sans, 13.5),
                // Seven lines in the 8.25-point face: 1365 high, so that the last one shows.
                Label("Label3", 960, 1200, 5295, 1365, exponentText),
                // 2345 x 10 to the 12th, the exponent raised beside the 10.
                Label("Label5", 4320, 2400, 600, 360, "2345").autoSize().font(Sans, 13.5),
                Label("Label6", 5040, 2520, 75, 195, "x").autoSize(),
                Label("Label4", 5160, 2400, 300, 360, "10").autoSize().font(Sans, 13.5),
                Label("Label7", 5520, 2400, 180, 195, "12").autoSize().transparent(),
                Line("Line2", 360, 2880, 6240, 2880),
                Label("Label8", 960, 3000, 5535, 855,
                      "        Debes recordar que todos los datos deben ser introducidos en el Sistema "
                      "Internacional de Unidades, no pudiendo mezclar en una ecuación metros con kilómetros, "
                      "m/s con km/h, etc. La unidad que debes aplicar se muestra al final de cada campo "
                      "donde se introduce el dato."),
                // A calculator's field with its unit circled and pointed at.
                TextBox("Text1", 120, 4080, 855, 285).disabled().named("Ejemplo de campo"),
                Shape("Shape1", 960, 4080, 615, 255).shape(ShapeKind::Oval),
                Label("Label9", 1080, 4080, 330, 240, "m/s").autoSize().font(Sans, 9.75),
                Line("Line3", 1800, 3840, 1440, 4080),
                Line("Line4", 1680, 4080, 1440, 4080),
                Line("Line5", 1440, 3960, 1440, 4080),
                Line("Line6", 1320, 4320, 1560, 4320),
                CommandButton("Command2", 5160, 3840, 1335, 495, "Volver").onClick(&HelpPage::back),
            },
    };
}

namespace {
// What a screen reader hears, beside the design.
rt::Description heard() {
    return {
        .names =
            {
                {"Label2", "n E más y"},
                {"Label5", "2345 por 10 elevado a 12"},
                {"Label9", "metros por segundo"},
                // The page's texts as a voice reads them well: no colons or quotes, which it says
                // aloud, and the units in words.
                {"Label3",
                 "Los números se escriben con coma decimal, la tecla punto también escribe la coma, y sin "
                 "separar los miles. Al teclear 1 punto 000 se escribe 1 coma 000, que es 1, no mil. Los "
                 "resultados muy grandes o muy pequeños se muestran como en la figura, n es un número y E "
                 "más y indica que está multiplicado por 10 elevado a y, con el signo que se indique. Por "
                 "ejemplo, 2345 E más 12 es 2345 multiplicado por 10 elevado a 12. Los datos también se "
                 "pueden escribir así."},
                {"Label8",
                 "Debes recordar que todos los datos deben ser introducidos en el Sistema Internacional de "
                 "Unidades, no pudiendo mezclar en una ecuación metros con kilómetros, metros por segundo "
                 "con kilómetros por hora, etc. La unidad que debes aplicar se muestra al final de cada "
                 "campo donde se introduce el dato."},
            },
        .paragraphs = {u"Label9"_s},
    };
}
} // namespace

HelpPage::HelpPage() : Form(design(), heard()) {}

void HelpPage::back() {
    unload();
}

} // namespace kinetra
