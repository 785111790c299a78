// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose one form is broken in the way its argument names: "design", a frame placed in
// a frame the form does not have; "handle", a handle bound to a control the design lacks;
// "kind", a handle bound to a control of another kind. Building it must stop the program at once
// with a message naming the form and the control, in every build type; tst_designs runs it and
// reads what it says.
#include "runtime/form.h"
#include "runtime/runtime.h"

#include <QApplication>
#include <cstring>
#include <memory>

using namespace kinetra;

namespace {

rt::FormDesign sound() {
    using namespace rt::design;
    return {.name = "Form9",
            .caption = "Prueba",
            .width = 3000,
            .height = 2000,
            .controls = {
                Frame("Frame1", 120, 120, 2000, 1200, "Datos"),
                Label("Label1", 120, 120, 600, 300, "Masa").in("Frame1"),
                TextBox("Text1", 720, 120, 600, 300).in("Frame1"),
            }};
}

class BrokenDesign final : public rt::Form {
public:
    BrokenDesign() : Form(design()) {}

private:
    static rt::FormDesign design() {
        rt::FormDesign d = sound();
        d.controls.push_back(rt::design::Frame("Frame2", 240, 360, 900, 600, "Otros").in("Frame9"));
        return d;
    }
};

class MisspeltHandle final : public rt::Form {
public:
    MisspeltHandle() : Form(sound()) {}

private:
    rt::TextBox& mass = textBox("Text9");
};

class HandleOfAnotherKind final : public rt::Form {
public:
    HandleOfAnotherKind() : Form(sound()) {}

private:
    rt::TextBox& mass = textBox("Label1");
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::Runtime runtime;
    const char* fault = argc > 1 ? argv[1] : "design";
    std::unique_ptr<rt::Form> form;
    if (std::strcmp(fault, "handle") == 0)
        form = std::make_unique<MisspeltHandle>();
    else if (std::strcmp(fault, "kind") == 0)
        form = std::make_unique<HandleOfAnotherKind>();
    else
        form = std::make_unique<BrokenDesign>();
    return 0; // not reached: the form stops the program as it is built
}
