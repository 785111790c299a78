// SPDX-License-Identifier: GPL-3.0-or-later
// Every form's design, checked without a window: names, containers, labels, the Tab order and
// the pictures. A fault found here would stop the form as it is built.
#include "app/forms.h"
#include "runtime/design.h"

#include <QProcess>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;
using rt::FormDesign;

// The data tables carry whole designs through QTest's columns, which store values by metatype. The
// macro must stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(kinetra::rt::FormDesign)

namespace {

// A small sound design: a frame holding a labelled field, a button, a picture, a timer and a
// menu with one entry.
FormDesign sample() {
    using namespace rt::design;
    // The fault rows below build on these names and kinds: Frame1 is a frame, Label1 a label,
    // mnuAyuda a top-level menu and mnuAutor an entry of it. Renaming one changes which fault a
    // row raises.
    return {.name = "Form9",
            .caption = "Prueba",
            .width = 3000,
            .height = 2000,
            .tabOrder = {"Text1", "Command1"},
            .controls = {
                Frame("Frame1", 120, 120, 2000, 1200, "Datos"),
                Label("Label1", 240, 360, 900, 300, "Masa:").in("Frame1"),
                TextBox("Text1", 1200, 360, 800, 300).labelledBy("Label1").in("Frame1"),
                CommandButton("Command1", 120, 1500, 1200, 400, "Volver"),
                Image("Image1", 2200, 120, 600, 600).picture(":/ball.svg", "pelota"),
                Timer("Timer1", 500),
                Menu("mnuAyuda", "&?"),
                Menu("mnuAutor", "Autor").in("mnuAyuda"),
            }};
}

// Works on a fresh sample each time, so no row sees another's change. The new control goes last,
// after those it may refer to.
FormDesign adding(const rt::ControlDesign& row) {
    FormDesign d = sample();
    d.controls.push_back(row);
    return d;
}

// Replaces the whole order instead of adding to it. The row with Text1 and Text9 leaves out
// Command1 yet expects one fault, so an order need not list every control that takes the focus.
FormDesign tabbing(const QStringList& order) {
    FormDesign d = sample();
    d.tabOrder = order;
    return d;
}

// The sample sets no icon and must still be sound, so a missing icon is accepted while a wrong
// path is not.
FormDesign withIcon(const QString& icon) {
    FormDesign d = sample();
    d.icon = icon;
    return d;
}

} // namespace

class Designs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Gives one row per entry of allForms(), so a form is covered here once it is listed there.
    void everyFormIsSound_data() {
        QTest::addColumn<FormDesign>("design");
        for (const FormEntry& entry : allForms())
            QTest::newRow(entry.name) << entry.design();
    }
    void everyFormIsSound() {
        QFETCH(FormDesign, design);
        // A design without controls would leave the fault check little to look at, so emptiness
        // fails by itself.
        QVERIFY(!design.controls.empty());
        QCOMPARE(rt::designFaults(design), QStringList());
    }

    // The baseline for faultsAreNamed: each row there expects exactly one message, so a fault in
    // the sample itself would break them all.
    void theSampleIsSound() { QCOMPARE(rt::designFaults(sample()), QStringList()); }

    void faultsAreNamed_data() {
        using namespace rt::design;
        QTest::addColumn<FormDesign>("design");
        QTest::addColumn<QString>("fault");
        // clang-format off
        QTest::newRow("two controls of one name") << adding(Label("Text1", 0, 0, 600, 300, "Otra")) << u"Form9: two controls are named Text1"_s;
        QTest::newRow("field in no frame") << adding(TextBox("Text2", 0, 0, 600, 300).in("Frame9")) << u"Form9: Text2 is placed in Frame9, which is no frame of the form"_s;
        QTest::newRow("frame in no frame") << adding(Frame("Frame2", 0, 0, 600, 600).in("Frame9")) << u"Form9: Frame2 is placed in Frame9, which is no frame of the form"_s;
        // Label1 exists but is of the wrong kind, which is reported in the same words as a missing
        // container.
        QTest::newRow("field in a label") << adding(TextBox("Text2", 0, 0, 600, 300).in("Label1")) << u"Form9: Text2 is placed in Label1, which is no frame of the form"_s;
        QTest::newRow("field in a menu") << adding(TextBox("Text2", 0, 0, 600, 300).in("mnuAyuda")) << u"Form9: Text2 is placed in mnuAyuda, which is no frame of the form"_s;
        // Frame2 is a frame of the form, so the check for an unknown container would let this
        // pass; it needs its own message.
        QTest::newRow("frame inside itself") << adding(Frame("Frame2", 0, 0, 600, 600).in("Frame2")) << u"Form9: Frame2 is placed inside itself"_s;
        QTest::newRow("entry of no menu") << adding(Menu("mnuAcerca", "Acerca de").in("mnuVer")) << u"Form9: mnuAcerca is an entry of mnuVer, which is no top-level menu of the form"_s;
        // mnuAutor is already an entry of mnuAyuda, so menus go no deeper than two levels.
        QTest::newRow("entry of an entry") << adding(Menu("mnuAcerca", "Acerca de").in("mnuAutor")) << u"Form9: mnuAcerca is an entry of mnuAutor, which is no top-level menu of the form"_s;
        QTest::newRow("menu in a frame") << adding(Menu("mnuAcerca", "Acerca de").in("Frame1")) << u"Form9: mnuAcerca is an entry of Frame1, which is no top-level menu of the form"_s;
        QTest::newRow("label that is not there") << adding(TextBox("Text2", 0, 0, 600, 300).labelledBy("Label9")) << u"Form9: Text2 is labelled by Label9, which is no label of the form"_s;
        QTest::newRow("labelled by a button") << adding(TextBox("Text2", 0, 0, 600, 300).labelledBy("Command1")) << u"Form9: Text2 is labelled by Command1, which is no label of the form"_s;
        // Label1 is a valid label, so the fault lies with the timer alone.
        QTest::newRow("labelled timer") << adding(Timer("Timer2", 100).labelledBy("Label1")) << u"Form9: Timer2 is labelled by Label1, but has no widget to name"_s;
        QTest::newRow("picture that is not there") << adding(Image("Image2", 0, 0, 600, 600).picture(":/nothing.svg", "nada")) << u"Form9: Image2 shows :/nothing.svg, which is not among the resources"_s;
        QTest::newRow("icon that is not there") << withIcon(u":/nothing.svg"_s) << u"Form9: the window icon :/nothing.svg is not among the resources"_s;
        QTest::newRow("Tab order of no control") << tabbing({u"Text1"_s, u"Text9"_s}) << u"Form9: the Tab order lists Text9, which is no control of the form"_s;
        // Label1 exists, so the message differs from the one for an unknown name such as Text9.
        QTest::newRow("Tab order of a label") << tabbing({u"Label1"_s, u"Text1"_s}) << u"Form9: the Tab order lists Label1, which cannot take the focus"_s;
        QTest::newRow("Tab order of a frame") << tabbing({u"Text1"_s, u"Frame1"_s}) << u"Form9: the Tab order lists Frame1, which cannot take the focus"_s;
        QTest::newRow("Tab order of a picture") << tabbing({u"Image1"_s, u"Text1"_s}) << u"Form9: the Tab order lists Image1, which cannot take the focus"_s;
        // Text1 stands first and third; the repeat gives one message, not one per place.
        QTest::newRow("Tab order with a control twice") << tabbing({u"Text1"_s, u"Command1"_s, u"Text1"_s}) << u"Form9: the Tab order lists Text1 twice"_s;
        // clang-format on
    }
    void faultsAreNamed() {
        QFETCH(FormDesign, design);
        QFETCH(QString, fault);
        // Comparing with a list of one also fails when a single mistake sets off a second message.
        QCOMPARE(rt::designFaults(design), QStringList{fault});
    }

    // A fault stops the program as the form is built, in release builds too, and says what it
    // is: a fault of the design, or a handle the handlers use that the design does not give.
    void aFaultStopsTheProgramAndSaysWhy_data() {
        // This key is the argument given to broken_form, and selects the fault it shows.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("design") << u"design"_s
                                << u"Form9: Frame2 is placed in Frame9, which is no frame of the form"_s;
        QTest::newRow("misspelt handle") << u"handle"_s << u"Form9 has no control Text9"_s;
        // Label1 exists, so only the kind asked for is wrong.
        QTest::newRow("handle of another kind") << u"kind"_s << u"Form9: Label1 is a label, not a text box"_s;
    }
    // Runs the faulty form in a child process, since the stop would otherwise end the test program
    // too.
    void aFaultStopsTheProgramAndSaysWhy() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + u"/broken_form"_s,
                      {fault}); // beside this test
        // Also false if the program could not start; errorString() then tells why.
        QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
        // A fatal stop may count as a crash or as a nonzero exit code, depending on the platform,
        // so either will do.
        QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
        // Looks for the message within the output, as other text may surround it.
        QVERIFY2(program.readAllStandardError().contains(message.toUtf8()),
                 "no message naming the form and the control");
    }
};

// Needs no display, as only design data is checked here, but the core application it creates is
// what applicationDirPath() relies on.
QTEST_GUILESS_MAIN(Designs)
#include "tst_designs.moc"
