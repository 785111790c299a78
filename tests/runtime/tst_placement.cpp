// SPDX-License-Identifier: GPL-3.0-or-later
// Where the forms stand and at which step, on the screens of a school: 1024 x 768 pixels at Qt's
// scale factor 1, 2 or 3, 1280 x 800 (a projector), 1366 x 768 (a laptop) and 1920 x 1080 (as
// the suite runs this test). At every zoom step every window stands wholly inside the screen's
// available area, centred, at the step chosen or, where that is too large for it, at the largest
// step at which it fits (never below the design size); a form too large even at the design size
// keeps its title bar and its left edge on the screen. A screen made smaller or larger while forms
// are open fits and places them again at once.
#include "support/every_form.h"
#include "support/session.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

// Qt's offscreen platform changes its screens on request, through its native interface: the
// interface's first function of its own hands out "setConfiguration" and "configuration", which
// set and give the platform's configuration (the JSON of its configuration file). Qt installs the
// interface's header only with its private headers; it is declared here as far as that call
// needs.
QT_BEGIN_NAMESPACE
class QPlatformNativeInterface : public QObject {
public:
    virtual void* nativeResourceForIntegration(const QByteArray& resource);
};
QT_END_NAMESPACE

namespace {

const int Steps[] = {100, 125, 150, 200, 250, 300};

void zoomIn(int presses) {
    for (int i = 0; i < presses; ++i)
        test::pressKey(Qt::Key_Plus, Qt::ControlModifier);
}

QRect area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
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
    const QRect frame = window->frameGeometry();
    return placedAlong(frame.left() - area().left(), area().right() - frame.right(), "left and right",
                       window->objectName()) &&
           placedAlong(frame.top() - area().top(), area().bottom() - frame.bottom(), "above and below",
                       window->objectName());
}

int scaleFactor() {
    return int(QGuiApplication::primaryScreen()->devicePixelRatio());
}

// Twips at a step in pixels: 15 twips a pixel at 100 %, halves rounded up.
int pixelsAt(int twips, int step) {
    return (twips * step * 2 + 1500) / 3000;
}

// A form's client area at a step, from its design's twips.
QSize clientAt(const rt::Form& form, int step) {
    return {pixelsAt(form.design().width, step), pixelsAt(form.design().height, step)};
}

// The step at which a form is shown when the user has chosen `chosen`: the largest up to it at
// which its frame fits the area, else 100 %. The frame is the window's, as the window system
// draws it around the client area; the splash, without a title bar, draws an edge of its own,
// 3 pixels at the design size.
int stepFor(const rt::Form& form, int chosen) {
    const QWidget* window = form.window();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const int edge = form.name() == "Form23"_L1 ? 3 : 0;
    int fitting = 100;
    for (const int step : Steps) {
        const QSize outer = clientAt(form, step) + QSize(2, 2) * pixelsAt(edge * 15, step) + frame;
        if (step <= chosen && outer.width() <= area().width() && outer.height() <= area().height())
            fitting = step;
    }
    return fitting;
}

QSize clientSize(const rt::Form& form) {
    return form.window()->findChild<QWidget*>(u"client"_s)->size();
}

// Changes the offscreen screen's size, as when a projector takes another resolution. False
// where the platform offers no such change.
bool resizeScreen(QSize size) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || QGuiApplication::platformName() != "offscreen"_L1)
        return false;
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    const auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    const auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
    if (!set || !get)
        return false;
    QJsonObject configuration = get(native);
    QJsonArray screens = configuration["screens"_L1].toArray();
    if (screens.isEmpty())
        return false;
    QJsonObject screen = screens[0].toObject();
    screen["width"_L1] = size.width();
    screen["height"_L1] = size.height();
    screens[0] = screen;
    configuration["screens"_L1] = screens;
    set(configuration, native);
    test::Session::settle();
    return area().size() == size;
}

} // namespace

class Placement : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    static int formIndex(const char* name) {
        for (size_t i = 0; i < test::everyForm().size(); ++i)
            if (QByteArray(test::everyForm()[i].first) == name)
                return int(i);
        return -1;
    }

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void theScreenIsOneOfTheSchools() {
        // 1024 x 768 pixels: 512 x 384 at a scale of 2, 341 x 256 at 3
        const QSize logical[] = {{1024, 768}, {512, 384}, {341, 256}};
        QVERIFY(scaleFactor() >= 1 && scaleFactor() <= 3);
        const QSize size = area().size();
        QVERIFY2(size == logical[scaleFactor() - 1] ||
                     (scaleFactor() == 1 &&
                      (size == QSize(1280, 800) || size == QSize(1366, 768) || size == QSize(1920, 1080))),
                 qPrintable(u"%1 x %2"_s.arg(size.width()).arg(size.height())));
        QCOMPARE(area().topLeft(), QPoint(0, 0));
    }

    void everyFormAtEveryStep_data() {
        QTest::addColumn<int>("form");
        for (size_t i = 0; i < test::everyForm().size(); ++i)
            QTest::newRow(test::everyForm()[i].first) << int(i);
    }
    // The form and the one beneath it, as it opens and after each step up to 300 %: each at the
    // largest step that fits, up to the one pressed, and wholly on the screen where it fits at all.
    void everyFormAtEveryStep() {
        QFETCH(int, form);
        test::everyForm()[size_t(form)].second(*session);
        for (const int pressed : Steps) {
            if (pressed > 100)
                zoomIn(1);
            for (const rt::Form* loaded : session->runtime().forms()) {
                const QByteArray where =
                    loaded->name().toLatin1() + " at " + QByteArray::number(pressed) + " %";
                QCOMPARE(clientSize(*loaded), clientAt(*loaded, stepFor(*loaded, pressed)));
                QVERIFY2(placed(loaded->window()), where.constData());
                if (stepFor(*loaded, 100) > 100 || pressed == 100)
                    QVERIFY2(area().contains(loaded->window()->frameGeometry()) ||
                                 clientAt(*loaded, 100).width() + 4 > area().width() ||
                                 clientAt(*loaded, 100).height() + 4 > area().height(),
                             where.constData());
            }
        }
    }

    // Worked out by hand: the offscreen platform frames a window with 2 of the screen's pixels on
    // every side, 1 logical pixel at a scale of 2 or 3 (the splash has no frame); at a step twips
    // become pixels by 15 / 1.25 / 1.5 / 2 / 2.5 / 3, halves rounded up. 3 presses are 200 %,
    // 5 presses 300 %.
    void theFrames_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QRect>("frame");
        int rows = 0;
        const auto row = [&rows](QSize screen, int scale, const char* name, int presses, QRect frame) {
            if (scale != scaleFactor() || area().size() != screen)
                return;
            QTest::addRow("%s, %d presses", name, presses) << formIndex(name) << presses << frame;
            ++rows;
        };
        // A frame of this size centred on a screen.
        const auto centred = [](QSize screen, QSize frame) {
            return QRect(QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2),
                         frame);
        };
        const QSize small(1024, 768), projector(1280, 800), laptop(1366, 768), large(1920, 1080);

        // The main window's client area is 3720 x 3855 twips, Conversiones' 5790 x 2790: 248 x 257
        // and 386 x 186 pixels at 100 %.
        // 1024 x 768: at 300 % the main window's frame would be 748 x 775, taller than the
        // screen; it stays at 250 %, 620 x 643 (3855 / 6 = 642.5), a frame of 624 x 647.
        row(small, 1, "Form1", 0, centred(small, {252, 261}));
        row(small, 1, "Form1", 5, centred(small, {624, 647}));
        // Conversiones at 300 % would be 1158 x 558, a frame of 1162 x 562, wider than the
        // screen; at 250 %, 965 x 465, a frame of 969 x 469.
        row(small, 1, "Form5", 5, centred(small, {969, 469}));
        // 512 x 384: the main window fits at 100 % (a frame of 250 x 259), not at 200 % (498 x 516)
        // nor at 150 % (372 x 386 by 3855 / 10 = 385.5, 374 x 388); at 125 % 310 x 321, 312 x 323.
        const QSize half(512, 384), third(341, 256);
        row(half, 2, "Form1", 0, centred(half, {250, 259}));
        row(half, 2, "Form1", 3, centred(half, {312, 323}));
        // 341 x 256: the main window's title bar (a frame of 250 x 259), and Conversiones' left edge
        // (388 x 188), on the screen.
        row(third, 3, "Form1", 0, QRect((341 - 250) / 2, 0, 250, 259));
        row(third, 3, "Form5", 0, QRect(0, (256 - 188) / 2, 388, 188));
        // The splash: no frame, its own edge: 469 + 6 by 179 + 6
        row(third, 3, "Form23", 0, QRect(0, (256 - 185) / 2, 475, 185));

        // The big forms. Client areas in twips: M.R.U.A. (Form8) 7665 x 5160, Calor (Form6)
        // 6975 x 3945, the motion explanation (Form10) 7335 x 6165, the Coulomb visualisation
        // (Form14) 6525 x 3840. Their frames:
        //   150 %: Form8 771 x 520 (7665 / 10 = 766.5 to 767, 516), Form10 738 x 621 (733.5 to
        //          734, 616.5 to 617)
        //   200 %: Form1 500 x 518, Form8 1026 x 692, Form6 934 x 530, Form10 982 x 826,
        //          Form14 874 x 516
        //   250 %: Form1 624 x 647, Form6 1167 x 662 (1162.5, 657.5), Form10 1227 x 1032
        //          (1222.5, 1027.5), Form14 1092 x 644 (1087.5, 640)
        //   300 %: Form1 748 x 775, Form8 1537 x 1036, Form6 1399 x 793, Form10 1471 x 1237,
        //          Form14 1309 x 772
        // Each takes the largest of these that fits the screen, up to the step pressed.
        row(small, 1, "Form1", 3, centred(small, {500, 518}));
        row(small, 1, "Form8", 3, centred(small, {771, 520}));
        row(small, 1, "Form8", 5, centred(small, {771, 520}));
        row(small, 1, "Form6", 5, centred(small, {934, 530}));
        row(small, 1, "Form10", 3, centred(small, {738, 621}));
        row(small, 1, "Form10", 5, centred(small, {738, 621}));
        row(small, 1, "Form14", 5, centred(small, {874, 516}));
        row(projector, 1, "Form1", 3, centred(projector, {500, 518}));
        row(projector, 1, "Form1", 5, centred(projector, {748, 775}));
        row(projector, 1, "Form8", 3, centred(projector, {1026, 692}));
        row(projector, 1, "Form8", 5, centred(projector, {1026, 692}));
        row(projector, 1, "Form6", 3, centred(projector, {934, 530}));
        row(projector, 1, "Form6", 5, centred(projector, {1167, 662}));
        row(projector, 1, "Form10", 3, centred(projector, {738, 621}));
        row(projector, 1, "Form10", 5, centred(projector, {738, 621}));
        row(projector, 1, "Form14", 3, centred(projector, {874, 516}));
        row(projector, 1, "Form14", 5, centred(projector, {1092, 644}));
        row(laptop, 1, "Form1", 5, centred(laptop, {624, 647}));
        row(laptop, 1, "Form8", 5, centred(laptop, {1026, 692}));
        row(laptop, 1, "Form6", 5, centred(laptop, {1167, 662}));
        row(laptop, 1, "Form10", 3, centred(laptop, {738, 621}));
        row(laptop, 1, "Form10", 5, centred(laptop, {738, 621}));
        row(laptop, 1, "Form14", 5, centred(laptop, {1092, 644}));
        row(large, 1, "Form1", 5, centred(large, {748, 775}));
        row(large, 1, "Form8", 3, centred(large, {1026, 692}));
        row(large, 1, "Form8", 5, centred(large, {1537, 1036}));
        row(large, 1, "Form6", 5, centred(large, {1399, 793}));
        row(large, 1, "Form10", 3, centred(large, {982, 826}));
        row(large, 1, "Form10", 5, centred(large, {1227, 1032}));
        row(large, 1, "Form14", 5, centred(large, {1309, 772}));
        if (rows == 0)
            QTest::newRow("none on this screen") << -1 << 0 << QRect();
    }
    void theFrames() {
        QFETCH(int, form);
        QFETCH(int, presses);
        QFETCH(QRect, frame);
        if (form < 0)
            QSKIP("no rows for this screen");
        const rt::Form& shown = test::everyForm()[size_t(form)].second(*session);
        zoomIn(presses);
        QCOMPARE(shown.window()->frameGeometry(), frame);
    }

    // On 1920 x 1080 at 300 %, M.R.U.A. (1537 x 1036 with its frame) above its opener (1815 x 855
    // twips, 367 x 175): the screen lowered to 1280 x 800 puts M.R.U.A. at 200 % (1026 x 692) at
    // once, both centred; back to 1920 x 1080 it has 300 % again.
    void aScreenMadeSmallerRefitsTheOpenForms() {
        if (scaleFactor() != 1 || area().size() != QSize(1920, 1080))
            QSKIP("run on the 1920 x 1080 screen");
        const rt::Form& motion = test::everyForm()[size_t(formIndex("Form8"))].second(*session);
        const rt::Form* opener = motion.opener();
        QVERIFY(opener);
        zoomIn(5);
        QCOMPARE(motion.window()->frameGeometry(), QRect((1920 - 1537) / 2, (1080 - 1036) / 2, 1537, 1036));
        if (!resizeScreen({1280, 800}))
            QSKIP("the platform cannot change its screen");
        QCOMPARE(motion.window()->frameGeometry(), QRect((1280 - 1026) / 2, (800 - 692) / 2, 1026, 692));
        QCOMPARE(opener->window()->frameGeometry(), QRect((1280 - 367) / 2, (800 - 175) / 2, 367, 175));
        QVERIFY(resizeScreen({1920, 1080}));
        QCOMPARE(motion.window()->frameGeometry(), QRect((1920 - 1537) / 2, (1080 - 1036) / 2, 1537, 1036));
        QCOMPARE(opener->window()->frameGeometry(), QRect((1920 - 367) / 2, (1080 - 175) / 2, 367, 175));
    }

    // Where nothing open can grow, Ctrl and "+" does nothing; Ctrl and "-" then makes the window
    // smaller at once. On 1024 x 768 the main window stops at 250 % (620 x 643).
    void aStepThatNothingCanTakeIsNotTaken() {
        if (scaleFactor() != 1 || area().size() != QSize(1024, 768))
            QSKIP("run on the 1024 x 768 screen");
        const rt::Form& main = test::everyForm()[size_t(formIndex("Form1"))].second(*session);
        zoomIn(4);
        QCOMPARE(clientSize(main), QSize(620, 643));
        zoomIn(3);
        QCOMPARE(clientSize(main), QSize(620, 643));
        test::pressKey(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(clientSize(main), QSize(496, 514)); // 200 %
        QVERIFY(placed(main.window()));
    }
};

QTEST_MAIN(Placement)
#include "tst_placement.moc"
