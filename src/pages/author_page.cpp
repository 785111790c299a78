// SPDX-License-Identifier: GPL-3.0-or-later
// Form24: the page on the author and later versions.
#include "pages/author_page.h"

namespace kinetra {

using namespace Qt::StringLiterals;

namespace {

// Shows a still page with a note to the reader and a framed contact box, closed by one button. The
// note is kept apart from the layout in design(), while heard() repeats the text of the box as one
// string for the screen reader. The constructor passes both to the base form, and the button leads
// to back().
const char* const note =
    "          Gracias por adquirir la versión 1.0 de Kinetra. En próximas versiones encontrarás una gama "
    "más amplia de utilidades y de formas de aprendizaje, para que la física te resulte más práctica: "
    "fórmulas más complejas y variadas, más esquemas gráficos y animaciones, y también juegos. Además, se "
    "añadirá una sección de química que hará el programa más completo. Si deseas recibir información sobre "
    "nuestros próximos productos, si eres programador o si quieres colaborar con nosotros y sugerirnos "
    "nuevos programas o utilidades, no dudes en escribirnos:";

} // namespace

// Four lines draw the box, from 1320 to 5640 across and 2400 to 3960 down, and Label2 to Label5
// have to fit inside it. The note above ends at 120 + 2175 = 2295, so a longer text that needs a
// taller label means moving the box and the button down.
rt::FormDesign AuthorPage::design() {
    using namespace rt::design;
    return {
        .name = u"Form24"_s,
        .caption = u"Información sobre el autor"_s,
        .width = 7095,
        .height = 4770,
        .border = BorderStyle::FixedSingle,
        .showInTaskbar = true,
        .tabOrder = {u"Command1"_s},
        .controls =
            {
                Label("Label1", 240, 120, 6615, 2175, note).font(Sans, 9.75),
                // The address box.
                Line("Line1", 1320, 2400, 5640, 2400),
                Line("Line2", 1320, 2400, 1320, 3960),
                Line("Line3", 5640, 2400, 5640, 3960),
                Line("Line4", 1320, 3960, 5640, 3960),
                Label("Label2", 2280, 2520, 2520, 240, "Equipo de Kinetra")
                    .autoSize()
                    .transparent()
                    .font(Sans, 9.75, true)
                    .foreColor(designColor(0x00404000)),
                Label("Label3", 1560, 2880, 3870, 240, "Proyecto de software educativo Kinetra")
                    .autoSize()
                    .transparent()
                    .font(Sans, 9.75, true),
                Label("Label4", 2400, 3240, 2205, 240, "Sugerencias y colaboraciones:")
                    .autoSize()
                    .transparent()
                    .font(Sans, 9.75, true),
                // The project's web address, as the program's metainfo gives it.
                Label("Label5", 1920, 3600, 1815, 240, "https://github.com/kinetra/kinetra")
                    .autoSize()
                    .transparent()
                    .font(Sans, 9.75, true),
                CommandButton("Command1", 2760, 4200, 1695, 495, "Volver").onClick(&AuthorPage::back),
            },
    };
}

namespace {
// What a screen reader hears, beside the design: the note without its colons, which a screen
// reader says aloud, and the address in one sentence, its web address as one dictates it. The
// address's lines are not read a second time as the window opens; they stay in the window's
// review as they are written.
rt::Description heard() {
    QString spokenNote = QString::fromUtf8(note).simplified();
    spokenNote.replace(u"práctica: "_s, u"práctica, "_s).replace(u"escribirnos:"_s, u"escribirnos."_s);
    return {
        .names = {{"Label1", spokenNote}, {"Label4", "Sugerencias y colaboraciones"}},
        .window = u"Dirección. Equipo de Kinetra. Proyecto de software educativo Kinetra. Sugerencias y "
                  "colaboraciones en github.com/kinetra/kinetra."_s,
        .paragraphs = {u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s},
    };
}
} // namespace

AuthorPage::AuthorPage() : Form(design(), heard()) {}

// Click handler of Command1, which is also the one entry in the tab order.
void AuthorPage::back() {
    unload();
}

} // namespace kinetra
