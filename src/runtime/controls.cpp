// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/controls.h"

#include "runtime/arithmetic.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace kinetra::rt {

namespace {

// A caption as screen readers should hear it: no access-key marker, no padding blanks.
QString spokenCaption(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption.simplified();
}

void applyColors(QWidget* w, const ControlDesign& d) {
    QPalette palette = w->palette();
    if (d.foreRgb) {
        palette.setColor(QPalette::WindowText, QColor(*d.foreRgb));
        palette.setColor(QPalette::Text, QColor(*d.foreRgb));
    }
    if (d.backRgb) {
        palette.setColor(QPalette::Window, QColor(*d.backRgb));
        palette.setColor(QPalette::Base, QColor(*d.backRgb));
    }
    w->setPalette(palette);
}

FontSpec fontFor(const Form& form, const ControlDesign& d, const FontSpec& formFont) {
    Q_UNUSED(form);
    return d.fontSpec ? *d.fontSpec : formFont;
}

} // namespace

// ---------------------------------------------------------------------------------------------

Control::Control(Form& form, const ControlDesign& design)
    : form_(form), name_(design.name), kind_(design.kind), left_(design.left), top_(design.top),
      width_(design.width), height_(design.height), visible_(design.isVisible) {}

Control::~Control() = default;

void Control::setWidget(QWidget* widget) {
    widget_ = widget;
    widget_->setObjectName(name_);
    place();
    widget_->setVisible(visible_);
}

void Control::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    place();
}

void Control::place() {
    if (!widget_)
        return;
    const int x = pixels(left_), y = pixels(top_);
    widget_->setGeometry(x, y, pixels(left_ + width_) - x, pixels(top_ + height_) - y);
}

void Control::move(int left, int top) {
    if (kind_ == ControlKind::Line)
        return; // lines keep their design end points
    left_ = left;
    top_ = top;
    place();
}

bool Control::visible() const {
    return visible_;
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

bool Control::enabled() const {
    return widget_ ? widget_->isEnabled() : true;
}

void Control::setEnabled(bool enabled) {
    if (widget_)
        widget_->setEnabled(enabled);
}

void Control::raise(const Handler& handler) {
    if (handler)
        form_.dispatch(handler);
}

// ---------------------------------------------------------------------------------------------

TextBox::TextBox(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    auto* edit = new FieldEdit(parent);
    edit->setFont(qtFont(fontFor(form, d, form.design().font)));
    edit->setText(d.caption);
    edit->setReadOnly(d.isLocked);
    edit->setEnabled(d.isEnabled);
    applyColors(edit, d);
    if (!d.accessible.isEmpty())
        edit->setAccessibleName(d.accessible);
    if (d.handler)
        edit->doubleClicked = [this, handler = d.handler] { raise(handler); };
    setWidget(edit);
}

QString TextBox::text() const {
    return static_cast<QLineEdit*>(widget_)->text();
}

void TextBox::setText(const QString& text) {
    auto* edit = static_cast<QLineEdit*>(widget_);
    if (edit->text() == text)
        return; // writing the same text keeps the user's cursor where it is
    edit->setText(text);
    edit->setCursorPosition(0); // a long result shows its beginning
}

// ---------------------------------------------------------------------------------------------

Label::Label(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d), autoSize_(d.autoSizes) {
    auto* label = new LabelView(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    // A label that does not size itself wraps its caption at word boundaries within its box.
    label->setWordWrap(!d.autoSizes);
    label->setFont(qtFont(fontFor(form, d, form.design().font)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyColors(label, d);
    label->setAutoFillBackground(!d.transparentBack);
    label->setText(d.caption);
    setWidget(label);
    fit();
}

QString Label::caption() const {
    return static_cast<QLabel*>(widget_)->text();
}

void Label::setCaption(const QString& caption) {
    static_cast<QLabel*>(widget_)->setText(caption);
    fit();
}

void Label::fit() {
    if (!autoSize_)
        return;
    const QSize size = textSize(widget_->font(), caption());
    setSize(size.width() * TwipsPerPixel, size.height() * TwipsPerPixel);
}

// ---------------------------------------------------------------------------------------------

CommandButton::CommandButton(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    auto* button = new ButtonView(d.caption, parent);
    button->setFont(qtFont(fontFor(form, d, form.design().font)));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setEnabled(d.isEnabled);
    button->setAccessibleName(d.accessible.isEmpty() ? spokenCaption(d.caption) : d.accessible);
    QObject::connect(button, &QPushButton::clicked, form.context(),
                     [this, handler = d.handler] { raise(handler); });
    setWidget(button);
}

QString CommandButton::caption() const {
    return static_cast<QPushButton*>(widget_)->text();
}

// ---------------------------------------------------------------------------------------------

CheckBox::CheckBox(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), click_(d.handler) {
    auto* box = new QCheckBox(d.caption, parent);
    box->setFont(qtFont(fontFor(form, d, form.design().font)));
    box->setEnabled(d.isEnabled);
    box->setAccessibleName(spokenCaption(d.caption));
    QObject::connect(box, &QCheckBox::clicked, form.context(), [this] { raise(click_); });
    setWidget(box);
}

int CheckBox::value() const {
    switch (static_cast<QCheckBox*>(widget_)->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value) {
    if (value == this->value())
        return;
    auto* box = static_cast<QCheckBox*>(widget_);
    if (value == 2)
        box->setTristate(true);
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    raise(click_);
}

// ---------------------------------------------------------------------------------------------

ComboBox::ComboBox(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    auto* combo = new QComboBox(parent);
    auto* edit = new FieldEdit(combo);
    combo->setLineEdit(edit);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Only the list and its keys pick an item. Qt's editable combo box looks the typed text up
    // in its list when editing ends (Enter, Tab, a click elsewhere) and picks the item it
    // matches; its own connections to the edit's signals go.
    QObject::disconnect(edit, &QLineEdit::returnPressed, combo, nullptr);
    QObject::disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
    combo->setFont(qtFont(fontFor(form, d, form.design().font)));
    combo->setEditText(d.caption);
    combo->setEnabled(d.isEnabled);
    if (!d.accessible.isEmpty()) {
        combo->setAccessibleName(d.accessible);
        edit->setAccessibleName(d.accessible); // what the focus is in when the user types
    }
    QObject::connect(combo, &QComboBox::activated, form.context(), [this](int index) { listIndex_ = index; });
    QObject::connect(edit, &QLineEdit::textEdited, form.context(), [this] { deselect(); });
    setWidget(combo);
}

void ComboBox::deselect() {
    listIndex_ = -1;
    // The list's current item goes too, so that Down starts again from the first item; the
    // edit keeps its text and cursor.
    auto* combo = static_cast<QComboBox*>(widget_);
    if (combo->currentIndex() < 0)
        return;
    QLineEdit* edit = combo->lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    edit->setCursorPosition(cursor);
}

void ComboBox::addItem(const QString& item) {
    auto* combo = static_cast<QComboBox*>(widget_);
    const QString text = combo->currentText();
    combo->addItem(item);
    if (listIndex_ < 0) { // adding to the list selects nothing and keeps the edit text
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

int ComboBox::listCount() const {
    return static_cast<QComboBox*>(widget_)->count();
}

QString ComboBox::list(int index) const {
    return static_cast<QComboBox*>(widget_)->itemText(index);
}

void ComboBox::setListIndex(int index) {
    auto* combo = static_cast<QComboBox*>(widget_);
    if (index < -1 || index >= combo->count())
        abandon();
    if (index < 0) {
        deselect();
        return;
    }
    combo->setCurrentIndex(index);
    listIndex_ = index;
}

QString ComboBox::text() const {
    return static_cast<QComboBox*>(widget_)->currentText();
}

void ComboBox::setText(const QString& text) {
    static_cast<QComboBox*>(widget_)->setEditText(text);
    deselect();
}

// ---------------------------------------------------------------------------------------------

Image::Image(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    auto* view = new PictureView(d.picturePath, parent);
    view->setAccessibleName(d.description);
    setWidget(view);
}

Line::Line(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), x1_(d.x1), y1_(d.y1), x2_(d.x2), y2_(d.y2), layer_(LineLayer::of(parent)) {
    index_ = layer_->add(QPoint(pixels(d.x1), pixels(d.y1)), QPoint(pixels(d.x2), pixels(d.y2)),
                         QColor(d.foreRgb.value_or(qRgb(0, 0, 0))), visible_);
    widget_ = layer_; // shared with the container's other lines
}

void Line::setVisible(bool visible) {
    visible_ = visible;
    layer_->showLine(index_, visible);
}

Shape::Shape(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    setWidget(new ShapeView(d.shapeKind, QColor(d.foreRgb.value_or(qRgb(0, 0, 0))), parent));
}

PictureBox::PictureBox(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    setWidget(new PictureBoxView(QColor(d.backRgb.value_or(qRgb(255, 255, 255))), parent));
}

Frame::Frame(Form& form, const ControlDesign& d, QWidget* parent) : Control(form, d) {
    auto* box = new FrameView(d.caption, parent);
    box->setFont(qtFont(fontFor(form, d, form.design().font)));
    applyColors(box, d);
    setWidget(box);
}

// ---------------------------------------------------------------------------------------------

Timer::Timer(Form& form, const ControlDesign& d)
    : Control(form, d), interval_(d.timerInterval), enabled_(d.isEnabled) {
    slot_ = Runtime::instance().scheduler().add([this, handler = d.handler] { raise(handler); });
}

Timer::~Timer() {
    Runtime::instance().scheduler().remove(slot_);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        Runtime::instance().scheduler().stop(slot_);
    else if (form_.loaded() && interval_ > 0)
        Runtime::instance().scheduler().start(slot_, interval_);
}

void Timer::setTieRank(int rank) {
    Runtime::instance().scheduler().setTieRank(slot_, rank);
}

void Timer::startIfEnabled() {
    if (enabled_ && interval_ > 0)
        Runtime::instance().scheduler().start(slot_, interval_);
}

void Timer::halt() {
    Runtime::instance().scheduler().stop(slot_);
}

// ---------------------------------------------------------------------------------------------

Menu::Menu(Form& form, const ControlDesign& d) : Control(form, d), caption_(d.caption) {
    if (d.container.isEmpty()) {
        menu_ = new QMenu(d.caption);
        menu_->setObjectName(d.name);
    } else {
        // A separator line has no text (the style would draw it beside the line).
        const bool separator = d.caption == QLatin1String("-");
        action_ = new QAction(separator ? QString() : d.caption);
        action_->setObjectName(d.name);
        action_->setSeparator(separator);
        action_->setVisible(d.isVisible);
        action_->setEnabled(d.isEnabled);
        if (d.handler)
            QObject::connect(action_, &QAction::triggered, form.context(),
                             [this, handler = d.handler] { raise(handler); });
    }
}

Menu::~Menu() {
    delete action_;
    delete menu_;
}

void Menu::attach(Menu* entry) {
    if (menu_ && entry->action_)
        menu_->addAction(entry->action_);
}

void Menu::setVisible(bool visible) {
    visible_ = visible;
    if (action_)
        action_->setVisible(visible);
    else
        form_.updateMenuBar();
}

bool Menu::enabled() const {
    return action_ ? action_->isEnabled() : menu_->isEnabled();
}

void Menu::setEnabled(bool enabled) {
    if (action_)
        action_->setEnabled(enabled);
    else
        menu_->setEnabled(enabled);
}

} // namespace kinetra::rt
