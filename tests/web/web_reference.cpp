// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux build's pictures for the browser test: takes the tour (tests/web/tour) on the
// offscreen platform, on the manual clock, by the same clicks and keys as the browser, and
// saves each window's client area as NAME.png. On the way it checks what the tour says the
// fields show ("shows"), as the browser test does in the site.
//
//     web_reference TOUR FOLDER [SCALE]
//
// The screen is the browser test's page: 1280 by 800 pixels at a device pixel ratio of SCALE
// (1 unless given).
// Exits 0 when the whole tour went as written, else 1 with the line that failed.
#include "app/splash.h"
#include "support/session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryFile>
#include <QTest>
#include <QTextStream>
#include <cstdio>

using namespace kinetra;

namespace {

constexpr int kTwipsPerPixel = 15;
// How long "use" lets the clock run for a window to come up, as the browser waits for it.
constexpr qint64 kLongestWaitMs = 30'000;
constexpr qint64 kTickMs = 55;

// The window that takes input now: an open pop-up menu or list, else the newest message box,
// else the form on top.
QWidget* current(test::Session& session) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    const auto boxes = session.runtime().messageBoxes();
    if (!boxes.empty())
        return boxes.back();
    return session.top() ? session.top()->window() : nullptr;
}

QPoint middle(const QStringList& words, int first) {
    const int left = words.value(first).toInt(), top = words.value(first + 1).toInt();
    const int width = words.value(first + 2).toInt(), height = words.value(first + 3).toInt();
    return {(left + width / 2) / kTwipsPerPixel, (top + height / 2) / kTwipsPerPixel};
}

// The control under a point of the window's client area.
QWidget* controlAt(QWidget* window, QPoint point) {
    QWidget* child = window->childAt(point);
    return child ? child : window;
}

bool press(QWidget* window, QPoint point) {
    // A click makes its window the active one, as the window system does.
    if (!window->isActiveWindow() && !window->inherits("QMenu")) {
        window->activateWindow();
        test::Session::settle();
    }
    QWidget* target = controlAt(window, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    test::Session::settle();
    return true;
}

// "alt+e", "ctrl+a", "Return", "Down", "Tab", "Escape".
bool key(QWidget* window, const QString& name) {
    Qt::KeyboardModifiers modifiers;
    QString rest = name;
    for (const auto& [prefix, modifier] : {std::pair{QStringLiteral("alt+"), Qt::AltModifier},
                                           std::pair{QStringLiteral("ctrl+"), Qt::ControlModifier},
                                           std::pair{QStringLiteral("shift+"), Qt::ShiftModifier}}) {
        if (rest.startsWith(prefix)) {
            modifiers |= modifier;
            rest = rest.mid(prefix.size());
        }
    }
    const QKeySequence sequence(rest);
    if (sequence.isEmpty())
        return false;
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    QTest::keyClick(target, Qt::Key(sequence[0].key()), modifiers);
    test::Session::settle();
    return true;
}

QString shownText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* edit = control->findChild<QLineEdit*>())
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return {};
}

QString caption(QWidget* window) {
    return window ? window->windowTitle() : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: web_reference TOUR FOLDER [SCALE]\n");
        return 2;
    }
    const double scale = argc == 4 ? QByteArray(argv[3]).toDouble() : 1.0;
    QTemporaryFile screen;
    if (scale <= 0 || !screen.open()) {
        std::fprintf(stderr, "web_reference: no screen at the scale %s\n", argc == 4 ? argv[3] : "1");
        return 2;
    }
    screen.write(QStringLiteral(R"({"screens": [{"name": "page", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(qRound(1280 * scale))
                     .arg(qRound(800 * scale))
                     .toUtf8());
    screen.close();
    // Qt scales the screen of device pixels to the page's size (the offscreen platform's own
    // pixel ratio is not heeded by every Qt version).
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    QFile tour(QString::fromLocal8Bit(argv[1]));
    if (!tour.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "web_reference: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    folder.mkpath(QStringLiteral("."));

    test::Session session;
    session.start<Splash>();
    QTextStream lines(&tour);
    lines.setEncoding(QStringConverter::Utf8);
    int number = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        ++number;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QString command = trimmed.section(QLatin1Char(' '), 0, 0);
        const QString argument = trimmed.section(QLatin1Char(' '), 1);
        const QStringList words = argument.split(QLatin1Char(' '));
        QWidget* window = current(session);
        bool ok = window != nullptr;
        if (command == QLatin1String("use")) {
            for (qint64 waited = 0; caption(current(session)) != argument && waited < kLongestWaitMs;
                 waited += kTickMs)
                session.advance(kTickMs);
            ok = caption(current(session)) == argument;
        } else if (command == QLatin1String("wait")) {
            session.advance(argument.toLongLong());
        } else if (ok && command == QLatin1String("press")) {
            ok = press(window, middle(words, 0));
        } else if (ok && command == QLatin1String("enter")) {
            ok = press(window, middle(words, 0)) && key(window, QStringLiteral("ctrl+a"));
            QWidget* field = QApplication::focusWidget();
            ok = ok && field;
            if (ok)
                QTest::keyClicks(field, words.mid(4).join(QLatin1Char(' ')));
            test::Session::settle();
        } else if (ok && command == QLatin1String("key")) {
            for (const QString& name : words)
                ok = ok && key(current(session), name);
        } else if (ok && command == QLatin1String("shows")) {
            // Read as the browser test reads it: clicked, selected whole (and copied).
            ok = press(window, middle(words, 0)) && key(window, QStringLiteral("ctrl+a"));
            if (ok) {
                const QString shown = shownText(controlAt(window, middle(words, 0)));
                ok = shown == words.mid(4).join(QLatin1Char(' '));
                if (!ok)
                    std::fprintf(stderr, "web_reference: it shows \"%s\"\n", qPrintable(shown));
            }
        } else if (ok && (command == QLatin1String("shot") || command == QLatin1String("rest") ||
                          command == QLatin1String("look"))) {
            ok = window->grab().save(folder.filePath(argument + QStringLiteral(".png")), "PNG");
        } else if (command == QLatin1String("ends")) {
            ok = session.ended();
        } else if (ok) {
            std::fprintf(stderr, "web_reference: %s:%d: no such step \"%s\"\n", argv[1], number,
                         qPrintable(command));
            return 1;
        }
        if (!ok) {
            std::fprintf(stderr, "web_reference: %s:%d: \"%s\" did not go as written (on top: \"%s\")\n",
                         argv[1], number, qPrintable(trimmed), qPrintable(caption(current(session))));
            return 1;
        }
    }
    return 0;
}
