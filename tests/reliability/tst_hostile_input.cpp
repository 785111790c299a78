// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input: every text of the hostile table pasted into every input field of every
// calculator, the other fields holding ordinary numbers. After each tick the results are what
// the number rules make of the texts as the fields hold them (a text that is no number, or a
// result beyond the double range, leaves the result as it was), and no field the program writes
// shows an infinity or a NaN.
#include "app/splash.h"
#include "calculators/physics/conversions.h"
#include "calculators/physics/forces.h"
#include "calculators/physics/heat.h"
#include "calculators/physics/motion.h"
#include "calculators/physics/pressure.h"
#include "calculators/physics/velocity.h"
#include "calculators/physics/weight.h"
#include "reliability/classroom.h"
#include "reliability/hostile_texts.h"
#include "support/session.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <functional>
#include <memory>

using namespace kinetra;

namespace {

// The texts of a calculator's fields, by control name.
using Fields = QMap<QString, QString>;

// What a tick makes of the fields: the calculator's rules applied to the texts as they stand.
// A failure (a text that is no number, a division by zero, an overflow) ends the rule silently,
// keeping what it already wrote, as in the program. Returns true when the rule refuses the
// distance with a message box.
using Rule = std::function<bool(Fields&)>;

Real N(const Fields& f, const char* name) {
    return rt::NumberFromText(f[QString::fromLatin1(name)]);
}
void W(Fields& f, const char* name, Real value) {
    f[QString::fromLatin1(name)] = rt::TextFromNumber(value.value());
}
bool E(const Fields& f, const char* name) {
    return f[QString::fromLatin1(name)].isEmpty();
}
template <class F> bool attempt(F rule) {
    try {
        return rule();
    } catch (const Abandoned&) {
        return false;
    }
}

bool weightRule(Fields& f) {
    return attempt([&] {
        if (E(f, "Text1"))
            f["Text2"] = QString();
        else
            W(f, "Text2", physics::weight(N(f, "Text1")));
        return false;
    });
}

bool velocityRule(Fields& f) {
    return attempt([&] {
        if (E(f, "Text1") || E(f, "Text2") || E(f, "Text3"))
            f["Text4"] = QString();
        else
            W(f, "Text4", physics::finalVelocity(N(f, "Text1"), N(f, "Text2"), N(f, "Text3")));
        return false;
    });
}

bool pressureRule(Fields& f) {
    return attempt([&] {
        const bool force = !E(f, "Text1"), surface = !E(f, "Text2");
        if (!force && !surface)
            f["Text3"] = QString();
        if (force && surface)
            W(f, "Text3", physics::pressure(N(f, "Text1"), N(f, "Text2")));
        else if (!force && surface && !E(f, "Text3"))
            W(f, "Text1", physics::forceFromPressure(N(f, "Text3"), N(f, "Text2")));
        else if (force && !surface && !E(f, "Text3"))
            W(f, "Text2", physics::surfaceFromPressure(N(f, "Text1"), N(f, "Text3")));
        return false;
    });
}

Rule inverseSquareRule(Real (*constant)()) {
    return [constant](Fields& f) {
        return attempt([&] {
            if (E(f, "Text3") || E(f, "Text1") || E(f, "Text2"))
                return false;
            const Real distance = N(f, "Text3");
            if (!physics::isSeparation(distance))
                return true;
            W(f, "Text4", physics::inverseSquareForce(constant(), N(f, "Text1"), N(f, "Text2"), distance));
            return false;
        });
    };
}

bool heatRule(Fields& f) {
    return attempt([&] {
        if (!E(f, "Text1") && !E(f, "Text2") && !E(f, "Text3") && !E(f, "Text4"))
            W(f, "Text5", physics::heat(N(f, "Text1"), N(f, "Text2"), N(f, "Text3"), N(f, "Text4")));
        return false;
    });
}

bool motionRule(Fields& f) {
    f["Text12"] = physics::equation(f["text3"], f["text2"], f["text4"], f["text5"]);
    return attempt([&] {
        for (const char* input : {"text2", "text3", "text4", "text5", "text6"})
            if (E(f, input))
                return false;
        W(f, "Text7", physics::position(f["text2"], f["text3"], f["text4"], f["text5"], f["text6"]));
        W(f, "text1", physics::kilometres(f["Text7"]));
        return false;
    });
}

bool converterRule(Fields& f) {
    struct Pair {
        const char *left, *right;
        Real (*toRight)(Real);
        Real (*toLeft)(Real);
    };
    const Pair pairs[] = {
        {"Text1", "Text8", physics::metresPerSecondFromKmPerHour, physics::kmPerHourFromMetresPerSecond},
        {"Text2", "Text9", physics::newtonsFromKiloponds, physics::kilopondsFromNewtons},
        {"Text3", "Text10", physics::pascalsFromAtmospheres, physics::atmospheresFromPascals},
        {"Text4", "Text11", physics::kelvinFromCelsius, physics::celsiusFromKelvin},
    };
    for (const Pair& p : pairs)
        attempt([&] {
            if (!E(f, p.left) && E(f, p.right))
                W(f, p.right, p.toRight(N(f, p.left)));
            else if (E(f, p.left) && !E(f, p.right))
                W(f, p.left, p.toLeft(N(f, p.right)));
            return false;
        });
    return false;
}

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
    Rule rule;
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
    if (name == "Peso")
        return {"Peso", {"Text1", "Text2"}, eachInput({{"Text1", "2"}}), 550, {}, {}, weightRule};
    if (name == "Velocidad")
        return {"Velocidad",
                {"Text1", "Text2", "Text3", "Text4"},
                eachInput({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}}),
                1045,
                {},
                {},
                velocityRule};
    if (name == "Presión") {
        // The pressure is an input too, when the force or the surface is missing.
        QList<Position> positions = eachInput({{"Text1", "10"}, {"Text2", "4"}});
        positions.append({"Text3", {{"Text1", ""}, {"Text2", "4"}}});
        positions.append({"Text3", {{"Text1", "10"}, {"Text2", ""}}});
        return {"Presión", {"Text1", "Text2", "Text3"}, positions, 1540, {}, {}, pressureRule};
    }
    if (name == "Ley de Coulomb")
        return {"Ley de Coulomb",
                {"Text1", "Text2", "Text3", "Text4"},
                eachInput({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}}),
                1540,
                {},
                "Debe existir una distancia entre las cargas",
                inverseSquareRule(physics::coulombConstant)};
    if (name == "Ley de Newton")
        return {"Ley de Newton",
                {"Text1", "Text2", "Text3", "Text4"},
                eachInput({{"Text1", "1000000"}, {"Text2", "1000000"}, {"Text3", "1"}}),
                1045,
                {},
                "Debe existir una distancia entre las masas",
                inverseSquareRule(physics::gravitationalConstant)};
    if (name == "Calor")
        return {"Calor",
                {"Text1", "Text2", "Text3", "Text4", "Text5"},
                eachInput({{"Text1", "2"}, {"Text2", "4180"}, {"Text3", "30"}, {"Text4", "20"}}),
                1540,
                {},
                {},
                heatRule};
    if (name == "M.R.U.A")
        return {"M.R.U.A",
                {"text1", "text2", "text3", "text4", "text5", "text6", "Text7", "Text12"},
                eachInput({{"text2", "1"}, {"text3", "2"}, {"text4", "9,8"}, {"text5", "0"}, {"text6", "3"}}),
                1540,
                {},
                {},
                motionRule};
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
    return {"Conversiones", partner.keys(), positions, 110, "Convertir", {}, converterRule};
}

// Puts a text into a field as a user's paste does: select everything, then Ctrl+V. Pasting
// brings every character of the text into the field (a tab or a control character too, which
// typing would not), up to the most the field holds.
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

bool showsNonNumber(const QString& text) {
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("nan"), Qt::CaseInsensitive) || text.contains(QChar(0x221E));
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

    void everyFieldEveryText_data() {
        QTest::addColumn<QString>("calculator");
        for (const char* name : {"Peso", "Velocidad", "Presión", "Ley de Coulomb", "Ley de Newton", "Calor",
                                 "M.R.U.A", "Conversiones"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void everyFieldEveryText() {
        QFETCH(QString, calculator);
        const Sheet s = sheet(calculator);
        session->start<Splash>();
        session->advance(test::kHandOver);
        rt::Form& main = *session->top();
        test::click(main, s.topic);
        session->settle();
        rt::Form& form = *session->top();
        QVERIFY(&form != &main);

        for (const Position& position : s.positions) {
            for (const test::HostileText& hostile : test::hostileTexts()) {
                const QString where =
                    QStringLiteral("%1 en %2").arg(QString::fromUtf8(hostile.what), position.field);
                for (auto it = position.others.begin(); it != position.others.end(); ++it)
                    paste(edit(form, it.key()), it.value());
                paste(edit(form, position.field), hostile.text);
                session->settle();
                // The field holds the text, or as much of it as a field holds.
                const QString held = form.textBox(position.field).text();
                QVERIFY2(hostile.text.startsWith(held), qPrintable(where));

                Fields expected = read(form, s.fields);
                const bool refused = s.rule(expected);
                if (!s.convert.isEmpty())
                    test::click(form, s.convert);
                session->advance(s.interval);

                if (refused) {
                    QVERIFY2(test::messageBoxCount() == 1, qPrintable(where));
                    QCOMPARE(test::messageBoxText(), s.refusal);
                    test::answerMessageBox();
                    for (const QString& field : s.fields)
                        expected[field] = QString();
                }
                QVERIFY2(test::messageBoxCount() == 0, qPrintable(where));
                QCOMPARE(session->top(), &form);
                const Fields shown = read(form, s.fields);
                for (const QString& field : s.fields) {
                    // A field holds at most so many characters (the equation may be longer).
                    expected[field].truncate(edit(form, field)->maxLength());
                    QVERIFY2(
                        shown[field] == expected[field],
                        qPrintable(QStringLiteral("%1: %2 muestra \"%3\", no \"%4\"")
                                       .arg(where, field, shown[field].left(60), expected[field].left(60))));
                    // What the program wrote, as opposed to what the student typed (the
                    // equation writes the typed texts as they stand), is never a non-number.
                    const bool typed =
                        field == position.field
                            ? shown[field] == held
                            : position.others.value(field) == shown[field] && position.others.contains(field);
                    if (!typed && field != "Text12")
                        QVERIFY2(!showsNonNumber(shown[field]), qPrintable(where));
                }
            }
        }
        test::click(form, "Volver");
        session->settle();
        QCOMPARE(session->top(), &main);
        QCOMPARE(session->formCount(), 1);
    }
};

QTEST_MAIN(HostileInput)
#include "tst_hostile_input.moc"
