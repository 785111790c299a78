// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs of the motion, opened by "Gráficas" above the accelerated-motion calculator: what
// they draw and say for the student's numbers, the table of values, following the calculator,
// the picture copied, Escape, and the button's place on the calculator.

#include "calculators/motion_calculator.h"
#include "calculators/motion_graphs.h"
#include "runtime/scale.h"
#include "support/session.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The calculator's position tick, 1500 ms paced to whole 55 ms system ticks.
constexpr int positionTick = 1540;

using Opener = test::Opener<MotionCalculator>;

const QString brakingWords =
    "La posición pasa de 0 metros en t igual a 0 a 32 metros en t igual a 8 segundos, con un máximo de 50 "
    "metros en t igual a 5 segundos. La velocidad baja de 20 a menos 12 metros por segundo, se anula en t "
    "igual a 5 segundos y el móvil cambia de sentido. La aceleración es constante, menos 4 metros por "
    "segundo al cuadrado.";

// The table as "t x v" a row, the rows shown only.
QStringList table(const rt::Form& graphs) {
    QStringList rows;
    for (int row = 0; row < MotionGraphs::rows; ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column) {
            const rt::TextBox& cell = graphs.textBox(u"Text%1"_s.arg(3 * row + column + 1));
            if (cell.visible())
                cells << cell.text();
        }
        if (!cells.isEmpty())
            rows << cells.join(' ');
    }
    return rows;
}

QStringList marks(const rt::ChartPanel& panel) {
    QStringList found;
    for (const rt::ChartMark& mark : panel.marks)
        found << u"%1,%2 %3"_s.arg(mark.at.x()).arg(mark.at.y()).arg(mark.text);
    return found;
}

void saveShot(const rt::Form& form, const QString& name) {
    const QString folder = qEnvironmentVariable("KINETRA_SHOTS");
    if (!folder.isEmpty())
        form.window()->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace

class TestMotionGraphsForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    MotionCalculator* calculator = nullptr;

    // The five inputs, typed in the order of the form, and one position tick.
    [[nodiscard]] bool fill(const QString& v0, const QString& x0, const QString& a, const QString& t0,
                            const QString& t) {
        const bool typed =
            test::type(*calculator, "Velocidad inicial", v0) &&
            test::type(*calculator, "Abscisa inicial", x0) && test::type(*calculator, "Aceleración", a) &&
            test::type(*calculator, "Tiempo inicial", t0) && test::type(*calculator, "Tiempo final", t);
        session->advance(positionTick);
        return typed;
    }
    MotionGraphs* openGraphs() {
        if (!test::click(*calculator, "Gráficas"))
            return nullptr;
        test::Session::settle();
        return session->top<MotionGraphs>();
    }

private Q_SLOTS:
    void init() {
        session = std::make_unique<test::Session>();
        calculator = session->open<Opener>().press();
        QVERIFY(calculator);
    }
    void cleanup() {
        calculator = nullptr;
        rt::setChosenZoom(100);
        session.reset();
    }

    // The braking car: x rises to 50 m at 5 s and falls back to 32 m at 8 s, v crosses zero at
    // 5 s, a is -4 throughout; the same in words, and in the table.
    void brakingCar() {
        QVERIFY(fill("20", "0", "-4", "0", "8"));
        session->listen();
        MotionGraphs* graphs = openGraphs();
        QVERIFY(graphs);
        const rt::Chart& chart = graphs->graph("Picture1").chart();
        QCOMPARE(chart.message, QString());
        QCOMPARE(chart.panels.size(), size_t(3));
        QCOMPARE(chart.panels[0].title, u"Posición, x (m)"_s);
        QCOMPARE(chart.panels[1].title, u"Velocidad, v (m/s)"_s);
        QCOMPARE(chart.panels[2].title, u"Aceleración, a (m/s²)"_s);
        QCOMPARE(marks(chart.panels[0]), (QStringList{"8,32 32 m", "5,50 50 m"}));
        QCOMPARE(marks(chart.panels[1]), (QStringList{"8,-12 -12 m/s", "5,0 t = 5 s"}));
        QCOMPARE(marks(chart.panels[2]), (QStringList{"8,-4 -4 m/s²"}));
        for (const QPointF& point : chart.panels[2].curve)
            QCOMPARE(point.y(), -4.0);
        QStringList across;
        for (const rt::ChartTick& tick : chart.panels[0].acrossTicks)
            across << tick.text;
        QCOMPARE(across, (QStringList{"0", "2", "4", "6", "8"}));
        QStringList up;
        for (const rt::ChartTick& tick : chart.panels[2].upTicks)
            up << tick.text;
        QCOMPARE(up, (QStringList{"-5", "-4", "-3", "-2", "-1", "0"}));
        QCOMPARE(table(*graphs), (QStringList{"0 0 20", "2 32 12", "4 48 4", "6 48 -4", "8 32 -12"}));

        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(graphs->graph("Picture1").widget());
        QCOMPARE(picture->text(QAccessible::Name), QString("Gráficas del movimiento"));
        QCOMPARE(picture->text(QAccessible::Description), brakingWords);
        session->advance(1100);
        QCOMPARE(session->takeAnnouncements(), QStringList{brakingWords});
        // A table cell, read as a screen reader reads it.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(graphs->textBox("Text5").widget());
        QCOMPARE(cell->text(QAccessible::Name), QString("Posición en el instante 2, en metros"));
        QCOMPARE(cell->text(QAccessible::Value), QString("32"));
        saveShot(*graphs, "motion_graphs");
    }

    // What the drawing shows on the pixels: the navy curve and the red marks, at 100 % and 200 %.
    void drawnAtTheZoom_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }
    void drawnAtTheZoom() {
        QFETCH(int, zoom);
        QVERIFY(fill("20", "0", "-4", "0", "8"));
        rt::setChosenZoom(zoom);
        test::Session::settle();
        MotionGraphs* graphs = openGraphs();
        QVERIFY(graphs);
        QWidget* view = graphs->graph("Picture1").widget();
        QCOMPARE(view->size(), QSize(6240, 5640) * zoom / 100 / 15);
        const QImage image = view->grab().toImage();
        int navy = 0, red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                navy += pixel == qRgb(0, 0, 0x80);
                red += pixel == qRgb(0xFF, 0, 0);
            }
        // Curves two pixels wide at 100 %, four at 200 %; five marked points.
        QVERIFY2(navy > 300 * zoom / 100, qPrintable(QString::number(navy)));
        QVERIFY2(red > 5 * 10 * zoom * zoom / 10000, qPrintable(QString::number(red)));
        // The velocity's panel, the middle third: black lines across it at its frame's top and
        // bottom and at v = 0, which the curve crosses at 5 s.
        int lines = 0;
        bool inLine = false;
        for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
            int black = 0;
            for (int x = 0; x < image.width(); ++x)
                black += image.pixel(x, y) == qRgb(0, 0, 0);
            const bool across = black > image.width() / 2;
            lines += across && !inLine;
            inLine = across;
        }
        QCOMPARE(lines, 3);
        saveShot(*graphs, u"motion_graphs_%1"_s.arg(zoom));
    }

    // Inputs that give no motion: empty frames, one line saying what is missing, told, and no table.
    void refusals_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("missing");
        QTest::newRow("nothing typed")
            << QStringList{"", "", "", "", ""} << "Faltan los datos del movimiento.";
        QTest::newRow("no final time") << QStringList{"20", "0", "-4", "0", ""} << "Falta el tiempo final.";
        QTest::newRow("letters") << QStringList{"20", "0", "abc", "0", "8"}
                                 << "La aceleración no es un número.";
        QTest::newRow("t before t0") << QStringList{"3", "5", "9,8", "3", "1"}
                                     << "El tiempo final es anterior al inicial.";
        QTest::newRow("beyond the double range")
            << QStringList{"1E+308", "0", "0", "0", "10"}
            << "Los valores son demasiado grandes para dibujar las gráficas.";
    }
    void refusals() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, missing);
        for (int i = 0; i < inputs.size(); ++i)
            if (!inputs[i].isEmpty())
                QVERIFY(test::type(*calculator,
                                   QStringList{"Velocidad inicial", "Abscisa inicial", "Aceleración",
                                               "Tiempo inicial", "Tiempo final"}[i],
                                   inputs[i]));
        session->listen();
        MotionGraphs* graphs = openGraphs();
        QVERIFY(graphs);
        const rt::Chart& chart = graphs->graph("Picture1").chart();
        QCOMPARE(chart.message, missing);
        QCOMPARE(chart.panels.size(), size_t(3));
        for (const rt::ChartPanel& panel : chart.panels) {
            QVERIFY(panel.curve.empty());
            QVERIFY(panel.marks.empty());
            QVERIFY(panel.upTicks.empty());
        }
        QCOMPARE(table(*graphs), QStringList());
        session->advance(1100);
        QCOMPARE(session->takeAnnouncements(), QStringList{missing});
    }

    // The calculator keeps ticking beneath, and the graphs follow its inputs at that pace; what
    // they say is told again only when it changed.
    void followsTheCalculator() {
        QVERIFY(fill("10", "5", "-2", "0", "4"));
        MotionGraphs* graphs = openGraphs();
        QVERIFY(graphs);
        session->listen();
        session->advance(1100);
        QCOMPARE(
            session->takeAnnouncements(),
            QStringList{"La posición pasa de 5 metros en t igual a 0 a 29 metros en t igual a 4 segundos. La "
                        "velocidad baja de 10 a 2 metros por segundo. La aceleración es constante, menos 2 "
                        "metros por segundo al cuadrado."});
        session->advance(3 * positionTick);
        QCOMPARE(session->takeAnnouncements(), QStringList());
        // The final time changes beneath (the graphs' form takes the input meanwhile).
        calculator->textBox("text6").setText("8");
        session->advance(positionTick + 1100);
        QCOMPARE(calculator->textBox("Text7").text(), QString("21"));
        QCOMPARE(table(*graphs), (QStringList{"0 5 10", "2 21 6", "4 29 2", "6 29 -2", "8 21 -6"}));
        const QStringList told = session->takeAnnouncements();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains("con un máximo de 30 metros en t igual a 5 segundos"), qPrintable(told[0]));
    }

    // The button and Ctrl+C put the picture of the graphs on the clipboard, and say so.
    void copiesThePicture_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Ctrl+C") << true;
    }
    void copiesThePicture() {
        QFETCH(bool, byKey);
        QVERIFY(fill("20", "0", "-4", "0", "8"));
        MotionGraphs* graphs = openGraphs();
        QVERIFY(graphs);
        QApplication::clipboard()->clear();
        session->listen();
        if (byKey)
            test::pressKey(Qt::Key_C, Qt::ControlModifier);
        else
            QVERIFY(test::click(*graphs, "Copiar imagen"));
        test::Session::settle();
        const QImage copied = QApplication::clipboard()->image();
        QWidget* view = graphs->graph("Picture1").widget();
        QCOMPARE(copied.size(), view->size() * view->devicePixelRatio());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 view->grab().toImage().convertToFormat(QImage::Format_RGB32));
        session->advance(1100);
        QVERIFY(session->takeAnnouncements().contains("Gráficas copiadas como imagen."));
    }

    // Alt+G opens the graphs from the calculator; Escape goes back to it, as "Volver" does.
    void keys() {
        QTest::keyClick(calculator->window(), Qt::Key_G, Qt::AltModifier);
        test::Session::settle();
        QVERIFY(session->top<MotionGraphs>());
        test::pressKey(Qt::Key_Escape);
        test::Session::settle();
        QCOMPARE(session->top(), calculator);
    }

    // "Gráficas" stands in free room on the calculator: inside the form and over no other control.
    void theButtonsPlace() {
        const rt::FormDesign d = MotionCalculator::design();
        const auto place = [&d](const rt::ControlDesign& c) {
            QRect r(c.left, c.top, c.width, c.height);
            for (const rt::ControlDesign& frame : d.controls)
                if (frame.name == c.container)
                    r.translate(frame.left, frame.top);
            return r;
        };
        const auto button = std::find_if(d.controls.begin(), d.controls.end(),
                                         [](const rt::ControlDesign& c) { return c.name == "Command3"; });
        QVERIFY(button != d.controls.end());
        QCOMPARE(button->caption, QString("&Gráficas"));
        const QRect mine = place(*button);
        QCOMPARE(mine, QRect(2760, 4560, 975, 495));
        QVERIFY(QRect(0, 0, d.width, d.height).contains(mine));
        for (const rt::ControlDesign& c : d.controls)
            if (&c != &*button && c.kind != rt::ControlKind::Timer)
                QVERIFY2(!place(c).adjusted(0, 0, 1, 1).intersects(mine), qPrintable(c.name));
    }
};

QTEST_MAIN(TestMotionGraphsForm)
#include "tst_motion_graphs_form.moc"
