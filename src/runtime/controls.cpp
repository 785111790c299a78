// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/controls.h"

#include "runtime/arithmetic.h"
#include "runtime/field_text.h"
#include "runtime/form.h"
#include "runtime/graph_view.h"
#include "runtime/number_text.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace kinetra::rt {

namespace {

// A caption as screen readers should hear it: no access-key marker, no padding blanks.
QString spokenCaption(QString caption) {
    // The doubled marker is parked as a control character first, because removing the single "&"
    // would otherwise take both halves of it. "Sal && &Agua" becomes "Sal \x01 &Agua", then "Sal
    // \x01 Agua", then "Sal & Agua".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption.simplified();
}

// A paste (or a key) that a field could not hold whole is refused whole, and the user is told
// by a box, which a screen reader reads out, once the field has undone the edit.
void tellWhenTooLong(Form& form, FieldEdit* edit) {
    // The form's context object is the receiver, so the connection, and a call still queued on it,
    // goes when that object does; the captured form reference is not used after that.
    QObject::connect(
        edit, &FieldEdit::tooLong, form.context(),
        [&form] {
            form.messageBox(
                QStringLiteral("El texto no cabe en este campo, que admite como mucho %1 caracteres. "
                               "El campo sigue como estaba.")
                    .arg(FieldEdit::Capacity));
        },
        Qt::QueuedConnection);
}

// Sets each colour under two palette roles, since labels and frames paint with WindowText and
// Window while edit fields use Text and Base. A colour the design leaves out keeps what the
// widget's palette already had.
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

} // namespace

// ---------------------------------------------------------------------------------------------

Control::Control(Form& form, const ControlDesign& design)
    : form_(form), name_(design.name), kind_(design.kind), left_(design.left), top_(design.top),
      width_(design.width), height_(design.height), visible_(design.isVisible) {}

Control::~Control() = default;

// Called from the derived constructors, not from Control's own: place() asks widget(), which can
// answer only once the derived class has made its widget.
void Control::setUp(QWidget* widget) {
    widget->setObjectName(name_);
    place();
    widget->setVisible(visible_);
}

// The font is kept as the design describes it, not as the QFont made from it, so that rescale()
// can build a fresh one. A control that never comes here has no font_, and rescale() then leaves
// its font alone.
void Control::useFont(QWidget* widget, const ControlDesign& d) {
    font_ = d.fontSpec ? *d.fontSpec : form_.design().font;
    widget->setFont(qtFont(*font_));
}

// Works from the stored design font and coordinates, never from the widget's present pixels, so
// rounding does not build up over repeated changes of scale.
void Control::rescale() {
    QWidget* w = widget();
    if (!w)
        return;
    if (font_)
        w->setFont(qtFont(*font_));
    place();
}

void Control::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    place();
}

// The one place where the stored position and size become widget geometry. Without a widget
// nothing is drawn, but the stored values stand.
void Control::place() {
    QWidget* w = widget();
    if (!w)
        return;
    w->setGeometry(placed(left_, top_, width_, height_));
}

void Control::move(int left, int top) {
    left_ = left;
    top_ = top;
    place();
}

// Answers with the control's own setting. QWidget::isVisible() would say false for as long as the
// window around it is hidden.
bool Control::visible() const {
    return visible_;
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    if (QWidget* w = widget())
        w->setVisible(visible);
}

// A control without a widget counts as enabled.
bool Control::enabled() const {
    const QWidget* w = widget();
    return w ? w->isEnabled() : true;
}

void Control::setEnabled(bool enabled) {
    if (QWidget* w = widget())
        w->setEnabled(enabled);
}

// Runs a handler for a change made by the program, where Qt emits no user signal;
// CheckBox::setValue depends on it. An empty handler does nothing.
void Control::raise(const Handler& handler) {
    if (handler)
        form_.dispatch(handler);
}

// The handler is copied into the connection, so it does not depend on the design staying alive. An
// empty one makes no connection at all.
template <class Sender, class Signal>
void Control::on(Sender* sender, Signal signal, const Handler& handler) {
    if (handler)
        form_.on(sender, signal, [this, handler] { handler(form_); });
}

// ---------------------------------------------------------------------------------------------

TextBox::TextBox(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), edit_(new FieldEdit(parent, true)), locked_(d.isLocked) {
    useFont(edit_, d);
    // The first text is written before any signal is connected, so filling the field from its
    // design does not look like typing or run a handler.
    edit_->setText(d.caption);
    edit_->setReadOnly(d.isLocked);
    edit_->setEnabled(d.isEnabled);
    applyColors(edit_, d);
    if (!d.accessible.isEmpty())
        edit_->setAccessibleName(d.accessible);
    // QLineEdit emits textEdited for user edits and not for setText(), so this is where a field
    // stops holding an answer of the program. It is connected ahead of the design's editHandler,
    // which therefore finds answer_ already false.
    QObject::connect(edit_, &QLineEdit::textEdited, form.context(), [this](const QString& text) {
        answer_ = false;
        form_.typed(name_, text);
    });
    if (d.handler)
        on(edit_, &FieldEdit::doubleClicked, d.handler);
    if (d.editHandler)
        on(edit_, &QLineEdit::textEdited, d.editHandler);
    // textChanged also comes from setText(), so a standing mark follows whoever changes the text:
    // its reason is worked out again from the new content. A field without a mark does not gain
    // one here while the user is still typing.
    QObject::connect(edit_, &QLineEdit::textChanged, form.context(), [this] {
        if (edit_->marked())
            markUnreadable();
    });
    tellWhenTooLong(form, edit_);
    edit_->installEventFilter(new SelectionAfterFocus(edit_));
    setUp(edit_);
}

QWidget* TextBox::widget() const {
    return edit_;
}

QString TextBox::text() const {
    return edit_->text();
}

void TextBox::setText(const QString& text) {
    // Writing the same text keeps the user's cursor where it is; a long result shows its
    // beginning.
    if (edit_->text() != text) {
        // This emits textChanged but not textEdited, so the typing path above, which would reset
        // answer_, is not taken.
        edit_->setText(text);
        edit_->setCursorPosition(0);
        form_.told(name_, text);
    }
    // Done even when the text was the same: a result that comes out equal to what the user had
    // typed still becomes the program's answer.
    edit_->programWrote();
    answer_ = true;
}

// An emptied field holds no answer. The flag has to be dropped after setText(), which has just
// raised it.
void TextBox::clear() {
    setText(QString());
    answer_ = false;
}

// Empties the field as the user would, unlike clear(): deleting a selection emits textEdited, so
// the typing connections run, and the edit stays in the undo history, which setText() would wipe.
// A read-only field is left as it is.
void TextBox::erase() {
    if (edit_->text().isEmpty() || edit_->isReadOnly())
        return;
    edit_->selectAll();
    edit_->del();
}

bool TextBox::editable() const {
    return edit_->isEnabled() && !edit_->isReadOnly();
}

bool TextBox::marked() const {
    return edit_->marked();
}

// Derives the reason from the text as it stands now, so it must run after the text has changed.
void TextBox::markUnreadable() {
    edit_->setMark(UnreadableReason(ReadingOf(edit_->text())));
}

void TextBox::setMark(const QString& reason) {
    edit_->setMark(reason);
}

// Asks the window for its remembered focus widget instead of calling QWidget::hasFocus(), which
// turns false as soon as another window, such as a message box, becomes active.
bool TextBox::hasFocus() const {
    return edit_->window()->focusWidget() == edit_;
}

void TextBox::setFocus() {
    edit_->setFocus(Qt::OtherFocusReason);
}

// A field can be off in two ways: disabled in Qt by its design, or fixed by setEnabled(false),
// which leaves the Qt widget enabled. Either one makes this false.
bool TextBox::enabled() const {
    return edit_->isEnabled() && !edit_->fixed();
}

void TextBox::setEnabled(bool enabled) {
    if (enabled && !edit_->isEnabled()) {
        edit_->setEnabled(true); // disabled by its design
        return;
    }
    // Switching off does not disable the Qt widget; the field is fixed and made read-only instead.
    edit_->setFixed(!enabled);
    // A field locked by its design stays read-only when switched on again: with locked_ true and
    // enabled true this still gives true, and with locked_ false it gives false.
    edit_->setReadOnly(locked_ || !enabled);
}

// ---------------------------------------------------------------------------------------------

Label::Label(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), label_(new LabelView(parent)), autoSize_(d.autoSizes) {
    // Before its first text: the screen reader's view of it is made then.
    label_->setParagraph(form.description().paragraphs.contains(d.name));
    // Qt would otherwise guess the format, and a caption that looks like markup would be drawn as
    // rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With no margin or indent the label needs just the room its text takes, which is what fit()
    // measures.
    label_->setMargin(0);
    label_->setIndent(0);
    // A label that does not size itself wraps its caption at word boundaries within its box.
    label_->setWordWrap(!d.autoSizes);
    useFont(label_, d);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyColors(label_, d);
    // A label that is not transparent fills its box with the Window colour that applyColors() may
    // have set; a transparent one lets its parent show through.
    label_->setAutoFillBackground(!d.transparentBack);
    label_->setText(d.caption);
    setUp(label_);
    fit();
}

QWidget* Label::widget() const {
    return label_;
}

QString Label::caption() const {
    return label_->text();
}

void Label::setCaption(const QString& caption) {
    label_->setText(caption);
    fit();
}

// Gives the field the label's caption as its spoken name, without one closing colon: "Masa:" names
// it "Masa". The name is taken at the time of the call; setCaption() does not pass a later caption
// on.
void Label::nameField(QWidget& field) {
    QString name = label_->text().simplified();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field.setAccessibleName(name);
    label_->setAccessibleName(name);
    label_->setBuddy(&field);
}

// The base class has to go first: it sets the font for the new scale, and fit() measures the
// caption with that font.
void Label::rescale() {
    Control::rescale();
    fit();
}

// The text is measured in pixels and turned back into twips, the unit width_ and height_ are kept
// in, before setSize() places the label again. A label with a fixed box keeps its design size.
void Label::fit() {
    if (!autoSize_)
        return;
    const QSize size = textSize(label_->font(), caption());
    setSize(twipsCovering(size.width()), twipsCovering(size.height()));
}

// ---------------------------------------------------------------------------------------------

CommandButton::CommandButton(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), button_(new ButtonView(d.caption, parent)) {
    useFont(button_, d);
    // In a dialog Qt would otherwise make the button answer Enter by itself.
    button_->setAutoDefault(false);
    button_->setDefault(false);
    button_->setEnabled(d.isEnabled);
    // A spoken name given by the design wins over the one derived from the caption.
    button_->setAccessibleName(d.accessible.isEmpty() ? spokenCaption(d.caption) : d.accessible);
    on(button_, &QPushButton::clicked, d.handler);
    setUp(button_);
}

QWidget* CommandButton::widget() const {
    return button_;
}

QString CommandButton::caption() const {
    return button_->text();
}

// ---------------------------------------------------------------------------------------------

CheckBox::CheckBox(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), box_(new QCheckBox(d.caption, parent)), click_(d.handler) {
    useFont(box_, d);
    box_->setEnabled(d.isEnabled);
    box_->setAccessibleName(spokenCaption(d.caption));
    // clicked comes from the user's click, not from setCheckState(), which is why setValue()
    // raises the same handler itself.
    on(box_, &QCheckBox::clicked, click_);
    // Told once the handler is done; not at all if it unloaded the form.
    QObject::connect(box_, &QCheckBox::clicked, form.context(), [this] { told(); });
    setUp(box_);
}

QWidget* CheckBox::widget() const {
    return box_;
}

int CheckBox::value() const {
    switch (box_->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Setting the value already held does nothing, which also ends the recursion when the handler sets
// the same value again. A real change runs the click handler as a click would. 1 checks the box, 2
// gives the partial state, and other values uncheck it.
void CheckBox::setValue(int value) {
    if (value == this->value())
        return;
    if (value == 2)
        box_->setTristate(true);
    box_->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    raise(click_);
    told();
}

// Nothing is reported while the form is not loaded. The check also covers setValue(), whose
// handler may have unloaded the form just before this call.
void CheckBox::told() {
    if (form_.loaded())
        form_.told(name_, QString::number(value()));
}

// ---------------------------------------------------------------------------------------------

ComboBox::ComboBox(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), combo_(new ListView(parent)), edit_(new FieldEdit(combo_)) {
    // This makes the combo box editable and connects the edit's signals to it, so it has to come
    // before the disconnects below.
    combo_->setLineEdit(edit_);
    // Text typed by the user is not added to the list on Enter, and with no completer it is not
    // completed from the list either.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    // Only the list and its keys pick an item. Qt's editable combo box looks the typed text up
    // in its list when editing ends (Enter, Tab, a click elsewhere) and picks the item it
    // matches; its own connections to the edit's signals go.
    QObject::disconnect(edit_, &QLineEdit::returnPressed, combo_, nullptr);
    QObject::disconnect(edit_, &QLineEdit::editingFinished, combo_, nullptr);
    useFont(combo_, d);
    combo_->setEditText(d.caption);
    combo_->setEnabled(d.isEnabled);
    if (!d.accessible.isEmpty()) {
        combo_->setAccessibleName(d.accessible);
        edit_->setAccessibleName(d.accessible); // what the focus is in when the user types
    }
    combo_->view()->installEventFilter(new ListEscape(combo_));
    // activated reports the user's choice and not setCurrentIndex(), so listIndex_ is kept by
    // hand: here for the user, in setListIndex() for the program.
    QObject::connect(combo_, &QComboBox::activated, form.context(),
                     [this](int index) { listIndex_ = index; });
    // Once the user types, the text no longer stands for the picked item, and a mark set on the
    // earlier text no longer applies.
    QObject::connect(edit_, &QLineEdit::textEdited, form.context(), [this] {
        deselect();
        setMark(QString());
    });
    tellWhenTooLong(form, edit_);
    setUp(combo_);
}

QWidget* ComboBox::widget() const {
    return combo_;
}

void ComboBox::deselect() {
    listIndex_ = -1;
    // The list's current item goes too, so that Down starts again from the first item; the
    // edit keeps its text and cursor.
    if (combo_->currentIndex() < 0)
        return;
    // Setting the current index to -1 empties the edit and moves its cursor, so both are saved
    // here and put back afterwards.
    const QString text = edit_->text();
    const int cursor = edit_->cursorPosition();
    combo_->setCurrentIndex(-1);
    combo_->setEditText(text);
    edit_->setCursorPosition(cursor);
}

void ComboBox::addItem(const QString& item) {
    // Qt makes the first item added to an empty combo box current and copies its text into the
    // edit; the text is saved so that this can be undone below.
    const QString text = combo_->currentText();
    combo_->addItem(item);
    // In the list a screen reader says the item with a pause for its colon ("Agua, 4180"), not
    // the colon's name.
    if (item.contains(QStringLiteral(": ")))
        combo_->setItemData(combo_->count() - 1,
                            QString(item).replace(QStringLiteral(": "), QStringLiteral(", ")),
                            Qt::AccessibleTextRole);
    if (listIndex_ < 0) { // adding to the list selects nothing and keeps the edit text
        combo_->setCurrentIndex(-1);
        combo_->setEditText(text);
    }
}

int ComboBox::listCount() const {
    return combo_->count();
}

QString ComboBox::list(int index) const {
    return combo_->itemText(index);
}

// Accepts -1 (no item) up to the last item: with three items, -1 to 2. Anything else abandons the
// running handler before the list has been touched.
void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= combo_->count())
        abandon();
    if (index < 0) {
        deselect();
        return;
    }
    combo_->setCurrentIndex(index);
    listIndex_ = index;
}

QString ComboBox::text() const {
    return combo_->currentText();
}

// Leaves no item selected even if the text equals one in the list. deselect() saves and restores
// the edit's text, so the new text survives it.
void ComboBox::setText(const QString& text) {
    combo_->setEditText(text);
    deselect();
}

// Focus may be recorded on the combo box or on the edit inside it, and both count.
bool ComboBox::hasFocus() const {
    const QWidget* focus = combo_->window()->focusWidget();
    return focus == combo_ || focus == edit_;
}

// The combo box repeats the edit's description, as it can be the one a screen reader asks. The
// copy comes second because the edit's description is read after its mark has been set.
void ComboBox::setMark(const QString& reason) {
    edit_->setMark(reason);
    combo_->setAccessibleDescription(edit_->accessibleDescription());
}

bool ComboBox::marked() const {
    return edit_->marked();
}

// ---------------------------------------------------------------------------------------------

Image::Image(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), view_(new PictureView(d.picturePath, parent)) {
    view_->setAccessibleName(d.description);
    setUp(view_);
}

QWidget* Image::widget() const {
    return view_;
}

Line::Line(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), x1_(d.x1), y1_(d.y1), x2_(d.x2), y2_(d.y2), layer_(LineLayer::of(parent)) {
    // A line has no widget of its own: it is an entry in a layer obtained from its parent, and
    // index_ is its handle there for moving and showing it. Without a design colour it is black.
    index_ = layer_->add(QPoint(pixels(d.x1), pixels(d.y1)), QPoint(pixels(d.x2), pixels(d.y2)),
                         QColor(d.foreRgb.value_or(qRgb(0, 0, 0))), visible_);
}

QWidget* Line::drawing() const {
    return layer_;
}

// Replaces the base version, which works on a widget; the end points are converted again from
// their design values.
void Line::rescale() {
    layer_->placeLine(index_, QPoint(pixels(x1_), pixels(y1_)), QPoint(pixels(x2_), pixels(y2_)));
}

void Line::setVisible(bool visible) {
    visible_ = visible;
    layer_->showLine(index_, visible);
}

Shape::Shape(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), view_(new ShapeView(d.shapeKind, QColor(d.foreRgb.value_or(qRgb(0, 0, 0))), parent)) {
    setUp(view_);
}

QWidget* Shape::widget() const {
    return view_;
}

PictureBox::PictureBox(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), view_(new PictureBoxView(QColor(d.backRgb.value_or(qRgb(255, 255, 255))), parent)) {
    setUp(view_);
}

QWidget* PictureBox::widget() const {
    return view_;
}

Graph::Graph(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), view_(new GraphView(parent)) {
    useFont(view_, d);
    if (!d.accessible.isEmpty())
        view_->setAccessibleName(d.accessible);
    setUp(view_);
    // The shortcut belongs to the window, so the copy key works without the graph having the
    // focus. What gets copied is up to the design's handler; copyPicture() is not connected here.
    auto* copy = new QShortcut(QKeySequence::Copy, parent->window());
    on(copy, &QShortcut::activated, d.handler);
}

QWidget* Graph::widget() const {
    return view_;
}

const Chart& Graph::chart() const {
    return view_->chart();
}

void Graph::setChart(Chart chart) {
    view_->setChart(std::move(chart));
}

void Graph::describe(const QString& words) {
    view_->setAccessibleDescription(words);
}

QImage Graph::picture() const {
    return view_->picture();
}

void Graph::copyPicture() const {
    QGuiApplication::clipboard()->setImage(picture());
}

Frame::Frame(Form& form, const ControlDesign& d, QWidget* parent)
    : Control(form, d), view_(new FrameView(d.caption, parent)) {
    useFont(view_, d);
    applyColors(view_, d);
    setUp(view_);
}

QWidget* Frame::widget() const {
    return view_;
}

// ---------------------------------------------------------------------------------------------

Timer::Timer(Form& form, const ControlDesign& d)
    : Control(form, d), interval_(d.timerInterval), enabled_(d.isEnabled) {
    // The clock's wake-up enters the handler through the event boundary, as a signal does.
    slot_ = Runtime::instance().scheduler().add([this, handler = d.handler] {
        if (handler)
            form_.enter([this, handler] { handler(form_); });
    });
}

// The scheduler's callback holds a pointer to this control, so the slot must go before the control
// does.
Timer::~Timer() {
    Runtime::instance().scheduler().remove(slot_);
}

// Enabling a timer that is already enabled does not restart its period. On a form that is not
// loaded the wish is merely recorded, for startIfEnabled() to act on. An interval of 0 never runs;
// 500 under classic pacing ticks every 550 ms, the first time a full period after the start.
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

// Stops the ticks but leaves enabled_ alone, so a later startIfEnabled() takes the timer up again.
void Timer::halt() {
    Runtime::instance().scheduler().stop(slot_);
}

// ---------------------------------------------------------------------------------------------

Menu::Menu(Form& form, const ControlDesign& d) : Control(form, d), caption_(d.caption) {
    // An entry with no container is a menu of the bar and gets a QMenu; one inside a container
    // gets a QAction. The other methods tell the two kinds apart by which pointer is set.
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
            on(action_, &QAction::triggered, d.handler);
    }
}

// Both objects are made without a parent and QMenu::addAction() does not take ownership, so they
// are freed here; deleting the null one does nothing. A deleted QAction leaves the menus that show
// it, so menu and entries can go in either order.
Menu::~Menu() {
    delete action_;
    delete menu_;
}

// Does something only when this is a menu of the bar and the argument an entry; other pairings are
// ignored.
void Menu::attach(Menu* entry) {
    if (menu_ && entry->action_)
        menu_->addAction(entry->action_);
}

// An entry is hidden through its action. For a menu of the bar the form is asked to update the
// bar, after visible_ has its new value.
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
