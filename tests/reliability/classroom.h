// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reliability tests share: the ways from the main window to every form, the heap in
// use, and quiet for the toolkit's notes about the offscreen platform.

#include "app/forms.h"
#include "app/splash.h"
#include "support/session.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QPixmapCache>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC ships no header for it): what ASan's allocator holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h> // glibc's mallinfo2, or the Windows C runtime's _heapwalk
#endif

namespace kinetra::test {

// Bytes the program holds on the heap now. The toolkit's pixmap cache is emptied first: the
// style caches what it draws by palette, and every form with a colour of its own brings a new
// palette, so the cache fills up to its limit (10 MB) and stays there; that is a cache, not a
// leak.
inline std::size_t heapInUse() {
    Session::settle();
    QPixmapCache::clear();
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    std::size_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            used += entry._size;
    return used;
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// What the repetitions of a soak may leave on the heap beyond the first few: 64 KiB, plus 16
// bytes a round for the toolkit's bookkeeping. A form that leaked its window or one control
// would leave hundreds of bytes or more at every round.
inline std::size_t heapBound(int rounds) {
    return 64 * 1024 + 16 * std::size_t(rounds);
}

// Whether the heap in use has stayed within the bound since `before`, allowing `extraPerRound`
// bytes more at each round where the toolkit is known to keep something.
[[nodiscard]] inline bool heapWithinBound(std::size_t before, int rounds, const char* what,
                                          std::size_t extraPerRound = 0) {
    const std::size_t after = heapInUse();
    qInfo("%s: heap in use %zu bytes before, %zu after %d rounds", what, before, after, rounds);
    if (after <= before + heapBound(rounds) + extraPerRound * std::size_t(rounds))
        return true;
    qWarning("%s: %lld bytes more on the heap after %d rounds", what, qint64(after) - qint64(before), rounds);
    return false;
}

// The rounds run before the heap is first measured, so that caches the toolkit fills once
// (fonts, glyphs, pictures, translations) are full by then.
inline constexpr int kWarmUp = 20;

// The way from the main window to a form: the buttons pressed in turn; "menu:" picks an entry of
// the main window's "?" menu.
struct Way {
    QStringList steps;
    QString form;
};

// Every form but the splash and the main window, reached as the list of forms says: the
// controls from the main window up to the form's own.
inline QList<Way> everyWay() {
    QList<Way> ways;
    for (const FormEntry& entry : allForms()) {
        if (!entry.control)
            continue;
        Way way{{}, QString::fromUtf8(entry.name)};
        for (const FormEntry* step = &entry; step && step->control;
             step = formNamed(QString::fromUtf8(step->opener)))
            way.steps.prepend(QString::fromUtf8(step->control));
        ways.append(way);
    }
    return ways;
}

// The animations: the forms whose design has a "Repetir" button.
inline QList<Way> animationWays() {
    QList<Way> ways;
    for (const Way& way : everyWay())
        for (const rt::ControlDesign& control : formNamed(way.form)->design().controls)
            if (control.caption == QStringLiteral("Repetir")) {
                ways.append(way);
                break;
            }
    return ways;
}

// Presses one step of a way on the form that takes input; false when it is not there.
[[nodiscard]] inline bool press(Session& session, const QString& step) {
    rt::Form* top = session.top();
    if (!top) {
        qWarning("no form to press \"%s\" on", qPrintable(step));
        return false;
    }
    if (!step.startsWith("menu:")) {
        const bool pressed = click(*top, step);
        session.settle();
        return pressed;
    }
    if (!click(*top, "Menú de autor, ayuda y acerca de")) // the "?"
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* entry = nullptr;
    for (QAction* action : menu ? menu->actions() : QList<QAction*>())
        if (action->text() == step.mid(5))
            entry = action;
    if (!entry) {
        qWarning("no menu entry \"%s\"", qPrintable(step.mid(5)));
        return false;
    }
    entry->trigger();
    session.settle();
    return true;
}

// The names of the loaded forms, oldest first.
inline QStringList openForms(Session& session) {
    QStringList names;
    for (const rt::Form* form : session.runtime().forms())
        names << form->name();
    return names;
}

// The splash hands over after its 4000 ms, paced to 73 system ticks of 55 ms.
inline constexpr int kHandOver = 4015;

// Starts the program and lets the splash hand over: the main window, or null when it is not
// the form on top then.
[[nodiscard]] inline rt::Form* startMainWindow(Session& session) {
    session.start<Splash>();
    session.advance(kHandOver);
    rt::Form* top = session.top();
    if (!top || top->name() != "Form1") {
        qWarning("the main window did not take over from the splash");
        return nullptr;
    }
    return top;
}

// From a fresh start, walks the way up to the form's opener; false when a step is missing.
[[nodiscard]] inline bool walkToOpener(Session& session, const Way& way) {
    if (!startMainWindow(session))
        return false;
    for (qsizetype i = 0; i + 1 < way.steps.size(); ++i)
        if (!press(session, way.steps[i]))
            return false;
    return true;
}

// Drops the offscreen platform's and the font database's notes about themselves (they are not
// the program's); everything else goes on to Qt Test.
inline void quietToolkit() {
    static QtMessageHandler next = nullptr;
    next =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith("This plugin does not support") ||
                message.contains("OpenType support missing"))
                return;
            next(type, context, message);
        });
}

} // namespace kinetra::test

Q_DECLARE_METATYPE(kinetra::test::Way)
