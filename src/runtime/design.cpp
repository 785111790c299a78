// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/design.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <map>

namespace kinetra::rt {

namespace {

// The kinds that may stand in a form's Tab order; designFaults reports a listed control of another
// kind.
bool focusable(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::CommandButton ||
           kind == ControlKind::CheckBox || kind == ControlKind::ComboBox;
}

// Timers, menus and lines have no widget of their own, so a label has nothing to name there. A new
// kind without a widget must be added here, or designFaults will let a label point at it.
bool hasWidget(ControlKind kind) {
    return kind != ControlKind::Timer && kind != ControlKind::Menu && kind != ControlKind::Line;
}

// Looks for the file that this build would load, not the name as the design writes it: with
// KINETRA_PNG_ARTWORK a picture "a.svg" is looked up under its .png name.
bool inResources(const QString& picture) {
    return QFile::exists(artworkFile(picture));
}

// The common part of the builders below. Fields it does not set keep the defaults of
// ControlDesign, and a builder with more to say fills them in afterwards.
ControlDesign row(ControlKind kind, QAnyStringView name, int left, int top, int width, int height,
                  QAnyStringView caption = {}) {
    ControlDesign d;
    d.kind = kind;
    d.name = name.toString();
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    d.caption = caption.toString();
    return d;
}
} // namespace

namespace design {

// The initial text travels in the design's caption field, as a label's or a button's caption does.
ControlDesign TextBox(QAnyStringView name, int left, int top, int width, int height, QAnyStringView text) {
    return row(ControlKind::TextBox, name, left, top, width, height, text);
}

ControlDesign Label(QAnyStringView name, int left, int top, int width, int height, QAnyStringView caption) {
    return row(ControlKind::Label, name, left, top, width, height, caption);
}

ControlDesign CommandButton(QAnyStringView name, int left, int top, int width, int height,
                            QAnyStringView caption) {
    return row(ControlKind::CommandButton, name, left, top, width, height, caption);
}

// A square of 375 twips is 25 pixels at 96 pixels an inch (15 twips to the pixel).
ControlDesign ClearButton(QAnyStringView name, int left, int top) {
    return CommandButton(name, left, top, 375, 375).clearButton();
}

ControlDesign CheckBox(QAnyStringView name, int left, int top, int width, int height,
                       QAnyStringView caption) {
    return row(ControlKind::CheckBox, name, left, top, width, height, caption);
}

ControlDesign ComboBox(QAnyStringView name, int left, int top, int width, int height) {
    return row(ControlKind::ComboBox, name, left, top, width, height);
}

ControlDesign Image(QAnyStringView name, int left, int top, int width, int height) {
    return row(ControlKind::Image, name, left, top, width, height);
}

// The box is normalised but the end points keep their direction: from x1 = 300 to x2 = 100 gives
// left 100 and width 200, while x1 stays 300. A horizontal line has height 0, a vertical one width
// 0.
ControlDesign Line(QAnyStringView name, int x1, int y1, int x2, int y2) {
    ControlDesign d = row(ControlKind::Line, name, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
                          std::abs(y2 - y1));
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

ControlDesign Shape(QAnyStringView name, int left, int top, int width, int height) {
    return row(ControlKind::Shape, name, left, top, width, height);
}

ControlDesign PictureBox(QAnyStringView name, int left, int top, int width, int height) {
    return row(ControlKind::PictureBox, name, left, top, width, height);
}

ControlDesign Graph(QAnyStringView name, int left, int top, int width, int height) {
    return row(ControlKind::Graph, name, left, top, width, height);
}

ControlDesign Frame(QAnyStringView name, int left, int top, int width, int height, QAnyStringView caption) {
    return row(ControlKind::Frame, name, left, top, width, height, caption);
}

// A timer has no place on the form, so its box is all zeros.
ControlDesign Timer(QAnyStringView name, int interval, bool enabled) {
    ControlDesign d = row(ControlKind::Timer, name, 0, 0, 0, 0);
    d.timerInterval = interval;
    d.isEnabled = enabled;
    return d;
}

ControlDesign Menu(QAnyStringView name, QAnyStringView caption) {
    return row(ControlKind::Menu, name, 0, 0, 0, 0, caption);
}

} // namespace design

// The suffix goes between the base name and the extension, and only in the PNG build: "a.svg" with
// "-x" gives "a-x.png". A name that does not end in ".svg" keeps its whole text and gets ".png"
// after it. Otherwise the picture's name comes back unchanged.
QString artworkFile(const QString& picture, QLatin1String suffix) {
#ifdef KINETRA_PNG_ARTWORK
    QString base = picture;
    if (base.endsWith(QLatin1String(".svg")))
        base.chop(4);
    return base + suffix + QLatin1String(".png");
#else
    Q_UNUSED(suffix);
    return picture;
#endif
}

// Checks the references by name within a form and the pictures it uses. It goes on after a fault,
// so one call reports them all, each headed by the form's name; an empty list means that none was
// found.
QStringList designFaults(const FormDesign& form) {
    QStringList faults;
    auto fault = [&](const QString& text) { faults << form.name + QLatin1String(": ") + text; };
    // Points into form.controls, which stays unchanged during the call. Of two controls with one
    // name the first is kept, and later lookups find that one.
    std::map<QString, const ControlDesign*> named;
    for (const ControlDesign& c : form.controls)
        if (!named.emplace(c.name, &c).second)
            fault(QStringLiteral("two controls are named %1").arg(c.name));
    auto find = [&](const QString& name) -> const ControlDesign* {
        const auto it = named.find(name);
        return it == named.end() ? nullptr : it->second;
    };
    // Follows the containers upwards until one is missing or the control itself comes round again.
    // The bound on the steps matters when the chain enters a loop further up: with A in B, B in C
    // and C in B, the walk from A never meets A and would not end. B and C are then reported on
    // their own turns.
    auto insideItself = [&](const ControlDesign& frame) {
        const ControlDesign* at = &frame;
        for (size_t step = 0; step < form.controls.size() && at; ++step) {
            at = at->container.isEmpty() ? nullptr : find(at->container);
            if (at == &frame)
                return true;
        }
        return false;
    };

    for (const ControlDesign& c : form.controls) {
        if (!c.container.isEmpty()) {
            const ControlDesign* in = find(c.container);
            const bool menu = c.kind == ControlKind::Menu;
            // Menus are two levels deep at most: an entry's container must itself have none. Other
            // controls may sit only in frames, which can be nested, so the search for a loop is
            // left for last.
            if (menu && !(in && in->kind == ControlKind::Menu && in->container.isEmpty()))
                fault(QStringLiteral("%1 is an entry of %2, which is no top-level menu of the form")
                          .arg(c.name, c.container));
            else if (!menu && !(in && in->kind == ControlKind::Frame))
                fault(QStringLiteral("%1 is placed in %2, which is no frame of the form")
                          .arg(c.name, c.container));
            else if (insideItself(c))
                fault(QStringLiteral("%1 is placed inside itself").arg(c.name));
        }
        if (!c.labelName.isEmpty()) {
            const ControlDesign* label = find(c.labelName);
            if (!label || label->kind != ControlKind::Label)
                fault(QStringLiteral("%1 is labelled by %2, which is no label of the form")
                          .arg(c.name, c.labelName));
            else if (!hasWidget(c.kind))
                fault(QStringLiteral("%1 is labelled by %2, but has no widget to name")
                          .arg(c.name, c.labelName));
        }
        // An empty path means that the control has no picture, which is no fault.
        if (!c.picturePath.isEmpty() && !inResources(c.picturePath))
            fault(QStringLiteral("%1 shows %2, which is not among the resources").arg(c.name, c.picturePath));
    }
    if (!form.icon.isEmpty() && !inResources(form.icon))
        fault(QStringLiteral("the window icon %1 is not among the resources").arg(form.icon));

    // Names already met in the Tab order. Each repeat is a fault, so a name listed three times
    // gives two; an unknown or unfocusable name is reported as such every time instead. Focusable
    // controls left out of the order are not reported.
    QSet<QString> listed;
    for (const QString& name : form.tabOrder) {
        const ControlDesign* c = find(name);
        if (!c)
            fault(QStringLiteral("the Tab order lists %1, which is no control of the form").arg(name));
        else if (!focusable(c->kind))
            fault(QStringLiteral("the Tab order lists %1, which cannot take the focus").arg(name));
        else if (listed.contains(name))
            fault(QStringLiteral("the Tab order lists %1 twice").arg(name));
        listed.insert(name);
    }
    return faults;
}

} // namespace kinetra::rt
