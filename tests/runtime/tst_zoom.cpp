// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys: Ctrl with "+" enlarges every window of the program, Ctrl with "-" reduces,
// Ctrl with "0" returns to the design size, through 100, 125, 150, 200, 250 and 300 %. Each
// control stands where its twips say at the new scale (15 twips a pixel at 100 %, 12 at 125 %,
// 10 at 150 %, 7.5 at 200 %, 6 at 250 %, 5 at 300 %, halves rounded up), the fonts grow with it
// (their pixels at 100 % times the step, rounded down, so that no text outgrows its box),
// and every open form follows at once, centred again.
#include "app/main_window.h"
#include "app/splash.h"
#include "calculators/coulomb_calculator.h"
#include "calculators/weight_calculator.h"
#include "explanations/free_fall_explanation.h"
#include "support/session.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <vector>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    test::pressKey(Qt::Key(key), modifiers);
}

void pressTimes(int times, int key) {
    for (int i = 0; i < times; ++i)
        press(key);
}

QSize clientSize(const rt::Form& form) {
    return form.window()->findChild<QWidget*>("client")->size();
}

// A picture 1575 twips wide that a timer moves 5 twips to the right at each tick: 105 pixels at
// 100 %, 131.25 to 131 at 125 %, 157.5 to 158 at 150 %, 210 at 200 %, 262.5 to 263 at 250 %,
// 315 at 300 %, whatever the twips of its left edge come to.
class Slide final : public rt::Form {
public:
    Slide() : Form(design()) {}

private:
    static rt::FormDesign design() {
        using namespace rt::design;
        return {.name = "Slide",
                .caption = "Diapositiva",
                .width = 4800,
                .height = 1200,
                .controls = {
                    Image("Image1", 0, 120, 1575, 615),
                    Timer("Timer1", 100).onTimer(&Slide::tick),
                }};
    }
    void tick() { picture.move(picture.left() + 5); }
    rt::Image& picture = image("Image1");
};

// Every geometry that a window takes, as it is told it was moved or resized, in that order.
class Geometries final : public QObject {
public:
    explicit Geometries(QWidget* window) : window_(window) { window->installEventFilter(this); }
    std::vector<QRect> taken;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            taken.push_back(window_->geometry());
        return false;
    }

private:
    QWidget* window_;
};

// The Coulomb calculator above its opener, with the box that a distance of 0 opens; null when
// either is missing.
CoulombCalculator* coulombWithItsBox(test::Session& session) {
    auto* coulomb = session.open<test::Opener<CoulombCalculator>>().press();
    if (!coulomb || !test::type(*coulomb, u"1.ª carga"_s, u"1"_s) ||
        !test::type(*coulomb, u"2.ª carga"_s, u"1"_s) || !test::type(*coulomb, u"Distancia"_s, u"0"_s))
        return nullptr;
    test::pressKey(Qt::Key_Tab); // a distance is refused once the student leaves it
    session.advance(2000);       // the timer's 1500 ms, paced
    return test::messageBoxCount() == 1 ? coulomb : nullptr;
}

// The middle of a box and of its form, a pixel apart at most (odd room left over).
bool centredOn(const QWidget* box, const QWidget* form) {
    const QPoint apart = box->frameGeometry().center() - form->frameGeometry().center();
    if (std::abs(apart.x()) <= 1 && std::abs(apart.y()) <= 1)
        return true;
    qWarning("the box's middle is %d, %d px from its form's", apart.x(), apart.y());
    return false;
}

} // namespace

class Zoom : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // The main window: 3720 x 3855 twips; "Presión" at 120, 120 (1575 x 615) in 9.75 pt, "Salir"
    // at 1080, 3120 (1575 x 615) in 18 pt.
    void eachStepPlacesTheControlsByTheirTwips_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("pressure");
        QTest::addColumn<QRect>("quit");
        QTest::addColumn<int>("pressureFont");
        QTest::addColumn<int>("quitFont");
        QTest::newRow("100 %") << 0 << QSize(248, 257) << QRect(8, 8, 105, 41) << QRect(72, 208, 105, 41)
                               << 13 << 24;
        // 3855 / 12 = 321.25; 1695 / 12 = 141.25, 735 / 12 = 61.25; 9.75 pt is 13 px, 16.25 at 125 %.
        QTest::newRow("125 %") << 1 << QSize(310, 321) << QRect(10, 10, 131, 51) << QRect(90, 260, 131, 51)
                               << 16 << 30;
        // 3855 / 10 = 385.5; 1695 / 10 = 169.5 to 170, 735 / 10 = 73.5 to 74; 13 x 1.5 = 19.5 to 19.
        QTest::newRow("150 %") << 2 << QSize(372, 386) << QRect(12, 12, 158, 62) << QRect(108, 312, 158, 62)
                               << 19 << 36;
        QTest::newRow("200 %") << 3 << QSize(496, 514) << QRect(16, 16, 210, 82) << QRect(144, 416, 210, 82)
                               << 26 << 48;
        // 3855 / 6 = 642.5; 1695 / 6 = 282.5 to 283, 735 / 6 = 122.5 to 123; 13 x 2.5 = 32.5 to 32.
        QTest::newRow("250 %") << 4 << QSize(620, 643) << QRect(20, 20, 263, 103) << QRect(180, 520, 263, 103)
                               << 32 << 60;
        QTest::newRow("300 %") << 5 << QSize(744, 771) << QRect(24, 24, 315, 123) << QRect(216, 624, 315, 123)
                               << 39 << 72;
    }
    void eachStepPlacesTheControlsByTheirTwips() {
        QFETCH(int, presses);
        QFETCH(QSize, window);
        QFETCH(QRect, pressure);
        QFETCH(QRect, quit);
        QFETCH(int, pressureFont);
        QFETCH(int, quitFont);
        auto& main = session->open<MainWindow>();
        pressTimes(presses, Qt::Key_Plus);
        QCOMPARE(main.window()->size(), window);
        QCOMPARE(clientSize(main), window);
        QWidget* presion = test::findByName(main, u"Presión"_s);
        QWidget* salir = test::findByName(main, u"Salir"_s);
        QVERIFY(presion && salir);
        QCOMPARE(presion->geometry(), pressure);
        QCOMPARE(salir->geometry(), quit);
        QCOMPARE(presion->font().pixelSize(), pressureFont);
        QCOMPARE(salir->font().pixelSize(), quitFont);
        QVERIFY(test::centred(main.window()));
        // The same form opened at this zoom is built at it.
        QVERIFY(test::click(main, u"Peso"_s));
        session->settle();
        QVERIFY(session->top<WeightCalculator>());
        QVERIFY(test::click(*session->top(), u"Volver"_s));
        session->settle();
        // and Ctrl+0 brings back the design size from any step
        press(Qt::Key_0);
        QCOMPARE(main.window()->size(), QSize(248, 257));
        QCOMPARE(presion->geometry(), QRect(8, 8, 105, 41));
        QCOMPARE(salir->font().pixelSize(), 24);
        QVERIFY(test::centred(main.window()));
    }

    // The splash has no title bar: the runtime draws its 3-pixel edge, which grows with the zoom
    // (3.75 to 4 at 125 %, 4.5 to 5 at 150 %) around a client area of 7035 x 2685 twips.
    void theSplashAndItsEdgeFollow_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("edge");
        QTest::addColumn<QSize>("client");
        QTest::newRow("100 %") << 0 << 3 << QSize(469, 179);
        QTest::newRow("125 %") << 1 << 4 << QSize(586, 224);
        QTest::newRow("150 %") << 2 << 5 << QSize(704, 269);
        QTest::newRow("200 %") << 3 << 6 << QSize(938, 358);
        QTest::newRow("250 %") << 4 << 8 << QSize(1173, 448);
        QTest::newRow("300 %") << 5 << 9 << QSize(1407, 537);
    }
    void theSplashAndItsEdgeFollow() {
        QFETCH(int, presses);
        QFETCH(int, edge);
        QFETCH(QSize, client);
        auto& splash = session->start<Splash>();
        pressTimes(presses, Qt::Key_Plus);
        QCOMPARE(splash.window()->findChild<QWidget*>("client")->geometry(),
                 QRect(QPoint(edge, edge), client));
        QCOMPARE(splash.window()->size(), client + QSize(2 * edge, 2 * edge));
        QVERIFY(test::centred(splash.window()));
        // The main window that follows opens at the splash's zoom.
        session->advance(4015); // 4000 ms paced to the 55 ms ticks
        QCOMPARE(session->top()->name(), u"Form1"_s);
        const QSize main[] = {{248, 257}, {310, 321}, {372, 386}, {496, 514}, {620, 643}, {744, 771}};
        QCOMPARE(session->top()->window()->size(), main[presses]);
        QVERIFY(test::centred(session->top()->window()));
    }

    void theStepsStopAtTheirEnds() {
        auto& main = session->open<MainWindow>();
        press(Qt::Key_Minus);
        QCOMPARE(main.window()->size(), QSize(248, 257));
        pressTimes(5, Qt::Key_Plus);
        QCOMPARE(main.window()->size(), QSize(744, 771));
        pressTimes(3, Qt::Key_Plus);
        QCOMPARE(main.window()->size(), QSize(744, 771));
        press(Qt::Key_Minus);
        QCOMPARE(main.window()->size(), QSize(620, 643));
        pressTimes(6, Qt::Key_Minus);
        QCOMPARE(main.window()->size(), QSize(248, 257));
    }

    // Which keys zoom, pressed on the main window at 150 % (372 x 386).
    void theKeysOfEveryKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QSize>("window");
        const int ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier, shift = Qt::ShiftModifier,
                  alt = Qt::AltModifier;
        const QSize larger(496, 514), smaller(310, 321), design(248, 257), same(372, 386);
        QTest::newRow("Ctrl and +") << int(Qt::Key_Plus) << ctrl << larger;
        QTest::newRow("Ctrl, Shift and + (where + is Shift and =)")
            << int(Qt::Key_Plus) << (ctrl | shift) << larger;
        QTest::newRow("Ctrl and =") << int(Qt::Key_Equal) << ctrl << larger;
        QTest::newRow("Ctrl and the keypad's +") << int(Qt::Key_Plus) << (ctrl | keypad) << larger;
        QTest::newRow("Ctrl and -") << int(Qt::Key_Minus) << ctrl << smaller;
        QTest::newRow("Ctrl and the keypad's -") << int(Qt::Key_Minus) << (ctrl | keypad) << smaller;
        QTest::newRow("Ctrl and 0") << int(Qt::Key_0) << ctrl << design;
        QTest::newRow("Ctrl and the keypad's 0") << int(Qt::Key_0) << (ctrl | keypad) << design;
        QTest::newRow("Ctrl and the keypad's 0 without Num Lock")
            << int(Qt::Key_Insert) << (ctrl | keypad) << design;
        QTest::newRow("+ alone") << int(Qt::Key_Plus) << 0 << same;
        QTest::newRow("Alt and 0") << int(Qt::Key_0) << alt << same;
        QTest::newRow("Ctrl, Alt and + (AltGr and + on Windows)")
            << int(Qt::Key_Plus) << (ctrl | alt) << same;
        QTest::newRow("Ctrl and Insert (copy)") << int(Qt::Key_Insert) << ctrl << same;
        QTest::newRow("Ctrl and 1") << int(Qt::Key_1) << ctrl << same;
    }
    void theKeysOfEveryKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QSize, window);
        auto& main = session->open<MainWindow>();
        pressTimes(2, Qt::Key_Plus);
        QCOMPARE(main.window()->size(), QSize(372, 386));
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(main.window()->size(), window);
    }

    // In a field the zoom keys type nothing, and "+", "-" and "0" alone type as ever.
    void aFieldKeepsItsTextThroughTheZoom() {
        auto* weight = session->open<test::Opener<WeightCalculator>>().press();
        QVERIFY(weight);
        QVERIFY(test::type(*weight, u"Masa"_s, u"2"_s));
        auto* field = qobject_cast<QLineEdit*>(test::findByName(*weight, u"Masa"_s));
        QVERIFY(field && field->hasFocus());
        press(Qt::Key_Plus);
        press(Qt::Key_Minus);
        press(Qt::Key_Plus);
        press(Qt::Key_0);
        press(Qt::Key_Plus);
        QCOMPARE(field->text(), u"2"_s);
        QTest::keyClicks(field, u"0+-"_s);
        QCOMPARE(field->text(), u"20+-"_s);
        // Form3 is 4305 x 2340 twips, 430.5 to 431 x 234 pixels at 150 %
        press(Qt::Key_Plus);
        QCOMPARE(weight->window()->size(), QSize(431, 234));
    }

    // The falling ball of the free-fall explanation, 480 x 480 twips, is drawn afresh at each
    // step: a cyan ball as large as its place, filling its middle and leaving its corners.
    void theFallingBallIsDrawnAtEachStep_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("side");
        QTest::newRow("100 %") << 0 << 32;
        QTest::newRow("125 %") << 1 << 40;
        QTest::newRow("150 %") << 2 << 48;
        QTest::newRow("200 %") << 3 << 64;
        QTest::newRow("250 %") << 4 << 80;
        QTest::newRow("300 %") << 5 << 96;
    }
    void theFallingBallIsDrawnAtEachStep() {
        QFETCH(int, presses);
        QFETCH(int, side);
        auto& fall = session->open<FreeFallExplanation>();
        pressTimes(presses, Qt::Key_Plus);
        QWidget* ball = fall.image("Image1").widget();
        QCOMPARE(ball->size(), QSize(side, side));
        const QImage image = ball->grab().toImage();
        const QRgb corner = image.pixel(0, 0);
        QCOMPARE(image.pixel(side - 1, side - 1), corner);
        // Cyan: much more green and blue than red, left and right of the middle, above and below.
        for (const QPoint at : {QPoint(side * 3 / 10, side * 7 / 10), QPoint(side * 7 / 10, side * 3 / 10),
                                QPoint(side * 7 / 10, side * 7 / 10), QPoint(side * 3 / 10, side * 4 / 10)}) {
            const QColor c = image.pixelColor(at);
            QVERIFY2(c.green() > c.red() + 80 && c.blue() > c.red() + 80,
                     qPrintable(QStringLiteral("%1, %2: %3").arg(at.x()).arg(at.y()).arg(c.name())));
            QVERIFY(image.pixel(at) != corner);
        }
        // Round: the middle of each edge is the ball's rim or what lies behind it, not its body.
        const QColor top = image.pixelColor(1, side / 2);
        QVERIFY(!(top.green() > top.red() + 80 && top.blue() > top.red() + 80 && top.lightness() > 120));
    }

    // Three forms, one above the other: the zoom pressed on the newest sizes them all and centres
    // each of them again.
    void everyOpenFormFollows() {
        auto& main = session->open<MainWindow>();
        QVERIFY(test::click(main, u"Peso"_s));
        session->settle();
        auto* weight = session->top<WeightCalculator>();
        QVERIFY(weight);
        QVERIFY(test::click(*weight, u"Explicación del peso"_s));
        session->settle();
        rt::Form* explanation = session->top();
        QCOMPARE(explanation->name(), u"Form11"_s);
        pressTimes(2, Qt::Key_Plus);
        // 150 %: Form1 3720 x 3855, Form3 4305 x 2340 (430.5 to 431), Form11 4560 x 3105 (310.5 to 311)
        QCOMPARE(main.window()->size(), QSize(372, 386));
        QCOMPARE(weight->window()->size(), QSize(431, 234));
        QCOMPARE(explanation->window()->size(), QSize(456, 311));
        for (const rt::Form* form :
             {static_cast<const rt::Form*>(&main), static_cast<const rt::Form*>(weight),
              static_cast<const rt::Form*>(explanation)})
            QVERIFY(test::centred(form->window()));
        // Form11's line from 120, 1560 to 1560, 1560 and its picture at 2160, 1560 (1620 x 525)
        QCOMPARE(explanation->image("Image2").widget()->geometry(), QRect(216, 156, 162, 53));
        // A self-sizing label covers its caption in the larger font: 9.75 pt, 13 px at 100 %, 19.5
        // to 19 at 150 %.
        auto* label = static_cast<QLabel*>(explanation->label("Label4").widget());
        QCOMPARE(label->font().pixelSize(), 19);
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
        // Back down by the keys of the form beneath, once the newest is gone.
        QVERIFY(test::click(*explanation, u"Volver"_s));
        session->settle();
        press(Qt::Key_0);
        QCOMPARE(main.window()->size(), QSize(248, 257));
        QCOMPARE(weight->window()->size(), QSize(287, 156));
        QVERIFY(test::centred(weight->window()));
    }

    // A message box follows the zoom too: its text in the larger font, its box on the screen.
    void anOpenMessageBoxFollows() {
        auto* coulomb = coulombWithItsBox(*session);
        QVERIFY(coulomb);
        QWidget* box = rt::Runtime::instance().messageBoxes().back();
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(text);
        QCOMPARE(text->font().pixelSize(), 11); // 8.25 pt
        const QSize before = box->size();
        pressTimes(3, Qt::Key_Plus);
        QCOMPARE(text->font().pixelSize(), 22);
        QVERIFY(box->width() > before.width() && box->height() > before.height());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(box->frameGeometry()));
        QCOMPARE(coulomb->window()->size(), QSize(790, 426)); // Form4, 5925 x 3195 twips
        QVERIFY(test::answerMessageBox());
        QCOMPARE(test::messageBoxCount(), 0);
    }

    // The box stays in the middle of its form at every step, up and down.
    void aMessageBoxStaysCentredOnItsForm() {
        auto* coulomb = coulombWithItsBox(*session);
        QVERIFY(coulomb);
        const QWidget* box = rt::Runtime::instance().messageBoxes().back();
        QVERIFY(centredOn(box, coulomb->window()));
        for (const int key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus,
                              Qt::Key_Minus, Qt::Key_Minus, Qt::Key_0}) {
            press(key);
            session->settle();
            QVERIFY(centredOn(box, coulomb->window()));
        }
        QVERIFY(test::answerMessageBox());
    }

    // A step moves and resizes a window in one change: never at its new size in its old place.
    void aStepChangesSizeAndPlaceAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("larger") << int(Qt::Key_Plus);
        QTest::newRow("smaller") << int(Qt::Key_Minus);
    }
    void aStepChangesSizeAndPlaceAtOnce() {
        QFETCH(int, key);
        auto& main = session->open<MainWindow>();
        press(Qt::Key_Plus);
        QWidget* window = main.window();
        const QRect before = window->geometry();
        const Geometries geometries(window);
        press(key);
        session->settle();
        const QRect after = window->geometry();
        QVERIFY(after.size() != before.size() && after.topLeft() != before.topLeft());
        for (const QRect& taken : geometries.taken)
            QVERIFY2(taken == before || taken == after, qPrintable(u"%1, %2 %3 x %4"_s.arg(taken.x())
                                                                       .arg(taken.y())
                                                                       .arg(taken.width())
                                                                       .arg(taken.height())));
    }

    // A moving picture keeps its width as it moves, at every step.
    void aMovingPictureKeepsItsWidth_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("width");
        QTest::newRow("100 %") << 0 << 105;
        QTest::newRow("125 %") << 1 << 131;
        QTest::newRow("150 %") << 2 << 158;
        QTest::newRow("200 %") << 3 << 210;
        QTest::newRow("250 %") << 4 << 263;
        QTest::newRow("300 %") << 5 << 315;
    }
    void aMovingPictureKeepsItsWidth() {
        QFETCH(int, presses);
        QFETCH(int, width);
        auto& slide = session->open<Slide>();
        pressTimes(presses, Qt::Key_Plus);
        const QWidget* picture = slide.image("Image1").widget();
        int left = picture->x();
        for (int tick = 0; tick < 30; ++tick) {
            session->advance(100);
            QCOMPARE(picture->width(), width);
            QVERIFY(picture->x() >= left);
            left = picture->x();
        }
        QVERIFY(left > 0);
    }
};

QTEST_MAIN(Zoom)
#include "tst_zoom.moc"
