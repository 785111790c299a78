// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose one form has a frame placed in a frame the form does not have. Building it
// must stop the program at once with a message naming the form and the control, in every build
// type; tst_designs runs it and reads what it says.
#include "runtime/form.h"
#include "runtime/runtime.h"

#include <QApplication>

using namespace kinetra;

namespace {

class BrokenForm final : public rt::Form {
public:
    BrokenForm() : Form(design()) {}

private:
    static rt::FormDesign design() {
        using namespace rt::design;
        return {.name = "Form9",
                .caption = "Prueba",
                .width = 3000,
                .height = 2000,
                .controls = {
                    Frame("Frame1", 120, 120, 2000, 1200, "Datos"),
                    Frame("Frame2", 240, 360, 900, 600, "Otros").in("Frame9"),
                    TextBox("Text1", 120, 120, 600, 300).in("Frame2"),
                }};
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BrokenForm form;
    return 0; // not reached: the form stops the program as it is built
}
