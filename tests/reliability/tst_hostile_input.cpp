// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input: every text of the hostile table pasted into every input field of every
// calculator, the other fields holding ordinary numbers. What the results are is pinned by the
// calculators' own tables; here, after each tick, what must hold whatever was typed: no field
// the program writes shows an infinity or a NaN, every field holds what it held before the
// tick, nothing, or a number as the program writes numbers; the hostile field is marked exactly
// while its text is no number; at most one message box is open,
// and only the calculator's own refusal; the calculator stays open, and once the hostile texts
// are done it still computes ordinary numbers.
#include "reliability/classroom.h"
#include "reliability/hostile_texts.h"
#include "runtime/arithmetic.h"
#include "runtime/field_text.h"
#include "runtime/number_text.h"
#include "support/session.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <memory>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The texts of a calculator's fields, by control name.
using Fields = QMap<QString, QString>;

// Where a hostile text goes: the field, and what the other fields hold meanwhile.
struct Position {
    QString field;
    Fields others;
};

struct Sheet {
    QString topic;             // the main window's button
    QStringList fields;        // every text box, by control name
    QList<Position> positions; // where the hostile text is typed
    int interval;              // from typing to the tick that reads it (a paced period)
    QString convert;           // the button that starts a conversion, if any
    QString refusal;           // the message that refuses a distance, if any
    QString equation;          // the field that shows the typed texts as an equation, if any
    Fields ordinary;           // inputs typed once the hostile texts are done...
    Fields computed;           // ...and what the calculator then shows, worked out by hand
    // Temperature fields and the absolute zero in their unit: a number below it is refused.
    QMap<QString, double> temperatures = {};
};

// One position per input, the other inputs holding ordinary numbers.
QList<Position> eachInput(const Fields& ordinary) {
    QList<Position> positions;
    for (auto it = ordinary.begin(); it != ordinary.end(); ++it) {
        Fields others = ordinary;
        others.remove(it.key());
        positions.append({it.key(), others});
    }
    return positions;
}

Sheet sheet(const QString& name) {
    if (name == "Peso") {
        const Fields ordinary{{"Text1", "2"}};
        return {"Peso", {"Text1", "Text2"}, eachInput(ordinary), 550, {}, {},
                {},     ordinary,           {{"Text2", "19,6"}}};
    }
    if (name == "Velocidad") {
        // 1 + 2 . 3
        const Fields ordinary{{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}};
        return {"Velocidad",
                {"Text1", "Text2", "Text3", "Text4"},
                eachInput(ordinary),
                1045,
                {},
                {},
                {},
                ordinary,
                {{"Text4", "7"}}};
    }
    if (name == "Presión") {
        // The pressure is an input too, when the force or the surface is missing; emptied, it is
        // the one left to solve.
        const Fields ordinary{{"Text1", "10"}, {"Text2", "4"}, {"Text3", ""}};
        QList<Position> positions = eachInput(ordinary);
        positions.append({"Text3", {{"Text1", ""}, {"Text2", "4"}}});
        positions.append({"Text3", {{"Text1", "10"}, {"Text2", ""}}});
        return {"Presión", {"Text1", "Text2", "Text3"}, positions, 1540, {}, {}, {},
                ordinary,  {{"Text3", "2,5"}}};
    }
    if (name == "Ley de Coulomb") {
        // 9E9 . 1 . 2 / 3²
        const Fields ordinary{{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}};
        return {"Ley de Coulomb",
                {"Text1", "Text2", "Text3", "Text4"},
                eachInput(ordinary),
                1540,
                {},
                "Debe existir una distancia entre las cargas.",
                {},
                ordinary,
                {{"Text4", "2000000000"}}};
    }
    if (name == "Ley de Newton") {
        // 6,67E-11 . 1E6 . 1E6 / 1²
        const Fields ordinary{{"Text1", "1000000"}, {"Text2", "1000000"}, {"Text3", "1"}};
        return {"Ley de Newton",
                {"Text1", "Text2", "Text3", "Text4"},
                eachInput(ordinary),
                1045,
                {},
                "Debe existir una distancia entre las masas.",
                {},
                ordinary,
                {{"Text4", "66,7"}}};
    }
    if (name == "Calor") {
        // 4180 . 2 . (30 - 20)
        const Fields ordinary{{"Text1", "2"}, {"Text2", "4180"}, {"Text3", "30"}, {"Text4", "20"}};
        return {"Calor",
                {"Text1", "Text2", "Text3", "Text4", "Text5"},
                eachInput(ordinary),
                1540,
                {},
                {},
                {},
                ordinary,
                {{"Text5", "83600"}},
                {{"Text3", -273.0}, {"Text4", -273.0}}};
    }
    if (name == "M.R.U.A.") {
        // Velocity 1, abscissa 2, acceleration 9,8, from 0 to 3 s: 2 + 1 . 3 + 9,8 / 2 . 3² = 49,1 m.
        const Fields ordinary{
            {"text2", "1"}, {"text3", "2"}, {"text4", "9,8"}, {"text5", "0"}, {"text6", "3"}};
        return {
            "Movimiento rectilíneo uniformemente acelerado", // the button "M.R.U.A." by its spoken name
            {"text1", "text2", "text3", "text4", "text5", "text6", "Text7", "Text12"},
            eachInput(ordinary),
            1540,
            {},
            {},
            "Text12",
            ordinary,
            {{"Text7", "49,1"}, {"text1", "0,0491"}, {"Text12", "2 + 1 .( t - 0 )  + 9,8 / 2 .(t- 0 )^2"}}};
    }
    // The converter: each field with its partner empty, the other rows converting meanwhile.
    const Fields ordinary{{"Text1", "36"}, {"Text2", "10"}, {"Text3", "1"}, {"Text4", "25"},
                          {"Text8", ""},   {"Text9", ""},   {"Text10", ""}, {"Text11", ""}};
    const QMap<QString, QString> partner{{"Text1", "Text8"},  {"Text2", "Text9"}, {"Text3", "Text10"},
                                         {"Text4", "Text11"}, {"Text8", "Text1"}, {"Text9", "Text2"},
                                         {"Text10", "Text3"}, {"Text11", "Text4"}};
    QList<Position> positions;
    for (auto it = partner.begin(); it != partner.end(); ++it) {
        Fields others = ordinary;
        others.remove(it.key());
        others[it.value()] = QString();
        positions.append({it.key(), others});
    }
    // 36 km/h, 10 kp, 1 atm and 25 °C.
    return {"Conversiones",
            partner.keys(),
            positions,
            110,
            "Convertir",
            {},
            {},
            ordinary,
            {{"Text8", "10"}, {"Text9", "98"}, {"Text10", "101325"}, {"Text11", "298"}},
            {{"Text4", -273.0}, {"Text11", 0.0}}};
}

// The most characters a field holds, Qt's own limit for a line.
constexpr qsizetype kFieldCapacity = 32767;

// Puts a text into a field as a user's paste does: select everything, then Ctrl+V. Pasting
// brings every character of the text into the field (a tab or a control character too, which
// typing would not); a text longer than the field holds is refused whole.
void paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QLineEdit* edit(const rt::Form& form, const QString& field) {
    return qobject_cast<QLineEdit*>(form.textBox(field).widget());
}

Fields read(const rt::Form& form, const QStringList& fields) {
    Fields texts;
    for (const QString& field : fields)
        texts[field] = form.textBox(field).text();
    return texts;
}

// An infinity or a NaN as C, C++, Qt or a Windows C runtime would write it: "inf", "-nan",
// "Infinity", "1.#INF", "1.#QNAN", "-1.#IND", "∞".
bool showsNonNumber(const QString& text) {
    return text.contains(u"inf"_s, Qt::CaseInsensitive) || text.contains(u"nan"_s, Qt::CaseInsensitive) ||
           text.contains(u"#ind"_s, Qt::CaseInsensitive) || text.contains(QChar(0x221E));
}

// A text the program writes for a number: it reads back as a number that is written the same
// again.
bool isNumberText(const QString& text) {
    try {
        return rt::TextFromNumber(rt::NumberFromText(text)) == text;
    } catch (const Abandoned&) {
        return false;
    }
}

} // namespace

class HostileInput : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;

private Q_SLOTS:
    void initTestCase() { test::quietToolkit(); }
    void init() { session = std::make_unique<test::Session>(); }
    void cleanup() { session.reset(); }

    void table() {
        QVERIFY(test::hostileTexts().size() >= 150);
        QStringList seen;
        for (const auto& row : test::hostileTexts()) {
            QVERIFY2(!seen.contains(QString::fromUtf8(row.what)), row.what);
            seen << QString::fromUtf8(row.what);
        }
        // The clipboard carries a text whole, which the paste above relies on.
        QApplication::clipboard()->setText(test::hostileTexts().back().text);
        QCOMPARE(QApplication::clipboard()->text(), test::hostileTexts().back().text);
    }

    // What the checks below accept as a number written by the program, and what they refuse.
    void numberTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("whole") << u"686"_s << true;
        QTest::newRow("decimal comma") << u"-24,5"_s << true;
        QTest::newRow("exponent form") << u"6,67E-11"_s << true;
        QTest::newRow("fifteen digits") << u"12,0987653232098"_s << true;
        QTest::newRow("largest written") << u"1,79769313486231E+308"_s << true;
        QTest::newRow("beyond the double range") << u"1,79769313486232E+308"_s << false;
        QTest::newRow("zero") << u"0"_s << true;
        QTest::newRow("nothing") << u""_s << false;
        QTest::newRow("decimal point") << u"24.5"_s << false;
        QTest::newRow("blank around") << u" 686"_s << false;
        QTest::newRow("trailing zero") << u"24,50"_s << false;
        QTest::newRow("exponent in fixed range") << u"1E+3"_s << false;
        QTest::newRow("sixteen digits") << u"12,09876532320981"_s << false;
        QTest::newRow("negative zero") << u"-0"_s << false;
        QTest::newRow("inf") << u"inf"_s << false;
        QTest::newRow("nan") << u"nan"_s << false;
    }
    void numberTexts() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(isNumberText(text), number);
    }

    void nonNumberSpellings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nonNumber");
        QTest::newRow("inf") << u"inf"_s << true;
        QTest::newRow("-nan") << u"-nan"_s << true;
        QTest::newRow("Infinity") << u"Infinity"_s << true;
        QTest::newRow("NaN") << u"NaN"_s << true;
        QTest::newRow("1.#INF") << u"1.#INF"_s << true;
        QTest::newRow("1.#QNAN") << u"1.#QNAN"_s << true;
        QTest::newRow("-1.#IND") << u"-1.#IND"_s << true;
        QTest::newRow("infinity sign") << u"-∞"_s << true;
        QTest::newRow("a number") << u"1,79769313486232E+308"_s << false;
        QTest::newRow("nothing") << u""_s << false;
    }
    void nonNumberSpellings() {
        QFETCH(QString, text);
        QFETCH(bool, nonNumber);
        QCOMPARE(showsNonNumber(text), nonNumber);
    }

    void everyFieldEveryText_data() {
        QTest::addColumn<QString>("calculator");
        for (const char* name : {"Peso", "Velocidad", "Presión", "Ley de Coulomb", "Ley de Newton", "Calor",
                                 "M.R.U.A.", "Conversiones"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void everyFieldEveryText() {
        QFETCH(QString, calculator);
        const Sheet s = sheet(calculator);
        rt::Form* started = test::startMainWindow(*session);
        QVERIFY(started);
        rt::Form& main = *started;
        QVERIFY(test::click(main, s.topic));
        session->settle();
        rt::Form& form = *session->top();
        QVERIFY(&form != &main);

        for (const Position& position : s.positions) {
            for (const test::HostileText& hostile : test::hostileTexts()) {
                const QString where =
                    QStringLiteral("%1 en %2").arg(QString::fromUtf8(hostile.what), position.field);
                for (auto it = position.others.begin(); it != position.others.end(); ++it)
                    paste(edit(form, it.key()), it.value());
                const QString previous = form.textBox(position.field).text();
                paste(edit(form, position.field), hostile.text);
                // The student leaves the field, so that a distance is tested too.
                QTest::keyClick(edit(form, position.field), Qt::Key_Tab);
                session->settle();
                // The field holds the text whole; one longer than a field holds is refused whole,
                // and a box says so.
                const QString held = form.textBox(position.field).text();
                if (hostile.text.size() > kFieldCapacity) {
                    QVERIFY2(held == previous, qPrintable(where));
                    QVERIFY2(test::messageBoxCount() == 1, qPrintable(where));
                    QVERIFY2(test::messageBoxText().startsWith(u"El texto no cabe en este campo"_s),
                             qPrintable(where));
                    QVERIFY(test::answerMessageBox());
                } else {
                    QVERIFY2(held == hostile.text, qPrintable(where));
                }

                const Fields before = read(form, s.fields);
                if (!s.convert.isEmpty())
                    QVERIFY(test::click(form, s.convert));
                session->advance(s.interval);

                // A refusal is the one box, and it stays the one while it is open and the
                // calculator goes on ticking beneath it.
                QVERIFY2(test::messageBoxCount() <= 1, qPrintable(where));
                if (test::messageBoxCount() == 1) {
                    QVERIFY2(!s.refusal.isEmpty(), qPrintable(where));
                    QCOMPARE(test::messageBoxText(), s.refusal);
                    session->advance(3 * s.interval);
                    QVERIFY2(test::messageBoxCount() == 1, qPrintable(where));
                    QVERIFY(test::answerMessageBox());
                    session->advance(s.interval);
                }
                QVERIFY2(test::messageBoxCount() <= 1, qPrintable(where));
                if (test::messageBoxCount() == 1) { // refused again, by the next tick
                    QCOMPARE(test::messageBoxText(), s.refusal);
                    QVERIFY(test::answerMessageBox());
                }
                QVERIFY2(test::messageBoxCount() == 0, qPrintable(where));
                QCOMPARE(session->top(), &form);
                QCOMPARE(session->formCount(), 2);

                const Fields shown = read(form, s.fields);
                // The field is marked exactly while its text is neither empty nor a number.
                const QString now = shown[position.field];
                const bool noNumber = !now.isEmpty() && !kinetra::NumberFromText(now.toStdString());
                // A number is marked only as a temperature below absolute zero.
                const bool belowZero =
                    !noNumber && !now.isEmpty() && s.temperatures.contains(position.field) &&
                    *kinetra::NumberFromText(now.toStdString()) < s.temperatures[position.field];
                QVERIFY2(form.textBox(position.field).marked() == (noNumber || belowZero), qPrintable(where));
                for (const QString& field : s.fields) {
                    const QString& text = shown[field];
                    const QString failure = QStringLiteral("%1: %2 muestra \"%3\", antes \"%4\"")
                                                .arg(where, field, text.left(60), before[field].left(60));
                    // Only what was typed may spell an infinity or a NaN: the hostile text in its
                    // field, and the equation, which shows the typed texts as they stand.
                    if (showsNonNumber(text))
                        QVERIFY2(showsNonNumber(held) && (field == position.field || field == s.equation),
                                 qPrintable(failure));
                    if (field != s.equation)
                        QVERIFY2(text == before[field] || text.isEmpty() || isNumberText(text),
                                 qPrintable(failure));
                }
            }
        }

        // Still a calculator: ordinary numbers give the results worked out by hand.
        for (auto it = s.ordinary.begin(); it != s.ordinary.end(); ++it)
            paste(edit(form, it.key()), it.value());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // out of the last field
        if (!s.convert.isEmpty())
            QVERIFY(test::click(form, s.convert));
        session->advance(s.interval);
        for (auto it = s.computed.begin(); it != s.computed.end(); ++it)
            QCOMPARE(form.textBox(it.key()).text(), it.value());

        QVERIFY(test::click(form, "Volver"));
        session->settle();
        QCOMPARE(session->top(), &main);
        QCOMPARE(session->formCount(), 1);
    }
};

QTEST_MAIN(HostileInput)
#include "tst_hostile_input.moc"
