// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Declarative form designs.
//
// A form is described as its design table: the window's settings and one row per control,
// with place and size in twips (1/1440 inch; 15 twips are one logical pixel), caption,
// font, colours, flags, picture and the handler of its event. For example, the weight
// calculator's, from src/calculators/weight_calculator.cpp (some rows left out):
//
//     using namespace rt::design;
//     return {
//         .name = u"Form3"_s,
//         .caption = u"Peso"_s,
//         .left = 1785,
//         .top = 2160,
//         .width = 4305,
//         .height = 2340,
//         .border = BorderStyle::FixedDialog,
//         .tabOrder = {u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Command2"_s, u"Command3"_s},
//         .controls =
//             {
//                 Timer("Timer1", 500).onTimer(&WeightCalculator::tick),
//                 TextBox("Text1", 1080, 960, 1215, 375).labelledBy("Label1"),
//                 Label("Label1", 240, 960, 975, 375, "Masa").font(Sans, 12),
//             },
//     };
//
// Texts given as a control's name, caption or label are QAnyStringView (plain literals do);
// the design's own QString and QStringList members take u"..."_s.
//
// The runtime builds the widgets from it each time the form is loaded, so every load starts
// from the design state.

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGui/QRgb>
#include <functional>
#include <optional>
#include <vector>

namespace kinetra::rt {

class Form;
class TextBox;

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    CheckBox,
    ComboBox,
    Image,
    Line,
    Shape,
    PictureBox,
    Frame,
    Timer,
    Menu,
    Graph
};

// The window border, numbered as the designs number them.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// Shapes of a Shape control.
enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};

// Font faces of the designs; each falls back to a metric-compatible free font.
namespace design {
inline constexpr const char* Sans = "MS Sans Serif";
inline constexpr const char* Serif = "MS Serif";
inline constexpr const char* Times = "Times New Roman";
} // namespace design

struct FontSpec {
    QString face = QString::fromLatin1(design::Sans);
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

// A colour as the designs write it: &H00BBGGRR&.
constexpr QRgb designColor(unsigned bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

using Handler = std::function<void(Form&)>;

// One row of a design table. Built with the functions below and refined with chained setters.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    QString name;
    int left = 0, top = 0, width = 0, height = 0; // a line's end points are x1,y1 to x2,y2
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString caption; // caption of a label, button, check box, frame or menu; text of a field
    std::optional<FontSpec> fontSpec;
    std::optional<QRgb> foreRgb, backRgb; // set by foreColor() and backColor()
    bool autoSizes = false;
    bool transparentBack = false;
    bool isLocked = false;
    bool isEnabled = true;
    bool isVisible = true;
    ShapeKind shapeKind = ShapeKind::Rectangle;
    QString picturePath; // resource path of an SVG
    QString description; // what a picture shows, for screen readers
    QString accessible;  // accessible name, where it is not the caption
    QString labelName;   // the label that names a field
    QString container;   // the frame (or menu) this control sits in
    int timerInterval = 0;
    Handler handler;     // Click, DblClick or Timer, by kind
    Handler editHandler; // a text box's text changed by the user (not by the program)

    ControlDesign& font(const char* face, double points, bool bold = false, bool underline = false) {
        fontSpec = FontSpec{QString::fromLatin1(face), points, bold, underline};
        return *this;
    }
    ControlDesign& autoSize() { return autoSizes = true, *this; }
    ControlDesign& transparent() { return transparentBack = true, *this; }
    ControlDesign& locked() { return isLocked = true, *this; }
    ControlDesign& disabled() { return isEnabled = false, *this; }
    ControlDesign& hidden() { return isVisible = false, *this; }
    ControlDesign& foreColor(QRgb c) { return foreRgb = c, *this; }
    ControlDesign& backColor(QRgb c) { return backRgb = c, *this; }
    ControlDesign& shape(ShapeKind s) { return shapeKind = s, *this; }
    ControlDesign& picture(QAnyStringView path, QAnyStringView what) {
        picturePath = path.toString();
        description = what.toString();
        return *this;
    }
    ControlDesign& named(QAnyStringView accessibleName) {
        return accessible = accessibleName.toString(), *this;
    }
    ControlDesign& labelledBy(QAnyStringView label) { return labelName = label.toString(), *this; }
    ControlDesign& in(QAnyStringView frameOrMenu) { return container = frameOrMenu.toString(), *this; }
    // The caption-less clear button of the calculators.
    ControlDesign& clearButton() { return named(QStringLiteral("Borrar datos")); }

    template <class F> ControlDesign& onClick(void (F::*method)()) { return bind(method); }
    template <class F> ControlDesign& onTimer(void (F::*method)()) { return bind(method); }
    // A graph's picture asked for by the copy key (Ctrl+C) of its window.
    template <class F> ControlDesign& onCopy(void (F::*method)()) { return bind(method); }
    // A text box's double-click, and its text edited by the student (not by the program), for a
    // handler of the form given the field itself: one handler for fields that behave alike.
    template <class F> ControlDesign& onDoubleClick(void (F::*method)(TextBox&)) {
        handler = [method, field = name](Form& form) { forField(static_cast<F&>(form), method, field); };
        return *this;
    }
    template <class F> ControlDesign& onEdit(void (F::*method)(TextBox&)) {
        editHandler = [method, field = name](Form& form) { forField(static_cast<F&>(form), method, field); };
        return *this;
    }

private:
    template <class F> static void forField(F& form, void (F::*method)(TextBox&), const QString& field) {
        (form.*method)(form.textBox(field));
    }
    template <class F> ControlDesign& bind(void (F::*method)()) {
        handler = [method](Form& form) { (static_cast<F&>(form).*method)(); };
        return *this;
    }
};

// The window and its controls.
struct FormDesign {
    QString name;
    QString caption;
    int left = 0, top = 0;     // design position (twips); Load centres the form
    int width = 0, height = 0; // client area (twips)
    BorderStyle border = BorderStyle::FixedDialog;
    bool controlBox = false;
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = false;
    QString icon; // resource path of the window icon's SVG
    std::optional<QRgb> backColor;
    FontSpec font;           // the form's default font
    QList<QString> tabOrder; // focus order; the first takes the focus when the form opens
    std::vector<ControlDesign> controls;
};

// What is wrong with a design, one fault a line, each naming the form and the control: two
// controls of one name, a control placed in a container that is no frame of the form (a menu
// entry in one that is no top-level menu), a frame inside itself, a label that names a control
// but is no label of the form (or names one without a widget), a Tab order entry that is no
// control of the form, is listed twice or cannot take the focus, a picture or window icon that
// is not among the program's resources. Empty for a sound design. Every form checks its design
// when it is built.
QStringList designFaults(const FormDesign& design);

// The resource file that holds a design's picture (":/name.svg"): the SVG itself, or in a build
// that takes the artwork as pictures rendered at build time, the rendering named by `suffix`
// ("" at 100 %, "@2x" at 200 %): ":/name@2x.png".
QString artworkFile(const QString& picture, QLatin1String suffix = QLatin1String(""));

// The rows of a design table, named after the kinds of control. A form's design function
// says `using namespace kinetra::rt::design;` and lists them.
namespace design {
using rt::BorderStyle;
using rt::designColor;
using rt::FormDesign;
using rt::ShapeKind;

// A form's default font, e.g. `.font = Font(Serif, 9.75)`.
inline FontSpec Font(const char* face, double points, bool bold = false, bool underline = false) {
    return FontSpec{QString::fromLatin1(face), points, bold, underline};
}

ControlDesign TextBox(QAnyStringView name, int left, int top, int width, int height,
                      QAnyStringView text = {});
ControlDesign Label(QAnyStringView name, int left, int top, int width, int height, QAnyStringView caption);
ControlDesign CommandButton(QAnyStringView name, int left, int top, int width, int height,
                            QAnyStringView caption = {});
ControlDesign CheckBox(QAnyStringView name, int left, int top, int width, int height, QAnyStringView caption);
ControlDesign ComboBox(QAnyStringView name, int left, int top, int width, int height);
ControlDesign Image(QAnyStringView name, int left, int top, int width, int height);
ControlDesign Line(QAnyStringView name, int x1, int y1, int x2, int y2);
ControlDesign Shape(QAnyStringView name, int left, int top, int width, int height);
ControlDesign PictureBox(QAnyStringView name, int left, int top, int width, int height);
ControlDesign Frame(QAnyStringView name, int left, int top, int width, int height,
                    QAnyStringView caption = {});
ControlDesign Timer(QAnyStringView name, int interval, bool enabled = true);
// A top-level menu; its entries are Menu rows placed in(name) of it. A caption "-" is a separator.
ControlDesign Menu(QAnyStringView name, QAnyStringView caption);
// A graph: curves that the form hands over as a chart (chart.h), drawn by the runtime; the copy
// key of its window raises its handler.
ControlDesign Graph(QAnyStringView name, int left, int top, int width, int height);
// The caption-less 375 x 375 clear button of the calculators, which the help page pictures too;
// its accessible name is "Borrar datos".
ControlDesign ClearButton(QAnyStringView name, int left, int top);
} // namespace design

} // namespace kinetra::rt
