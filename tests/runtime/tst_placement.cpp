// SPDX-License-Identifier: GPL-3.0-or-later
// Where the forms stand on a small screen, 1024 x 768 pixels at Qt's scale factor 1, 2 or 3 (as
// the suite runs this test): each centred on the screen's available area, and a form larger than
// the area with its title bar and its left edge on the screen, at every zoom step.
#include "support/every_form.h"
#include "support/session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

void zoomIn(int presses) {
    for (int i = 0; i < presses; ++i)
        test::pressKey(Qt::Key_Plus, Qt::ControlModifier);
}

// Across or down: the margins on both sides equal, or the far one a pixel wider, where the window
// fits; where it does not, its near edge on the area's.
bool placedAlong(int nearMargin, int farMargin, const char* along, const QString& form) {
    const bool fits = nearMargin + farMargin >= 0;
    const int difference = nearMargin - farMargin;
    if (fits ? (difference == 0 || difference == -1) : nearMargin == 0)
        return true;
    qWarning("%s: margins %s %d and %d px", qPrintable(form), along, nearMargin, farMargin);
    return false;
}

bool placed(const QWidget* window) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    return placedAlong(frame.left() - area.left(), area.right() - frame.right(), "left and right",
                       window->objectName()) &&
           placedAlong(frame.top() - area.top(), area.bottom() - frame.bottom(), "above and below",
                       window->objectName());
}

int scaleFactor() {
    return int(QGuiApplication::primaryScreen()->devicePixelRatio());
}

} // namespace

class Placement : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void theScreenIsTheSmallOne() {
        // 1024 x 768 pixels: 512 x 384 at a scale of 2, 341 x 256 at 3
        const QSize logical[] = {{1024, 768}, {512, 384}, {341, 256}};
        QVERIFY(scaleFactor() >= 1 && scaleFactor() <= 3);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(),
                 QRect(QPoint(0, 0), logical[scaleFactor() - 1]));
    }

    void everyFormAtEveryStep_data() {
        QTest::addColumn<int>("form");
        for (size_t i = 0; i < test::everyForm().size(); ++i)
            QTest::newRow(test::everyForm()[i].first) << int(i);
    }
    // The form and the one beneath it, as it opens and after each step up to 300 %.
    void everyFormAtEveryStep() {
        QFETCH(int, form);
        const rt::Form& shown = test::everyForm()[size_t(form)].second(*session);
        QVERIFY(placed(shown.window()));
        for (const char* step : {"125 %", "150 %", "200 %", "250 %", "300 %"}) {
            zoomIn(1);
            for (const rt::Form* loaded : session->runtime().forms())
                QVERIFY2(placed(loaded->window()), step);
        }
    }

    // Worked out by hand: the offscreen platform frames a window with 2 of the screen's pixels on
    // every side, 1 logical pixel at a scale of 2 or 3 (the splash has no frame). The main
    // window's client area is 3720 x 3855 twips, Conversiones' 5790 x 2790: 248 x 257 and
    // 386 x 186 pixels at 100 %.
    void theFramesLeftTopCorner_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QPoint>("corner");
        const auto row = [](int scale, const char* name, int presses, QPoint corner) {
            if (scale != scaleFactor())
                return;
            for (size_t i = 0; i < test::everyForm().size(); ++i)
                if (QByteArray(test::everyForm()[i].first) == name)
                    QTest::addRow("%s, %d presses", name, presses) << int(i) << presses << corner;
        };
        // 1024 x 768: at 300 % the main window's frame is 748 x 775, taller than the screen.
        row(1, "Form1", 0, {(1024 - 252) / 2, (768 - 261) / 2});
        row(1, "Form1", 5, {(1024 - 748) / 2, 0});
        // Conversiones at 300 %: 1158 x 558, a frame of 1162 x 562.
        row(1, "Form5", 5, {0, (768 - 562) / 2});
        // 512 x 384: the main window fits at 100 % (a frame of 250 x 259), not at 200 % (498 x 516).
        row(2, "Form1", 0, {(512 - 250) / 2, (384 - 259) / 2});
        row(2, "Form1", 3, {(512 - 498) / 2, 0});
        // 341 x 256: the main window's title bar (a frame of 250 x 259), and Conversiones' left edge
        // (388 x 188), on the screen.
        row(3, "Form1", 0, {(341 - 250) / 2, 0});
        row(3, "Form5", 0, {0, (256 - 188) / 2});
        row(3, "Form23", 0, {0, (256 - 185) / 2}); // no frame, its own edge: 469 + 6 by 179 + 6
    }
    void theFramesLeftTopCorner() {
        QFETCH(int, form);
        QFETCH(int, presses);
        QFETCH(QPoint, corner);
        const rt::Form& shown = test::everyForm()[size_t(form)].second(*session);
        zoomIn(presses);
        QCOMPARE(shown.window()->frameGeometry().topLeft(), corner);
    }
};

QTEST_MAIN(Placement)
#include "tst_placement.moc"
