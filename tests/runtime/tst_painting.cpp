// SPDX-License-Identifier: GPL-3.0-or-later
// What reaches the screen: captions and frame titles as the toolkit itself draws them, on the
// first paint and on every later one, after a change of text or state too; lines between their
// end points. The pictures are
// read back from the window's backing store, as a screen shows it.
#include "runtime/controls.h"
#include "support/session.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

const char* const kParagraph =
    "          En una aceleración de frenado, llamada deceleración, la aceleración es negativa, ya "
    "que disminuye en vez de aumentar, y reduce la velocidad del movil en vez de aumentarla.";

class Canvas final : public rt::Form {
public:
    Canvas() : Form(design()) {}

    static rt::FormDesign design() {
        using namespace rt::design;
        return {
            .name = "Canvas",
            .caption = "Lienzo",
            .width = 7200,
            .height = 4800,
            .controls =
                {
                    Frame("Frame1", 120, 120, 6900, 1500, "Esquema de movimiento"),
                    Label("Label1", 240, 1800, 6600, 1200, QString::fromUtf8(kParagraph)).font(Sans, 9.75),
                    Label("Label2", 240, 3120, 2400, 375, "Masa")
                        .font(Serif, 12)
                        .foreColor(qRgb(0, 0, 192))
                        .backColor(qRgb(255, 255, 192)),
                    Label("Label3", 3000, 3120, 1200, 375, "Kg ºC").autoSize(),
                    Label("Label4", 240, 3720, 3000, 375, "sobre el fondo").transparent().font(Sans, 12),
                    // Lines, in twips: 15 a pixel.
                    Line("Line1", 3600, 3600, 4800, 3600),
                    Line("Line2", 6000, 3600, 4800, 4200), // drawn right to left, downwards
                    Line("Line3", 3600, 4500, 6000, 4500).hidden(),
                },
        };
    }
};

// What the window shows of a widget, read from the screen, in device pixels.
QImage onScreen(const QWidget* widget) {
    const QImage window = QGuiApplication::primaryScreen()
                              ->grabWindow(widget->window()->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const qreal dpr = window.devicePixelRatio();
    const QRectF area(widget->mapTo(widget->window(), QPointF()), QSizeF(widget->size()));
    QImage shown = window.copy(QRectF(area.topLeft() * dpr, area.size() * dpr).toRect());
    shown.setDevicePixelRatio(1);
    return shown;
}

// What a plain QLabel with the same text, font, colours and box shows in a window of its own.
QImage plainLabel(const QLabel* like) {
    QLabel plain;
    plain.setWindowFlag(Qt::FramelessWindowHint);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(like->alignment());
    plain.setWordWrap(like->wordWrap());
    plain.setMargin(0);
    plain.setIndent(0);
    plain.setFont(like->font());
    plain.setPalette(like->palette());
    plain.setAutoFillBackground(true);
    plain.setEnabled(like->isEnabled());
    plain.setText(like->text());
    plain.setFixedSize(like->size());
    plain.show();
    test::Session::settle();
    return onScreen(&plain);
}

// A frame's title as QPainter draws the text on the frame's own colour, in device pixels.
QImage plainTitle(const QWidget* frame, const QString& title) {
    const QFontMetrics metrics(frame->font());
    const QSize size(metrics.horizontalAdvance(title), metrics.height());
    const qreal dpr = frame->devicePixelRatioF();
    QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(frame->palette().color(QPalette::Window));
    QPainter p(&image);
    p.setFont(frame->font());
    p.setPen(frame->palette().color(QPalette::WindowText));
    p.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.end();
    image.setDevicePixelRatio(1);
    return image;
}

bool hasInk(const QImage& image, QRgb background) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) != (background | 0xff000000))
                return true;
    return false;
}

} // namespace

class Painting : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() {
        // A paint the toolkit refuses leaves a blank where a caption should be.
        QTest::failOnWarning(QRegularExpression("paint|Paint"));
        QPixmapCache::clear();
        session = std::make_unique<test::Session>();
    }
    void cleanup() { session.reset(); }

    void captionsAreWhatQLabelDraws_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("paragraph") << u"Label1"_s;
        QTest::newRow("colours of its own") << u"Label2"_s;
        QTest::newRow("sized to its text") << u"Label3"_s;
    }
    void captionsAreWhatQLabelDraws() {
        QFETCH(QString, name);
        auto& form = session->open<Canvas>();
        auto* label = static_cast<QLabel*>(form.label(name).widget());
        const QImage first = onScreen(label);
        QVERIFY(hasInk(first, label->palette().color(QPalette::Window).rgb()));
        QCOMPARE(first, plainLabel(label));

        // Painted again, from what was kept of the first paint.
        label->update();
        session->settle();
        QCOMPARE(onScreen(label), first);
    }

    void aChangedCaptionOrStateIsDrawnAfresh() {
        auto& form = session->open<Canvas>();
        auto& control = form.label("Label1");
        auto* label = static_cast<QLabel*>(control.widget());
        const QImage before = onScreen(label);

        control.setCaption("Volumen");
        session->settle();
        QVERIFY(onScreen(label) != before);
        QCOMPARE(onScreen(label), plainLabel(label));

        control.setCaption(QString::fromUtf8(kParagraph));
        control.setEnabled(false);
        session->settle();
        QVERIFY(onScreen(label) != before); // in the disabled colour
        QCOMPARE(onScreen(label), plainLabel(label));

        control.setEnabled(true);
        session->settle();
        QCOMPARE(onScreen(label), before);
    }

    void aSeeThroughCaptionShowsWhatLiesBeneath() {
        auto& form = session->open<Canvas>();
        QWidget* label = form.label("Label4").widget();
        QVERIFY(!label->autoFillBackground());
        QVERIFY(hasInk(onScreen(label), label->palette().color(QPalette::Window).rgb()));
    }

    void aFrameShowsItsTitleOnItsEdge() {
        auto& form = session->open<Canvas>();
        QWidget* frame = form.frame("Frame1").widget();
        const QString title = "Esquema de movimiento";
        const QImage reference = plainTitle(frame, title);
        // The title sits 8 pixels in, across the top edge.
        const int in = qRound(8 * frame->devicePixelRatioF());
        QCOMPARE(onScreen(frame).copy(in, 0, reference.width(), reference.height()), reference);

        frame->update();
        session->settle();
        QCOMPARE(onScreen(frame).copy(in, 0, reference.width(), reference.height()), reference);
    }

    // A line reaches exactly from one end point's pixel to the other's, whichever way it runs.
    void linesJoinTheirEndPoints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("across") << u"Line1"_s << QPoint(240, 240) << QPoint(320, 240);
        QTest::newRow("backwards and down") << u"Line2"_s << QPoint(400, 240) << QPoint(320, 280);
    }
    void linesJoinTheirEndPoints() {
        QFETCH(QString, name);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        auto& form = session->open<Canvas>();
        const QImage shown = onScreen(form.window());
        const QRgb ink = qRgb(0, 0, 0);
        QCOMPARE(shown.pixel(from), ink);
        QCOMPARE(shown.pixel(to), ink);
        const QPoint step((to - from).x() > 0   ? 1
                          : (to - from).x() < 0 ? -1
                                                : 0,
                          (to - from).y() > 0   ? 1
                          : (to - from).y() < 0 ? -1
                                                : 0);
        QVERIFY(shown.pixel(from - step) != ink);
        QVERIFY(shown.pixel(to + step) != ink);
    }

    // At 200 % (7.5 twips a pixel) a line is two pixels wide: from its first end point's two
    // pixels to the last of its second end point's, 3600, 3600 to 4800, 3600 at 480, 480 to 641, 481.
    void aLineAtTheZoomIsAsWideAsTheZoom() {
        auto& form = session->open<Canvas>();
        for (int i = 0; i < 3; ++i)
            test::pressKey(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form.window()->size(), QSize(960, 640));
        const QImage shown = onScreen(form.window());
        const QRgb ink = qRgb(0, 0, 0);
        for (const QPoint inked : {QPoint(480, 480), QPoint(481, 481), QPoint(560, 481), QPoint(641, 481)})
            QCOMPARE(shown.pixel(inked), ink);
        for (const QPoint clear : {QPoint(479, 480), QPoint(642, 480), QPoint(560, 479), QPoint(560, 482)})
            QVERIFY(shown.pixel(clear) != ink);
    }

    void aHiddenLineAppearsWhenShown() {
        auto& form = session->open<Canvas>();
        const QPoint middle(320, 300);
        QVERIFY(onScreen(form.window()).pixel(middle) != qRgb(0, 0, 0));
        form.line("Line3").setVisible(true);
        session->settle();
        QCOMPARE(onScreen(form.window()).pixel(middle), qRgb(0, 0, 0));
        form.line("Line3").setVisible(false);
        session->settle();
        QVERIFY(onScreen(form.window()).pixel(middle) != qRgb(0, 0, 0));
    }
};

QTEST_MAIN(Painting)
#include "tst_painting.moc"
