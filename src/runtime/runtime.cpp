// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/runtime.h"

#include "runtime/arithmetic.h"
#include "runtime/narrator.h"
#include "runtime/widgets.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#ifdef Q_OS_WASM
#include <emscripten.h>
#endif
#if defined(KINETRA_HAVE_XCB)
#include <xcb/xproto.h>
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kinetra::rt {

namespace {

// Hands the memory that the heap holds free back to the system. A form's window, its controls
// and the drawings its pictures were parsed from (the splash's Earth alone is some 4 MB) leave
// megabytes free once the form is gone, which glibc would keep as heap for the rest of the run:
// once the splash has handed over, the program holds 29.1 MB with this and 32.6 MB without.
void releaseFreedHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Runtime* current = nullptr;

} // namespace

// Watches the window system for a form's or a message box's window that another program
// destroyed (an X client may destroy any window): the form is then unloaded, and the box closed
// as by its OK, rather than left modal with nothing on the screen.
class Runtime::WindowWatch final : public QAbstractNativeEventFilter {
public:
    explicit WindowWatch(Runtime& runtime) : runtime_(runtime) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        Q_UNUSED(result);
#if defined(KINETRA_HAVE_XCB)
        if (eventType == "xcb_generic_event_t") {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
                runtime_.windowDestroyed(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            // A property of a window changed, its frame's extents among others.
            else if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                runtime_.windowFramed(reinterpret_cast<const xcb_property_notify_event_t*>(event)->window);
        }
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false; // the toolkit sees every event as well
    }

private:
    [[maybe_unused]] Runtime& runtime_; // the X11 build alone watches for destroyed windows
};

QString Runtime::title() {
    return QStringLiteral("Kinetra  1.0");
}

// Qt looks into the session's private runtime folder (Qt 6.4 as it starts, for a sign of a
// sandbox). Started outside a login session (as root from a terminal, in a chroot) no folder is
// named, and Qt takes its own stand-in, a folder of the user's in the temporary folder, saying
// so on the terminal each time. The program names that same stand-in: Qt makes it or checks it
// as before (and still warns when it is not the user's own or not private), without a word.
void Runtime::nameRuntimeFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = geteuid();
    const passwd* user = getpwuid(uid);
    const QString name = user ? QFile::decodeName(user->pw_name) : QString::number(uid);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + name));
#endif
}

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : scheduler_(std::make_unique<Scheduler>(clock ? std::move(clock) : std::make_unique<RealClock>())),
      translator_(std::make_unique<QTranslator>()) {
    Q_ASSERT(!current);
    current = this;
    // Qt's own texts (the message box's button, a field's context menu) in Spanish.
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(spanish);
    if (translator_->load(spanish, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    QApplication::setStyle(new FormStyle);
    installBuiltInFonts();
    setChosenZoom(100); // each run starts at the design size
    QApplication::setFont(qtFont(FontSpec{}));
    installAccessibility();
    watch_ = std::make_unique<WindowWatch>(*this);
    QCoreApplication::instance()->installNativeEventFilter(watch_.get());
    zoomKeys_ = std::make_unique<ZoomKeys>([this](int direction) { zoomBy(direction); });
    QCoreApplication::instance()->installEventFilter(zoomKeys_.get());
    watchScreen();
    input_ = std::make_unique<InputWatch>();
    QCoreApplication::instance()->installEventFilter(input_.get());
    onEnd_ = [] { QCoreApplication::exit(0); };
}

Runtime::~Runtime() {
    ended_ = true;
    for (auto& form : forms_) {
        form->loaded_ = false;
        form->halt();
    }
    unloaded_.clear();
    forms_.clear();
    QCoreApplication::removeTranslator(translator_.get());
    QCoreApplication::instance()->removeNativeEventFilter(watch_.get());
    QCoreApplication::instance()->removeEventFilter(zoomKeys_.get());
    screenWatch_.reset();
    setChosenZoom(100);
    QCoreApplication::instance()->removeEventFilter(input_.get());
    current = nullptr;
}

Runtime& Runtime::instance() {
    Q_ASSERT(current);
    return *current;
}

int Runtime::runProgram(const QString& icon, const std::function<void(Runtime&)>& startUp) {
    // The program takes no command line: Qt is handed only the program's name.
    static char name[] = "kinetra";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    nameRuntimeFolder();
#ifdef Q_OS_WASM
    // In the browser exec() hands control back to the page at once and the event loop goes on
    // without this function: the application and the runtime live on after it returns.
    static QApplication& app = *new QApplication(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    QApplication::setApplicationName(QStringLiteral("Kinetra"));
    // Window managers match the windows to the desktop entry by this name.
    QApplication::setDesktopFileName(QStringLiteral("io.github.kinetra.Kinetra"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the program ends
#ifdef Q_OS_WASM
    static Runtime& runtime = *new Runtime;
    // When the program ends the page is told, once the handler that ended it is done: it says
    // so and offers to start Kinetra again.
    runtime.setOnEnd([] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
    });
#else
    Runtime runtime;
#endif
    startUp(runtime);
    // The program's icon is drawn once the first window is on its way to the screen: the splash
    // shows no title bar, and drawing the globe took a millisecond or two of the start-up.
    if (!icon.isEmpty())
        QMetaObject::invokeMethod(
            &app, [icon] { QApplication::setWindowIcon(windowIcon(icon)); }, Qt::QueuedConnection);
    return QApplication::exec();
}

std::vector<Form*> Runtime::forms() const {
    std::vector<Form*> list;
    list.reserve(forms_.size());
    for (const auto& f : forms_)
        list.push_back(f.get());
    return list;
}

Form* Runtime::topForm() const {
    return forms_.empty() ? nullptr : forms_.back().get();
}

std::vector<QWidget*> Runtime::messageBoxes() const {
    std::vector<QWidget*> list;
    for (const auto& box : boxes_)
        if (box && box->isVisible())
            list.push_back(box);
    return list;
}

void Runtime::boxOpened(QWidget* box) {
    boxes_.removeAll(nullptr);
    boxes_.append(box);
}

void Runtime::boxClosed() {
    // The form beneath takes input again, also where no window manager hands it the focus.
    if (!forms_.empty() && !ended_)
        forms_.back()->window_->activateWindow();
}

bool Runtime::holdBox(const Form& form, const QString& prompt, std::function<void()> open) {
    const std::vector<QWidget*> open_ = messageBoxes();
    for (QWidget* box : open_)
        if (auto* message = qobject_cast<QMessageBox*>(box);
            message && message->parentWidget() == form.window() && message->text() == prompt)
            return true;
    for (const WaitingBox& waiting : waitingBoxes_)
        if (waiting.alive && waiting.form == &form && waiting.prompt == prompt)
            return true;
    if (open_.empty())
        return false;
    waitingBoxes_.push_back({form.context(), &form, prompt, std::move(open)});
    return true;
}

void Runtime::openWaitingBox() {
    while (!waitingBoxes_.empty() && messageBoxes().empty()) {
        WaitingBox next = std::move(waitingBoxes_.front());
        waitingBoxes_.pop_front();
        if (next.alive && !ended_)
            next.open();
    }
}

bool Runtime::keyboardLast() const {
    return input_->keyboardLast();
}

bool Runtime::readerListening() const {
    return readerListening_.value_or(QAccessible::isActive());
}

void Runtime::announced(const Form& form, const QString& text) {
    if (onAnnounce_)
        onAnnounce_(form, text);
}

Form& Runtime::open(Form::Factory factory, Form* opener, bool modal, bool again) {
    std::unique_ptr<Form> made = factory();
    Form& form = *made;
    form.factory_ = std::move(factory);
    form.opener_ = opener;
    form.setUpWindow(opener, modal);
    form.loaded_ = true;
    forms_.push_back(std::move(made));
    anyLoaded_ = true;
    // Load: the design's timers start counting, the form's own handler runs, and the form
    // is centred by its final outer size (a Load that hides the menu bar changes it).
    dispatch(form, [&form] {
        form.startTimers();
        form.load();
        form.fit();
    });
    if (form.loaded_ && !ended_) {
        form.window_->show();
        form.window_->activateWindow();
        if (QWidget* first = form.narrator_->firstFocus())
            first->setFocus(Qt::OtherFocusReason);
        form.narrator_->opened(again);
    }
    return form;
}

void Runtime::unload(Form& form) {
    if (!form.loaded_)
        return;
    // Forms that this one opened go first.
    std::vector<Form*> above;
    for (const auto& f : forms_)
        if (f->opener_ == &form)
            above.push_back(f.get());
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        unload(**it);
    form.loaded_ = false;
    form.halt();
    form.window_->hide();
    for (auto& f : forms_)
        if (f->opener_ == &form)
            f->opener_ = nullptr;
    auto it = std::find_if(forms_.begin(), forms_.end(), [&form](const auto& f) { return f.get() == &form; });
    if (it != forms_.end()) {
        unloaded_.push_back(std::move(*it));
        forms_.erase(it);
    }
    // The form beneath takes input again.
    if (!forms_.empty() && !ended_)
        forms_.back()->window_->activateWindow();
    if (depth_ == 0)
        finish();
}

void Runtime::minimised(Form& form) {
    // Only a form with a minimise button is minimised, and only while it takes input: with one
    // above it the window manager has minimised it together with that form (a form above
    // belongs to the one beneath), and nothing would be left on the screen to bring either back.
    const Form* top = topForm();
    if (!top || top->design_.minButton)
        return;
    QTimer::singleShot(0, form.context(), [this] {
        for (const auto& f : forms_)
            if (f->window_->isMinimized())
                f->window_->setWindowState(f->window_->windowState() & ~Qt::WindowMinimized);
        if (!forms_.empty())
            forms_.back()->window_->activateWindow();
    });
}

void Runtime::windowDestroyed(quintptr window) {
    // The window goes out of sight at once, so that it no longer holds the modality: the window
    // manager may hand the focus to the window beneath before the next event is served, and the
    // toolkit passes the focus of a window that a modal one blocks on to the modal one (here one
    // that is gone), which would leave the window beneath with the keyboard's focus but without
    // its access keys. The rest happens once the window system's event is done with.
    // Only the modal forms: the splash goes on to its own end, unloading itself.
    for (const auto& f : forms_) {
        Form& form = *f;
        if (form.loaded_ && form.window_->isModal() && form.window_->internalWinId() == window) {
            form.window_->hide();
            // As its "Volver" would.
            QTimer::singleShot(0, form.context(), [&form] { form.enter([&form] { form.unload(); }); });
            return;
        }
    }
    // A message box: as if its OK had been pressed, so that what waits for it runs.
    for (const QPointer<QWidget>& box : boxes_) {
        if (box && box->isVisible() && box->internalWinId() == window) {
            box->hide();
            QTimer::singleShot(0, box, [box = box.data()] {
                if (auto* message = qobject_cast<QMessageBox*>(box))
                    message->button(QMessageBox::Ok)->click();
            });
            return;
        }
    }
}

void Runtime::zoomBy(int direction) {
    if (direction < 0) {
        // One step below the largest that a window shows, so that the key always makes
        // something smaller while anything can be.
        int shown = ZoomSteps[0];
        for (const auto& form : forms_)
            shown = std::max(shown, form->zoom());
        zoomTo(nextZoom(forms_.empty() ? chosenZoom() : std::min(shown, chosenZoom()), -1));
    } else {
        zoomTo(direction > 0 ? nextZoom(chosenZoom(), 1) : 100);
    }
}

void Runtime::zoomTo(int percent) {
    if (percent == chosenZoom() || ended_)
        return;
    // A larger step that no open window has room for is not taken.
    if (percent > chosenZoom() && !forms_.empty() &&
        std::none_of(forms_.begin(), forms_.end(),
                     [percent](const auto& form) { return form->fittingStep(percent) != form->zoom(); }))
        return;
    setChosenZoom(percent);
    refit();
}

void Runtime::refit() {
    if (ended_)
        return;
    // Pop-up menus take the application's font.
    QApplication::setFont(qtFont(FontSpec{}));
    for (const auto& form : forms_)
        if (const int step = form->fittingStep(chosenZoom()); step != form->zoom())
            form->rescale(step);
    for (const auto& form : forms_)
        form->centre();
    for (QWidget* open : messageBoxes()) {
        auto* box = qobject_cast<QMessageBox*>(open);
        if (!box)
            continue;
        const ZoomScope scope(zoomOf(box)); // its form's step
        box->setFont(qtFont(FontSpec{}));
        box->setIcon(box->icon()); // at the icon size of the step
        box->setText(box->text()); // laid out again for the new font
        box->adjustSize();
        const QWidget* form = box->parentWidget();
        box->move(placeOnScreen(box->frameGeometry().size(),
                                form ? std::optional(form->frameGeometry()) : std::nullopt));
    }
}

void Runtime::watchScreen() {
    // A screen that changes (a projector plugged in, a resolution lowered, the panel's room)
    // fits and places every open window again at once.
    screenWatch_ = std::make_unique<QObject>();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, screenWatch_.get(), [this] {
        watchScreen();
        refit();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, screenWatch_.get(), [this] { refit(); });
}

void Runtime::windowFramed(quintptr window) {
    for (const auto& f : forms_) {
        Form& form = *f;
        if (!form.frameLearned_ && form.window_->internalWinId() == window) {
            // Once the toolkit has taken the event in.
            QTimer::singleShot(0, form.context(), [&form] { form.shown(); });
            return;
        }
    }
}

void Runtime::enter(Form& form, std::function<void()> handler) noexcept {
    if (depth_ > 0) {
        waiting_.push_back({form.context(), &form, std::move(handler)});
        return;
    }
    dispatch(form, handler); // the outermost handler: nothing leaves it
}

// Runs a handler; raised by code inside another handler (a check box's Click when its value
// is set, a form's Load when it is shown), it runs at once, nested, and an End inside it goes
// on up to the outermost handler, which it ends too.
void Runtime::dispatch(Form& form, const std::function<void()>& handler) {
    if (ended_ || !form.loaded_)
        return;
    const Scheduler::Moment moment(*scheduler_); // the timers it starts count from one moment
    const ZoomScope scope(form.zoom_);           // its twips at its window's step
    const bool outermost = depth_ == 0;
    ++depth_;
    try {
        handler();
    } catch (const Abandoned&) {
        // The handler ends here, silently; what it wrote stays.
    } catch (const ProgramEnd&) {
        --depth_;
        if (!outermost)
            throw; // up to the handler where the event entered
        endNow();
        return;
    }
    if (form.loaded_)
        form.narrator_->afterEvent(); // an animation's phase reached
    --depth_;
    if (outermost) {
        enterWaiting();
        finish();
    }
}

void Runtime::enterWaiting() {
    while (!waiting_.empty() && !ended_) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.alive)
            dispatch(*next.form, next.handler);
    }
}

void Runtime::finish() {
    if (!unloaded_.empty()) {
        unloaded_.clear();
        releaseFreedHeap();
    }
    if (anyLoaded_ && forms_.empty() && !ended_)
        endNow();
}

void Runtime::endNow() {
    if (ended_)
        return;
    ended_ = true;
    for (auto& form : forms_) {
        form->loaded_ = false;
        form->halt();
        form->window_->hide();
    }
    for (auto& form : forms_)
        unloaded_.push_back(std::move(form));
    forms_.clear();
    waiting_.clear();
    unloaded_.clear();
    if (onEnd_)
        onEnd_();
}

} // namespace kinetra::rt
