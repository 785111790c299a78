// SPDX-License-Identifier: GPL-3.0-or-later
// On a dark desktop every form keeps its classic colours: each form is opened under a dark
// palette (and a dark style), rendered, and its texts are measured on the rendered pixels.
#include "reliability/classroom.h"
#include "support/contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <cmath>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// A dark theme as desktops give it: light texts on dark faces and fields.
QPalette darkPalette() {
    QPalette dark;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
        dark.setColor(group, QPalette::WindowText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Base, QColor(35, 35, 35));
        dark.setColor(group, QPalette::AlternateBase, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Text, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Button, QColor(53, 53, 53));
        dark.setColor(group, QPalette::ButtonText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::ToolTipBase, QColor(25, 25, 25));
        dark.setColor(group, QPalette::ToolTipText, QColor(255, 255, 255));
    }
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

// The desktop's own style, dark by its standard palette.
class DarkStyle final : public QProxyStyle {
    Q_OBJECT

public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}
    QPalette standardPalette() const override { return darkPalette(); }
};

using test::read;
using test::rgbText;

constexpr QRgb kFace = 0xc0c0c0, kField = 0xffffff, kBlack = 0x000000;

// The area of a control where its text is drawn, in the window's pixels, and the text; an empty
// text when the control shows none.
struct TextArea {
    QRect area;
    QString text;
};

TextArea textArea(QWidget* w, QWidget* window) {
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    if (auto* label = qobject_cast<QLabel*>(w))
        return {r, label->text()};
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return {r.adjusted(3, 3, -3, -3), edit->text()};
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return {r.adjusted(3, 3, -22, -3), combo->currentText()};
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return {r.adjusted(4, 4, -4, -4), button->text()};
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return {QRect(r.topLeft(), QSize(r.width(), w->fontMetrics().height())), frame->title()};
    return {};
}

// Every visible text of a window keeps 4.5:1 against what is behind it; says which does not.
bool textsReadable(QWidget* window) {
    const QImage image = window->grab().toImage();
    bool all = true;
    int measured = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || qobject_cast<QLineEdit*>(w->parentWidget()))
            continue;
        const TextArea text = textArea(w, window);
        if (text.text.trimmed().isEmpty() || text.area.isEmpty())
            continue;
        ++measured;
        const test::Reading r = read(image, text.area);
        if (r.ratio < 4.5) {
            qWarning("%s %s \"%s\": ink %s on %s, %.2f:1", qPrintable(window->objectName()),
                     qPrintable(w->objectName()), qPrintable(text.text), qPrintable(rgbText(r.ink)),
                     qPrintable(rgbText(r.back)), r.ratio);
            all = false;
        }
    }
    if (measured == 0) {
        qWarning("%s: no text measured", qPrintable(window->objectName()));
        return false;
    }
    return all;
}

// The window's background and its fields' are the classic ones (or the design's own colour).
bool backgroundsClassic(QWidget* window, QRgb designBack) {
    const QImage image = window->grab().toImage();
    bool all = true;
    auto expect = [&](const QString& what, QRgb shown, QRgb wanted) {
        if (shown == wanted)
            return;
        qWarning("%s %s: background %s, not %s", qPrintable(window->objectName()), qPrintable(what),
                 qPrintable(rgbText(shown)), qPrintable(rgbText(wanted)));
        all = false;
    };
    expect(u"window"_s, read(image, image.rect()).back, designBack);
    for (auto* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(window) && !qobject_cast<QComboBox*>(edit->parentWidget()))
            expect(edit->objectName(), read(image, textArea(edit, window).area).back,
                   edit->isEnabled() ? kField : kFace);
    return all;
}

// Types a number into every empty field the user can type into, so that fields show a text too.
bool fillFields(QWidget* window) {
    for (auto* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(window) && edit->isEnabled() && !edit->isReadOnly() && edit->text().isEmpty() &&
            !test::type(edit, u"12"_s))
            return false;
    return true;
}

} // namespace

class DarkDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

    // Opens the form on its way from a fresh start; null when a step is missing.
    rt::Form* openForm(const test::Way& way) {
        if (way.form == "Form23")
            return &session->start<Splash>();
        if (way.form == "Form1")
            return test::startMainWindow(*session);
        if (!test::walkToOpener(*session, way) || !test::press(*session, way.steps.last()))
            return nullptr;
        rt::Form* top = session->top();
        return top && top->name() == way.form ? top : nullptr;
    }

    // The dark theme, as the desktop gives it before the program starts: its style, whose
    // palette is the program's until the program sets its own style.
    void startDark() {
        QApplication::setStyle(new DarkStyle);
        session = std::make_unique<test::Session>();
    }

private Q_SLOTS:
    void initTestCase() { test::quietToolkit(); }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QToolTip::hideText();
        session.reset();
    }

    // The measure itself, on colours worked out by hand.
    void contrastOfColours_data() {
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("back");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << kBlack << kField << 21.0;
        QTest::newRow("black on the face") << kBlack << kFace << 11.54;
        QTest::newRow("white on the face") << kField << kFace << 1.82;
        QTest::newRow("white on navy") << kField << QRgb(0x000080) << 16.01;
        QTest::newRow("splash's olive on the face") << QRgb(0x404000) << kFace << 5.92;
        QTest::newRow("author page's teal on the face") << QRgb(0x004040) << kFace << 6.39;
        QTest::newRow("olive on a dark window") << QRgb(0x404000) << QRgb(0x353535) << 1.14;
    }
    void contrastOfColours() {
        QFETCH(QRgb, text);
        QFETCH(QRgb, back);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(test::contrast(text, back) - ratio) < 0.01,
                 qPrintable(QString::number(test::contrast(text, back))));
    }

    // Every form, opened under a dark theme: its texts readable, its backgrounds the classic ones.
    void everyFormClassic_data() {
        QTest::addColumn<test::Way>("way");
        QList<test::Way> ways;
        for (const FormEntry& entry : allForms()) // the splash and the main window: no way to them
            if (!entry.control)
                ways.append({{}, QString::fromUtf8(entry.name)});
        ways += test::everyWay();
        for (const test::Way& way : ways)
            QTest::newRow(qPrintable(way.form)) << way;
    }
    void everyFormClassic() {
        QFETCH(test::Way, way);
        startDark();
        rt::Form* form = openForm(way);
        QVERIFY(form);
        QWidget* window = form->window();
        QVERIFY(fillFields(window));
        test::Session::settle();
        QVERIFY(textsReadable(window));
        // Only the weight page has a colour of its own, the face's light grey.
        QVERIFY(backgroundsClassic(window, kFace));
    }

    // The design's own text colours, on the pixels: the splash's author in olive and the author
    // page's name in teal, each on the classic face.
    void designColoursReadable_data() {
        QTest::addColumn<test::Way>("way");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRgb>("ink");
        QTest::newRow("splash's author") << test::Way{{}, "Form23"} << u"Label5"_s << QRgb(0x404000);
        QTest::newRow("author page's name")
            << test::Way{{"menu:Autor"}, "Form24"} << u"Label2"_s << QRgb(0x004040);
    }
    void designColoursReadable() {
        QFETCH(test::Way, way);
        QFETCH(QString, label);
        QFETCH(QRgb, ink);
        startDark();
        rt::Form* form = openForm(way);
        QVERIFY(form);
        QWidget* window = form->window();
        auto* shown = window->findChild<QLabel*>(label);
        QVERIFY(shown);
        const test::Reading r = read(window->grab().toImage(), textArea(shown, window).area);
        qInfo("%s: ink %s on %s, %.2f:1", qPrintable(label), qPrintable(rgbText(r.ink)),
              qPrintable(rgbText(r.back)), r.ratio);
        QCOMPARE(rgbText(r.back), rgbText(kFace));
        QCOMPARE(rgbText(r.ink), rgbText(ink));
        QVERIFY(r.ratio >= 4.5);
    }

    // A field that an option fixes shows its value greyed on the face, yet readable at 4.5:1,
    // in the program's own colours whatever the desktop's palette or the field's own colour: the
    // classic grey (128) on the face would be 2.2:1.
    void fixedFieldsReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        for (const bool dark : {false, true}) {
            const char* desktop = dark ? "dark desktop" : "light desktop";
            QTest::addRow("free fall, %s", desktop) << dark << u"Caída libre"_s << u"text4"_s << u"9,8"_s;
            QTest::addRow("no initial velocity, %s", desktop)
                << dark << u"Sin velocidad inicial"_s << u"text2"_s << u"0"_s;
            QTest::addRow("no initial abscissa, %s", desktop)
                << dark << u"Sin abscisa inicial"_s << u"text3"_s << u"0"_s;
            QTest::addRow("no initial time, %s", desktop)
                << dark << u"Sin tiempo inicial"_s << u"text5"_s << u"0"_s;
        }
    }
    void fixedFieldsReadable() {
        QFETCH(bool, dark);
        QFETCH(QString, option);
        QFETCH(QString, field);
        QFETCH(QString, value);
        if (dark) {
            startDark();
        } else {
            QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
            session = std::make_unique<test::Session>();
        }
        test::Way motion;
        for (const test::Way& way : test::everyWay())
            if (way.form == "Form8")
                motion = way;
        rt::Form* form = openForm(motion);
        QVERIFY(form);
        QVERIFY(test::click(*form, option));
        test::Session::settle();
        QWidget* window = form->window();
        auto* edit = window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QCOMPARE(edit->text(), value);
        // Read on the pixels: the face behind the text, and the text's colour against it.
        const QRgb back = read(window->grab().toImage(), textArea(edit, window).area).back;
        QCOMPARE(rgbText(back), rgbText(kFace));
        const QRgb ink = edit->palette().color(QPalette::Text).rgb();
        QVERIFY2(test::contrast(ink, back) >= 4.5,
                 qPrintable(u"%1 on the face, %2:1"_s.arg(rgbText(ink)).arg(test::contrast(ink, back))));
    }

    // A field's own colour (a mark on it) still shows over the classic palette.
    void fieldsOwnColourShows() {
        startDark();
        rt::Form* form = openForm({{"Peso"}, "Form3"});
        QVERIFY(form);
        auto* field = form->window()->findChild<QLineEdit*>("Text1");
        QVERIFY(field);
        QPalette marked = field->palette();
        marked.setColor(QPalette::Base, QColor(255, 200, 200));
        field->setPalette(marked);
        const QImage image = form->window()->grab().toImage();
        QCOMPARE(rgbText(read(image, textArea(field, form->window()).area).back), u"(255,200,200)"_s);
    }

    // The windows the runtime opens beside the forms: a message box, the "?" pop-up menu with its
    // active entry, a tooltip, and a field's selected text.
    void windowsBesideTheForms() {
        startDark();
        rt::Form* main = test::startMainWindow(*session);
        QVERIFY(main);

        QVERIFY(test::click(*main, "Menú de autor, ayuda y acerca de")); // the "?"
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QImage menuImage = menu->grab().toImage();
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            const test::Reading r = read(menuImage, menu->actionGeometry(entry).adjusted(2, 2, -2, -2));
            QVERIFY2(r.ratio >= 4.5, qPrintable(entry->text() + ": " + QString::number(r.ratio)));
            QCOMPARE(rgbText(r.back), rgbText(entry == menu->activeAction() ? 0x000080 : kField));
        }
        menu->close();
        test::Session::settle();

        QToolTip::showText(main->window()->mapToGlobal(QPoint(10, 10)), u"1,98483795166016E+20"_s,
                           main->window());
        QWidget* tip = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        QVERIFY(tip);
        const test::Reading tipReading = read(tip->grab().toImage(), tip->rect().adjusted(3, 3, -3, -3));
        QCOMPARE(rgbText(tipReading.back), u"(255,255,225)"_s);
        QVERIFY(tipReading.ratio >= 4.5);
        QToolTip::hideText();

        QVERIFY(test::click(*main, "Peso"));
        test::Session::settle();
        rt::Form* weight = session->top();
        QVERIFY(weight && weight->name() == "Form3");
        auto* field = weight->window()->findChild<QLineEdit*>("Text1");
        QVERIFY(field);
        QVERIFY(test::type(field, u"70,5"_s));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(field->hasSelectedText());
        // The selection: white text on navy, read inside the navy block.
        const QImage fieldImage = field->grab().toImage();
        QRect selection;
        for (int y = 0; y < fieldImage.height(); ++y)
            for (int x = 0; x < fieldImage.width(); ++x)
                if ((fieldImage.pixel(x, y) & 0xffffff) == 0x000080)
                    selection |= QRect(x, y, 1, 1);
        QVERIFY(!selection.isEmpty());
        const test::Reading selected = read(fieldImage, selection);
        QCOMPARE(rgbText(selected.back), rgbText(0x000080));
        QVERIFY(selected.ratio >= 4.5); // only a light ink stands out so from navy

        weight->messageBox(u"Debe existir una distancia entre las cargas"_s, rt::MessageStyle::Critical);
        test::Session::settle();
        QCOMPARE(test::messageBoxCount(), 1);
        auto* box = qobject_cast<QMessageBox*>(rt::Runtime::instance().messageBoxes().back());
        QVERIFY(box);
        QVERIFY(textsReadable(box));
        QCOMPARE(rgbText(read(box->grab().toImage(), box->rect()).back), rgbText(kFace));
        QVERIFY(test::answerMessageBox());
    }
};

QTEST_MAIN(DarkDesktop)
#include "tst_dark_desktop.moc"
