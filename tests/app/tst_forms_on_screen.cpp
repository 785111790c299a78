// SPDX-License-Identifier: GPL-3.0-or-later
// Every form as it shows on the screen, in the faces the program finds, at every zoom step: each
// caption, button, check box, frame title and field text fits whole in its control (no character
// cut off at the side, no line lost below the box). On Windows each window also has the frame its design asks
// for: a fixed border has no sizing edge (WS_THICKFRAME) and its edges and corners do not answer
// as places to drag; only the design's title-bar buttons are there.
//
// KINETRA_SHOTS=folder saves a picture of every form there (scripts/windows screenshots).
#include "calculators/motion_calculator.h"
#include "support/every_form.h"
#include "support/session.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace kinetra;
using test::everyForm;

namespace {

// A caption as it is drawn: "&" marks the access key, "&&" is a "&".
QString shown(QString caption) {
    caption.replace(QLatin1String("&&"), QString(QChar(1)));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(1), QLatin1Char('&'));
}

// How far the ink of a line of text reaches: its advance, less the room its last character
// leaves on its right (a bearing below zero reaches past the advance). Ink that goes less than
// a pixel and a half past a box is the smoothed fringe of the last stroke, not a lost part of a
// character.
qreal inkWidth(const QFont& font, const QString& line) {
    const QFontMetricsF metrics(font);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return 0;
    return metrics.horizontalAdvance(line.left(line.lastIndexOf(trimmed.back()) + 1)) -
           metrics.rightBearing(trimmed.back());
}
bool inkFits(qreal ink, int room) {
    return ink < room + 1.5;
}

QString describe(const QWidget* w, const QString& text, const QString& what) {
    return QStringLiteral("%1 \"%2\" in %3 %4")
        .arg(w->objectName(), text, QFontInfo(w->font()).family(), what);
}

// A text of one line fits when its ink stays inside the room and its baseline within it.
QString overflowOfLine(const QWidget* w, const QString& text, QRect room) {
    const QFontMetrics metrics(w->font());
    const qreal ink = inkWidth(w->font(), text);
    if (text.isEmpty() || (inkFits(ink, room.width()) && metrics.ascent() <= room.height()))
        return {};
    return describe(w, text,
                    QStringLiteral("reaches %1 of %2 pixels across, %3 of %4 down")
                        .arg(ink, 0, 'f', 1)
                        .arg(room.width())
                        .arg(metrics.ascent())
                        .arg(room.height()));
}

// A label's caption as the label lays it out, wrapped at word boundaries where the label wraps:
// it fits when no line's ink goes past the box's side (a word longer than the width) and every
// line's baseline is inside the box (no line lost below it).
QString overflowOfLabel(const QLabel* label) {
    const QString text = label->text();
    const QRect room = label->contentsRect();
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(label->font());
    QString shownText = text;
    if (label->buddy() && text.contains(QLatin1Char('&')))
        shownText = shown(text);
    QTextLayout layout(shownText, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    QStringList faults;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, y));
        const QString part = shownText.mid(line.textStart(), line.textLength());
        const qreal ink = inkWidth(label->font(), part);
        if (!inkFits(ink, room.width()))
            faults << QStringLiteral("\"%1\" reaches %2 of %3 pixels across")
                          .arg(part)
                          .arg(ink, 0, 'f', 1)
                          .arg(room.width());
        if (y + line.ascent() > room.height())
            faults << QStringLiteral("\"%1\" stands below the box's %2 pixels").arg(part).arg(room.height());
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return faults.isEmpty() ? QString() : describe(label, text, faults.join(QStringLiteral(", ")));
}

// What of a control's text does not fit in the room its control gives it, or nothing.
QString overflow(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return overflowOfLabel(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        // Beside a check box's square, or inside a button's bevel.
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = button->text();
        const auto room =
            qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
        return overflowOfLine(w, shown(button->text()), w->style()->subElementRect(room, &option, w));
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        // The title stands on the frame's edge, 8 pixels in from either side.
        return overflowOfLine(w, frame->title(), QRect(8, 0, w->width() - 16, w->height()));
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
        // Inside the field's frame and the two pixels it keeps on each side of its text.
        const int edge = field->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return overflowOfLine(w, field->text(), w->rect().adjusted(edge + 2, edge, -edge - 2, -edge));
    }
    return {};
}

// Every shown control of the window whose text does not fit.
QStringList overflows(const QWidget* window) {
    QStringList found;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window))
            if (const QString what = overflow(w); !what.isEmpty())
                found << what;
    return found;
}

void saveShot(const rt::Form& form, const QString& suffix = QString()) {
    const QString folder = qEnvironmentVariable("KINETRA_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(form.window()->grab().save(QDir(folder).filePath(form.name() + suffix + QStringLiteral(".png"))));
}

// A form for the check itself: boxes that hold their texts and boxes too small for them.
class Boxes final : public rt::Form {
public:
    Boxes() : Form(design()) {}
    static rt::FormDesign design() {
        using namespace rt::design;
        return {.name = "Boxes",
                .caption = "Cajas",
                .width = 6000,
                .height = 3000,
                .controls = {
                    Label("Label1", 120, 120, 1500, 240, "Velocidad"),
                    Label("Label2", 120, 480, 600, 240, "Velocidad"),
                    Label("Label3", 120, 840, 1500, 240, "Velocidad inicial del cuerpo"),
                    Label("Label4", 120, 1200, 1500, 600, "Velocidad inicial del cuerpo"),
                    CommandButton("Command1", 1800, 120, 1200, 495, "&Volver"),
                    CommandButton("Command2", 1800, 720, 300, 495, "Convertir"),
                    CheckBox("Check1", 3240, 120, 2400, 255, "Sin velocidad inicial"),
                    CheckBox("Check2", 3240, 480, 900, 255, "Sin velocidad inicial"),
                }};
    }
};

} // namespace

class FormsOnScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    // Windows has the design's face: the Wine route puts it in the prefix.
    void theDesignFaceIsThereOnWindows() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("the windows platform finds the system's faces; offscreen only the folder it is given");
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")));
    }

    // Run at a DPI of the system's (KINETRA_DPI, which wine/on_screen sets), the program is
    // scaled by it: 120 DPI is 125 %.
    void theScreenIsAtTheDpiAsked() {
        const int dpi = qEnvironmentVariableIntValue("KINETRA_DPI");
        if (dpi == 0)
            QSKIP("no DPI asked");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), dpi / 96.0);
    }

    void everyTextFits_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("presses");
        for (size_t i = 0; i < everyForm().size(); ++i) {
            int presses = 0;
            for (const char* step : {"100 %", "125 %", "150 %", "200 %", "250 %", "300 %"})
                QTest::addRow("%s at %s", everyForm()[i].first, step) << int(i) << presses++;
        }
    }
    // At each step the form is shown at (the largest that fits the screen, up to the one pressed).
    void everyTextFits() {
        QFETCH(int, form);
        QFETCH(int, presses);
        rt::Form& shownForm = everyForm()[size_t(form)].second(*session);
        for (int i = 0; i < presses; ++i)
            test::pressKey(Qt::Key_Plus, Qt::ControlModifier);
        saveShot(shownForm, presses ? QStringLiteral("-%1").arg(shownForm.zoom()) : QString());
        const QStringList found = overflows(shownForm.window());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // The check sees a word cut at the side and a line below the box, and lets a text that
    // fits alone (13-pixel Liberation Sans: "Velocidad" is some 60 pixels wide).
    void theCheckSeesACutText_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("fits");
        QTest::newRow("label wide enough") << "Label1" << true;
        QTest::newRow("word wider than its label") << "Label2" << false;
        QTest::newRow("second line below a one-line label") << "Label3" << false;
        QTest::newRow("label tall enough for two lines") << "Label4" << true;
        QTest::newRow("button wide enough") << "Command1" << true;
        QTest::newRow("button too narrow") << "Command2" << false;
        QTest::newRow("check box wide enough") << "Check1" << true;
        QTest::newRow("check box too narrow") << "Check2" << false;
    }
    void theCheckSeesACutText() {
        QFETCH(QString, control);
        QFETCH(bool, fits);
        auto& form = session->open<Boxes>();
        const QString found = overflow(form.control(control)->widget());
        QVERIFY2(found.isEmpty() == fits, qPrintable(found));
    }

    // The results written into fields fit too: the motion's equation, of the worked example.
    void theEquationFits() {
        MotionCalculator* calculator = session->open<test::Opener<MotionCalculator>>().press();
        QVERIFY(calculator);
        const rt::Form& form = *calculator;
        QVERIFY(test::type(form, QStringLiteral("Velocidad inicial"), QStringLiteral("3")));
        QVERIFY(test::type(form, QStringLiteral("Abscisa inicial"), QStringLiteral("5")));
        QVERIFY(test::type(form, QStringLiteral("Aceleración"), QStringLiteral("9,8")));
        QVERIFY(test::type(form, QStringLiteral("Tiempo inicial"), QStringLiteral("1")));
        QVERIFY(test::type(form, QStringLiteral("Tiempo final"), QStringLiteral("3")));
        session->advance(1500);
        QCOMPARE(form.textBox(QStringLiteral("Text12")).text(),
                 QStringLiteral("5 + 3 .( t - 1 )  + 9,8 / 2 .(t- 1 )^2"));
        saveShot(form, QStringLiteral("-equation"));
        const QStringList found = overflows(form.window());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // The window's style bits under Windows, as the designs give the title bar: no form can be
    // resized; the splash has no title bar; the main window has a close box and a minimise
    // button; the heat factors, the velocity example and "Acerca de..." a close box only.
    void framesAreFixed_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("minimiseButton");
        for (size_t i = 0; i < everyForm().size(); ++i) {
            const QByteArray name = everyForm()[i].first;
            const bool closeBox = name == "Form1" || name == "Form7" || name == "Form16" || name == "Form18";
            QTest::newRow(name.constData()) << int(i) << (name != "Form23") << closeBox << (name == "Form1");
        }
    }
    void framesAreFixed() {
#ifdef Q_OS_WIN
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("the style bits belong to the windows platform's windows");
        QFETCH(int, form);
        QFETCH(bool, titleBar);
        QFETCH(bool, closeBox);
        QFETCH(bool, minimiseButton);
        rt::Form& shownForm = everyForm()[size_t(form)].second(*session);
        const auto hwnd = reinterpret_cast<HWND>(shownForm.window()->winId());
        const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        QVERIFY(!(style & WS_THICKFRAME));
        QVERIFY(!(style & WS_MAXIMIZEBOX));
        QCOMPARE((style & WS_CAPTION) == WS_CAPTION, titleBar);
        QCOMPARE(bool(style & WS_SYSMENU), closeBox);
        QCOMPARE(bool(style & WS_MINIMIZEBOX), minimiseButton);
        // Neither an edge nor a corner is a place to drag from.
        RECT r;
        QVERIFY(GetWindowRect(hwnd, &r));
        const LONG middle = (r.top + r.bottom) / 2;
        const POINT points[] = {{r.left, r.top},
                                {r.right - 1, r.top},
                                {r.left, r.bottom - 1},
                                {r.right - 1, r.bottom - 1},
                                {(r.left + r.right) / 2, r.bottom - 1},
                                { r.right - 1,
                                  middle }};
        for (const POINT& p : points) {
            const LRESULT hit = SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
            QVERIFY2(hit < HTLEFT || hit > HTBOTTOMRIGHT,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(hit).arg(p.x).arg(p.y)));
        }
#else
        QSKIP("the style bits are Windows's");
#endif
    }
};

QTEST_MAIN(FormsOnScreen)
#include "tst_forms_on_screen.moc"
