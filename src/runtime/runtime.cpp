// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/runtime.h"

#include "runtime/arithmetic.h"
#include "runtime/widgets.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#ifdef Q_OS_WASM
#include <emscripten.h>
#endif
#if defined(KINETRA_HAVE_XCB)
#include <xcb/xproto.h>
#endif

namespace kinetra::rt {

namespace {
Runtime* current = nullptr;
} // namespace

// Watches the window system for a form's window that another program destroyed (an X client
// may destroy any window): the form is then unloaded, rather than left loaded and modal with
// nothing on the screen.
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
    QApplication::setFont(qtFont(FontSpec{}));
    installAccessibility();
    watch_ = std::make_unique<WindowWatch>(*this);
    QCoreApplication::instance()->installNativeEventFilter(watch_.get());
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

Form& Runtime::open(Form::Factory factory, Form* opener, bool modal) {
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
        form.centre();
    });
    if (form.loaded_ && !ended_) {
        form.window_->show();
        form.window_->activateWindow();
        if (!form.design_.tabOrder.isEmpty())
            form.control(form.design_.tabOrder.front())->widget()->setFocus(Qt::OtherFocusReason);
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
    // Only the modal forms: the splash goes on to its own end, unloading itself.
    for (const auto& f : forms_) {
        Form& form = *f;
        if (form.loaded_ && form.window_->isModal() && form.window_->internalWinId() == window) {
            // As its "Volver" would, once the window system's event is done with.
            QTimer::singleShot(0, form.context(), [&form] { form.dispatch([&form] { form.unload(); }); });
            return;
        }
    }
}

void Runtime::dispatch(Form& form, const std::function<void()>& handler) {
    if (ended_ || !form.loaded_)
        return;
    const Scheduler::Moment moment(*scheduler_); // the timers it starts count from one moment
    ++depth_;
    try {
        handler();
    } catch (const Abandoned&) {
        // The handler ends here, silently; what it wrote stays.
    } catch (const ProgramEnd&) {
        --depth_;
        if (depth_ > 0)
            throw; // up to the handler where the event entered
        endNow();
        return;
    }
    --depth_;
    if (depth_ == 0)
        finish();
}

void Runtime::finish() {
    unloaded_.clear();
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
    unloaded_.clear();
    if (onEnd_)
        onEnd_();
}

} // namespace kinetra::rt
