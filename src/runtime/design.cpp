// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/design.h"

#include <algorithm>
#include <cstdlib>

namespace kinetra::rt {

namespace {
ControlDesign row(ControlKind kind, const QString& name, int left, int top, int width, int height,
                  const QString& caption = {}) {
    ControlDesign d;
    d.kind = kind;
    d.name = name;
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    d.caption = caption;
    return d;
}
} // namespace

namespace design {

ControlDesign TextBox(const QString& name, int left, int top, int width, int height, const QString& text) {
    return row(ControlKind::TextBox, name, left, top, width, height, text);
}

ControlDesign Label(const QString& name, int left, int top, int width, int height, const QString& caption) {
    return row(ControlKind::Label, name, left, top, width, height, caption);
}

ControlDesign CommandButton(const QString& name, int left, int top, int width, int height,
                            const QString& caption) {
    return row(ControlKind::CommandButton, name, left, top, width, height, caption);
}

ControlDesign CheckBox(const QString& name, int left, int top, int width, int height,
                       const QString& caption) {
    return row(ControlKind::CheckBox, name, left, top, width, height, caption);
}

ControlDesign ComboBox(const QString& name, int left, int top, int width, int height) {
    return row(ControlKind::ComboBox, name, left, top, width, height);
}

ControlDesign Image(const QString& name, int left, int top, int width, int height) {
    return row(ControlKind::Image, name, left, top, width, height);
}

ControlDesign Line(const QString& name, int x1, int y1, int x2, int y2) {
    ControlDesign d = row(ControlKind::Line, name, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
                          std::abs(y2 - y1));
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

ControlDesign Shape(const QString& name, int left, int top, int width, int height) {
    return row(ControlKind::Shape, name, left, top, width, height);
}

ControlDesign PictureBox(const QString& name, int left, int top, int width, int height) {
    return row(ControlKind::PictureBox, name, left, top, width, height);
}

ControlDesign Frame(const QString& name, int left, int top, int width, int height, const QString& caption) {
    return row(ControlKind::Frame, name, left, top, width, height, caption);
}

ControlDesign Timer(const QString& name, int interval, bool enabled) {
    ControlDesign d = row(ControlKind::Timer, name, 0, 0, 0, 0);
    d.timerInterval = interval;
    d.isEnabled = enabled;
    return d;
}

ControlDesign Menu(const QString& name, const QString& caption) {
    return row(ControlKind::Menu, name, 0, 0, 0, 0, caption);
}

} // namespace design

} // namespace kinetra::rt
