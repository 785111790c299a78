// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/form.h"

#include "runtime/narrator.h"
#include "runtime/runtime.h"
#include "runtime/scale.h"
#include "runtime/widgets.h"
#include "runtime/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <map>

namespace kinetra::rt {

namespace {

// Stacking inside a container: labels at the bottom, then lines and shapes, then pictures;
// windowed controls (fields, buttons, boxes, frames, picture boxes) above them all.
int layer(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return 0;
    case ControlKind::Line:
    case ControlKind::Shape:
        return 1;
    case ControlKind::Image:
        return 2;
    default:
        return 3;
    }
}

// What the window manager adds around a client area, learned from the first window of each
// kind that it framed.
std::map<int, QMargins>& learnedFrames() {
    static std::map<int, QMargins> frames;
    return frames;
}

int frameKind(const FormDesign& d) {
    return int(d.border) * 2 + (d.controlBox ? 1 : 0);
}

} // namespace

Form::Form(const FormDesign& design, Description description)
    : design_(design), description_(std::move(description)), context_(std::make_unique<QObject>()) {
    build();
}

Form::~Form() {
    controls_.clear();
    context_.reset();
    narrator_.reset();
    if (window_)
        window_->deleteLater(); // it may still be inside the event that unloaded the form
}

QString Form::caption() const {
    return design_.caption;
}

// The window and its controls from the design, then what joins them: their stacking, the menus,
// the fields' names from their labels, the focus order and what a screen reader is told.
void Form::build() {
    const QStringList faults = designFaults(design_);
    if (!faults.isEmpty())
        qFatal("%s", qPrintable(faults.join(QLatin1Char('\n'))));

    makeWindow();
    // The controls are built and laid out at the step this window shows.
    const ZoomScope scope(zoom_);
    makeControls();
    stackLayers();
    attachMenus();
    nameFields();
    setFocusOrder();
    narrator_ = std::make_unique<Narrator>(*this, window_);
    narrator_->applyTo(*this);
}

// The window, its client area and its size at the zoom it fits.
void Form::makeWindow() {
    window_ = new FormWindow;
    on(window_, &FormWindow::closeRequested, [this] {
        if (design_.controlBox)
            unload();
    });
    QObject::connect(window_, &FormWindow::shown, context(), [this] { shown(); });
    QObject::connect(window_, &FormWindow::minimised, context(),
                     [this] { Runtime::instance().minimised(*this); });
    window_->setObjectName(design_.name);
    window_->setWindowTitle(design_.caption);
    if (!design_.icon.isEmpty())
        window_->setWindowIcon(windowIcon(design_.icon));
    // A window without a caption (the splash) is known by the program's title.
    window_->setAccessibleName(design_.caption.isEmpty() ? Runtime::title() : design_.caption);

    client_ = new QWidget(window_);
    client_->setObjectName(QStringLiteral("client"));
    if (design_.backColor) {
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, QColor(*design_.backColor));
        client_->setPalette(palette);
        window_->setPalette(palette);
    }
    client_->setAutoFillBackground(true);
    zoom_ = fittingStep(chosenZoom());
    markZoom(window_, zoom_);
    const ZoomScope scope(zoom_);
    sizeWindow();
}

// Every control of the design: frames first (a frame may sit in another frame), then the rest
// inside their containers.
void Form::makeControls() {
    const auto& rows = design_.controls;
    std::vector<std::unique_ptr<Control>> made(rows.size());
    std::map<QString, QWidget*> containers;
    auto parentOf = [&](const ControlDesign& d) -> QWidget* {
        if (d.container.isEmpty())
            return client_;
        auto it = containers.find(d.container);
        return it == containers.end() ? nullptr : it->second;
    };

    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].kind != ControlKind::Frame || made[i])
                continue;
            if (QWidget* parent = parentOf(rows[i])) {
                made[i] = std::make_unique<Frame>(*this, rows[i], parent);
                containers[rows[i].name] = made[i]->widget();
                progress = true;
            }
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const ControlDesign& d = rows[i];
        if (made[i])
            continue;
        QWidget* parent = parentOf(d);
        switch (d.kind) {
        case ControlKind::TextBox:
            made[i] = std::make_unique<TextBox>(*this, d, parent);
            break;
        case ControlKind::Label:
            made[i] = std::make_unique<Label>(*this, d, parent);
            break;
        case ControlKind::CommandButton:
            made[i] = std::make_unique<CommandButton>(*this, d, parent);
            break;
        case ControlKind::CheckBox:
            made[i] = std::make_unique<CheckBox>(*this, d, parent);
            break;
        case ControlKind::ComboBox:
            made[i] = std::make_unique<ComboBox>(*this, d, parent);
            break;
        case ControlKind::Image:
            made[i] = std::make_unique<Image>(*this, d, parent);
            break;
        case ControlKind::Line:
            made[i] = std::make_unique<Line>(*this, d, parent);
            break;
        case ControlKind::Shape:
            made[i] = std::make_unique<Shape>(*this, d, parent);
            break;
        case ControlKind::PictureBox:
            made[i] = std::make_unique<PictureBox>(*this, d, parent);
            break;
        case ControlKind::Timer:
            made[i] = std::make_unique<Timer>(*this, d);
            break;
        case ControlKind::Menu:
            made[i] = std::make_unique<Menu>(*this, d);
            break;
        case ControlKind::Graph:
            made[i] = std::make_unique<Graph>(*this, d, parent);
            break;
        case ControlKind::Frame:
            break; // made above: the design's check found every frame's container
        }
    }
    controls_ = std::move(made);
}

// Pictures above shapes, lines and labels above pictures, as the design's kinds stack.
void Form::stackLayers() {
    for (int level = 0; level <= 3; ++level)
        for (const auto& c : controls_)
            if (QWidget* drawn = c->drawing(); drawn && layer(c->kind()) == level)
                drawn->raise();
}

// Menus: entries join their menu; top-level menus pop up over this window.
void Form::attachMenus() {
    for (const auto& c : controls_) {
        if (c->kind() != ControlKind::Menu)
            continue;
        auto* entry = static_cast<Menu*>(c.get());
        const QString& container = design_.controls[size_t(&c - controls_.data())].container;
        if (!container.isEmpty())
            menu(container).attach(entry);
        else
            entry->popup()->setParent(window_, entry->popup()->windowFlags());
    }
    updateMenuBar();
}

// A field is named by the label beside it, without the label's colon. Screen readers take the
// name of a field's label as the field's name, so the label is known by it too.
void Form::nameFields() {
    for (const ControlDesign& d : design_.controls)
        if (!d.labelName.isEmpty())
            label(d.labelName).nameField(*control(d.name)->widget());
}

// The listed controls take the focus in that order; others only by click.
void Form::setFocusOrder() {
    if (!tabOrder().isEmpty()) {
        for (const auto& c : controls_)
            if (c->widget() && c->widget()->focusPolicy() != Qt::NoFocus)
                c->widget()->setFocusPolicy(Qt::ClickFocus);
        QWidget* previous = nullptr;
        for (const QString& name : tabOrder()) {
            QWidget* w = control(name)->widget();
            w->setFocusPolicy(Qt::StrongFocus);
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->lineEdit()->setFocusPolicy(Qt::StrongFocus);
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

const QList<QString>& Form::tabOrder() const {
    return description_.tabOrder.isEmpty() ? design_.tabOrder : description_.tabOrder;
}

void Form::told(const QString& control, const QString& text) {
    if (narrator_)
        narrator_->changed(control, text);
}

void Form::typed(const QString& control, const QString& text) {
    if (narrator_)
        narrator_->typed(control, text);
}

void Form::announce(const QString& text) {
    if (narrator_)
        narrator_->news(text);
}

void Form::keyTyped(const QObject* into) {
    if (narrator_)
        narrator_->keyTyped(into);
}

void Form::sizeWindow() {
    window_->setFont(qtFont(design_.font));
    const int edge = scaled(drawnEdge(design_));
    window_->setEdge(edge);
    client_->setGeometry(edge, edge, pixels(design_.width), pixels(design_.height));
    fixSize(QSize(client_->width() + 2 * edge, client_->height() + 2 * edge));
}

void Form::fixSize(QSize size) {
    size_ = size;
    if (!sizeHeld_)
        window_->setFixedSize(size);
}

void Form::rescale(int step) {
    zoom_ = step;
    markZoom(window_, step);
    const ZoomScope scope(step);
    sizeHeld_ = window_->isVisible();
    sizeWindow();
    for (const auto& c : controls_)
        c->rescale();
    updateMenuBar();
    sizeHeld_ = false;
}

QSize Form::outerSizeAt(int step) const {
    const ZoomScope scope(step);
    const int edge = scaled(drawnEdge(design_));
    // A menu bar grows with the font, in proportion.
    const auto* bar =
        window_ ? window_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const int menu = bar ? bar->height() * step / zoom_ : 0;
    return QSize(pixels(design_.width) + 2 * edge, pixels(design_.height) + 2 * edge + menu)
        .grownBy(frameEstimate());
}

int Form::fittingStep(int chosen) const {
    const auto outerSize = [this](int step) { return outerSizeAt(step); };
    return fittingZoom(chosen, outerSize, availableArea());
}

void Form::fit() {
    if (const int step = fittingStep(chosenZoom()); step != zoom_)
        rescale(step);
    centre();
}

void Form::updateMenuBar() {
    auto* bar = window_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    bool any = false;
    for (const auto& c : controls_)
        if (c && c->kind() == ControlKind::Menu && static_cast<Menu*>(c.get())->popup() && c->visible())
            any = true;
    const int edge = window_->edge();
    if (!any) {
        delete bar;
        client_->move(edge, edge);
        fixSize(QSize(client_->width() + 2 * edge, client_->height() + 2 * edge));
        return;
    }
    if (!bar)
        bar = new QMenuBar(window_);
    bar->clear();
    for (const auto& c : controls_)
        if (c->kind() == ControlKind::Menu && static_cast<Menu*>(c.get())->popup() && c->visible())
            bar->addMenu(static_cast<Menu*>(c.get())->popup());
    const int h = bar->sizeHint().height();
    bar->setGeometry(edge, edge, client_->width(), h);
    client_->move(edge, edge + h);
    fixSize(QSize(client_->width() + 2 * edge, client_->height() + h + 2 * edge));
}

Control* Form::control(QAnyStringView name) const {
    for (const auto& c : controls_)
        if (c && c->name() == name)
            return c.get();
    qFatal("%s has no control %s", qPrintable(design_.name), qPrintable(name.toString()));
}

namespace {
const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return "text box";
    case ControlKind::Label:
        return "label";
    case ControlKind::CommandButton:
        return "command button";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::ComboBox:
        return "combo box";
    case ControlKind::Image:
        return "image";
    case ControlKind::Line:
        return "line";
    case ControlKind::Shape:
        return "shape";
    case ControlKind::PictureBox:
        return "picture box";
    case ControlKind::Frame:
        return "frame";
    case ControlKind::Timer:
        return "timer";
    case ControlKind::Menu:
        return "menu";
    case ControlKind::Graph:
        return "graph";
    }
    return "control";
}

} // namespace

void Form::checkKind(const Control& c, ControlKind kind) {
    if (c.kind() != kind)
        qFatal("%s: %s is a %s, not a %s", qPrintable(c.form().name()), qPrintable(c.name()),
               kindName(c.kind()), kindName(kind));
}

QWidget* Form::window() const {
    return window_;
}

// --- place on the screen ----------------------------------------------------------------------

QMargins Form::frameEstimate() const {
    if (!hasTitleBar(design_))
        return {};
    auto it = learnedFrames().find(frameKind(design_));
    // Until the window manager has framed a window of this kind, assume a thin border and
    // a title bar; the form is centred again once the real frame is known.
    return it != learnedFrames().end() ? it->second : QMargins(1, 24, 1, 1);
}

QSize Form::outerSize() const {
    return size_.grownBy(frameEstimate());
}

int Form::width() const {
    return twips(outerSize().width());
}

int Form::height() const {
    return twips(outerSize().height());
}

int Form::left() const {
    return twips(window_->frameGeometry().x());
}
int Form::top() const {
    return twips(window_->frameGeometry().y());
}

void Form::move(int left, int top) {
    placeFrame(QPoint(pixels(left), pixels(top)));
}

void Form::centre() {
    placeFrame(placeOnScreen(outerSize()));
}

void Form::placeFrame(QPoint corner) {
    // The client area is placed, beside the frame that the window manager draws or is expected to:
    // until the window is framed, the toolkit would take a frame's place for the client area's.
    // A new size (a new step) goes with the new place, in one change of the window's geometry:
    // resized first and moved after, the window would show for a moment at its new size in its
    // old place.
    const QMargins m = frameEstimate();
    if (window_->size() != size_) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window_->setGeometry(QRect(corner + QPoint(m.left(), m.top()), size_));
    window_->setFixedSize(size_);
}

void Form::shown() {
    if (frameLearned_ || !loaded_)
        return;
    if (!hasTitleBar(design_)) {
        frameLearned_ = true;
        return;
    }
    const QWindow* handle = window_->windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    // Not framed yet; or framed only halfway, when the toolkit reads margins below zero.
    if (m == QMargins() || std::min({m.left(), m.top(), m.right(), m.bottom()}) < 0)
        return;
    frameLearned_ = true;
    auto& learned = learnedFrames();
    const bool known = learned.count(frameKind(design_)) && learned[frameKind(design_)] == m;
    learned[frameKind(design_)] = m;
    if (!known)
        fit(); // the outer size differs from what Load assumed: the step that fits may too
}

// --- life of a form ---------------------------------------------------------------------------

void Form::setUpWindow(Form* opener, bool modal) {
    // In the browser a window of its own would fill the page, without its title bar; a dialog
    // keeps the design's size, its place and its caption.
#ifdef Q_OS_WASM
    constexpr Qt::WindowType ownWindow = Qt::Dialog;
#else
    constexpr Qt::WindowType ownWindow = Qt::Window;
#endif
    Qt::WindowFlags flags;
    if (!hasTitleBar(design_)) {
        flags = (design_.showInTaskbar ? ownWindow : Qt::SplashScreen) | Qt::FramelessWindowHint;
    } else {
        flags = (design_.showInTaskbar || !opener) ? ownWindow : Qt::Dialog;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (design_.controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (design_.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (design_.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        // A fixed border cannot be dragged to another size: on Windows this takes the sizing
        // frame (WS_THICKFRAME) away; elsewhere the fixed size and the window hints say it.
        if (design_.border != BorderStyle::Sizable)
            flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    // A form kept off the taskbar belongs to the window that opened it.
    if (!design_.showInTaskbar && opener)
        window_->setParent(opener->window_, flags);
    else
        window_->setWindowFlags(flags);
    window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window_->setDialog(opener != nullptr);
    applyWindowHints(window_, windowHints(design_));
}

void Form::startTimers() {
    for (const auto& c : controls_)
        if (c->kind() == ControlKind::Timer)
            static_cast<rt::Timer*>(c.get())->startIfEnabled();
}

void Form::halt() {
    for (const auto& c : controls_)
        if (c->kind() == ControlKind::Timer)
            static_cast<rt::Timer*>(c.get())->halt();
}

void Form::showForm(Factory factory) {
    Runtime::instance().open(std::move(factory), loaded_ ? this : nullptr, true);
}

void Form::unload() {
    Runtime::instance().unload(*this);
}

void Form::reopen() {
    Factory factory = factory_;
    Form* opener = opener_;
    unload();
    Runtime::instance().open(std::move(factory), opener, true, true);
}

void Form::restart() {
    halt();
    const auto& rows = design_.controls;
    for (size_t i = 0; i < rows.size(); ++i) {
        Control& c = *controls_[i];
        const ControlDesign& d = rows[i];
        switch (c.kind()) {
        case ControlKind::Timer:
            static_cast<Timer&>(c).enabled_ = d.isEnabled;
            continue;
        case ControlKind::Menu:
            continue;
        case ControlKind::Line:
        case ControlKind::Frame:
            break; // not moved by a handler here
        default:
            if (c.left() != d.left || c.top() != d.top)
                c.move(d.left, d.top);
        }
        if (c.visible() != d.isVisible)
            c.setVisible(d.isVisible);
    }
    ++runs_;
    startTimers();
    load();
    narrator_->opened(true);
}

void Form::end() {
    throw Runtime::ProgramEnd{};
}

void Form::dispatch(const Handler& handler) {
    Runtime::instance().dispatch(*this, [this, &handler] { handler(*this); });
}

void Form::enter(const std::function<void()>& handler) noexcept {
    Runtime::instance().enter(*this, handler);
}

bool Form::takesInput() const {
    return loaded_ && Runtime::instance().topForm() == this && !Runtime::instance().messageBoxCount();
}

void Form::messageBox(const QString& prompt, MessageStyle style, const QString& title,
                      std::function<void()> then) {
    auto open = [this, prompt, style, title, then = std::move(then)]() mutable {
        openMessageBox(prompt, style, title, std::move(then));
    };
    if (!Runtime::instance().holdBox(*this, prompt, open))
        open();
}

void Form::openMessageBox(const QString& prompt, MessageStyle style, const QString& title,
                          std::function<void()> then) {
    auto* box = new QMessageBox(style == MessageStyle::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                                title.isEmpty() ? Runtime::title() : title, prompt, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFont(qtFont(FontSpec{})); // at the form's step
    box->setWindowModality(Qt::ApplicationModal);
    box->button(QMessageBox::Ok)->setIcon(QIcon()); // the style's decoration; the box has only its own icon
    Runtime::instance().boxOpened(box);
    on(box, &QMessageBox::finished, [then = std::move(then)] {
        Runtime::instance().boxClosed();
        if (then)
            then();
        Runtime::instance().openWaitingBox();
    });
    box->show();
}

void Form::popupMenu(rt::Menu& m) {
    QMenu* menu = m.popup();
    if (!menu)
        return;
    menu->setFont(qtFont(FontSpec{})); // at the form's step
    // Opened from the keyboard, the menu opens beside the button that has the focus; by the
    // mouse, at the pointer.
    QWidget* focus = window_->focusWidget();
    if (Runtime::instance().keyboardLast() && qobject_cast<QAbstractButton*>(focus))
        menu->popup(focus->mapToGlobal(QPoint(focus->width(), 0)));
    else
        menu->popup(QCursor::pos());
    // The menu opens with its first entry active, so that a screen reader says it and the
    // arrow keys move on from it.
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            break;
        }
}

} // namespace kinetra::rt
