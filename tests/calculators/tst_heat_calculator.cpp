// SPDX-License-Identifier: GPL-3.0-or-later
// The heat calculator and its factors page: q = c . m . (t2 - t1) every 1540 ms, the
// specific heat from a list of materials every 110 ms (1500 and 100 ms paced to 55 ms ticks).
#include "calculators/heat_calculator.h"
#include "calculators/heat_factors_page.h"
#include "support/session.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {

// The periods of the heat tick and the material tick.
constexpr int heatTick = 1540;
constexpr int materialTick = 110;

// The main window's part: a form that opens the calculator.
using Opener = test::Opener<HeatCalculator>;

const QString Mass = "Masa del cuerpo";
const QString SpecificHeat = "Calor específico";
const QString Final = "Temperatura final";
const QString Initial = "Temperatura inicial";
const QString Energy = "Energía cedida o captada por un cuerpo";
const QString Factors = "Factores de los que depende el calor transferido";

} // namespace

class HeatCalculatorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Session> session;
    HeatCalculator* form = nullptr;

    // The material list. (A combo box's accessible name is its text on this platform, so the
    // tests reach it through the form.)
    QComboBox* materials() const { return qobject_cast<QComboBox*>(form->comboBox("Combo1").widget()); }
    // Picks an item from the open list, as a click on it does; false when the list has none such.
    [[nodiscard]] bool pick(const QString& item) {
        QComboBox* combo = materials();
        const int index = combo->findText(item);
        if (index < 0) {
            qWarning("no material \"%s\" in the list", qPrintable(item));
            return false;
        }
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        return true;
    }
    QString text(const char* field) const { return form->textBox(field).text(); }
    [[nodiscard]] bool fill(const QString& mass, const QString& specificHeat, const QString& final,
                            const QString& initial) {
        return test::type(*form, Mass, mass) && test::type(*form, SpecificHeat, specificHeat) &&
               test::type(*form, Final, final) && test::type(*form, Initial, initial);
    }

private Q_SLOTS:
    void init() {
        session = std::make_unique<test::Session>();
        form = session->open<Opener>().press();
        QVERIFY(form);
    }
    void cleanup() {
        form = nullptr;
        session.reset();
    }

    void opensEmptyWithTheFocusInTheMass() {
        QCOMPARE(form->window()->focusWidget(), form->textBox("Text1").widget());
        QVERIFY(materials());
        QCOMPARE(materials()->currentText(), QString());
        QCOMPARE(form->comboBox("Combo1").listIndex(), -1);
        session->advance(2 * heatTick);
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(text("Text5"), QString());
    }

    // Tab goes through the fields in the order of the formula, the material list among them,
    // then the buttons, and back to the mass; what is typed after four Tabs goes to the list.
    void tabVisitsTheMaterialList() {
        const QStringList order = {"Text1", "Text2",    "Text3",    "Text4",   "Combo1",
                                   "Text5", "Command1", "Command2", "Command3"};
        QCOMPARE(QApplication::focusWidget(), form->textBox("Text1").widget());
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString& name = order[i % order.size()];
            QCOMPARE(QApplication::focusWidget(), form->control(name)->widget());
        }
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Cobre");
        QCOMPARE(materials()->currentText(), QString("Cobre"));
        QCOMPARE(text("Text1"), QString());
        QCOMPARE(text("Text4"), QString());
    }

    // Each item of the list, at its place, and the value it writes within 110 ms.
    void materialWritesItsSpecificHeat_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        const char* rows[][2] = {
            {"Agua: 4180", "4180"}, {"Alcohol: 2508", "2508"},   {"Aluminio: 894", "894"},
            {"Cobre: 389", "389"},  {"Glicerina: 2340", "2340"}, {"Hielo: 2090", "2090"},
            {"Hierro: 450", "450"}, {"Latón: 393", "393"},       {"Mercurio: 138", "138"},
            {"Plata: 234", "234"},  {"Plomo: 129", "129"},       {"Vidrio: 836", "836"}};
        int index = 0;
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << index << QString(row[0]) << QString(row[1]);
            ++index;
        }
    }
    void materialWritesItsSpecificHeat() {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, value);
        QCOMPARE(materials()->count(), 12);
        QCOMPARE(materials()->itemText(index), item);
        session->advance(50);
        QVERIFY(test::type(*form, SpecificHeat, "1000"));
        QVERIFY(pick(item));
        QCOMPARE(form->comboBox("Combo1").listIndex(), index);
        session->advance(materialTick - 50 - 1);
        QCOMPARE(text("Text2"), QString("1000"));
        session->advance(1);
        QCOMPARE(text("Text2"), value);
    }

    // A material chosen writes its specific heat once: one the student types afterwards stays,
    // and the list no longer claims a material. Choosing one again writes its value again.
    void typedSpecificHeatStays() {
        QVERIFY(pick("Agua: 4180"));
        session->advance(materialTick);
        QCOMPARE(text("Text2"), QString("4180"));
        QVERIFY(test::type(*form, SpecificHeat, "4186"));
        session->advance(10 * materialTick);
        QCOMPARE(text("Text2"), QString("4186"));
        QCOMPARE(form->comboBox("Combo1").listIndex(), -1);
        QCOMPARE(materials()->currentText(), QString());
        QVERIFY(test::type(*form, Mass, "1"));
        QVERIFY(test::type(*form, Final, "30"));
        QVERIFY(test::type(*form, Initial, "20"));
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("41860"));
        QVERIFY(pick("Hierro: 450"));
        session->advance(materialTick);
        QCOMPARE(text("Text2"), QString("450"));
    }

    void keysPickTheNextMaterial() {
        QTest::keyClick(materials(), Qt::Key_Down);
        QTest::keyClick(materials(), Qt::Key_Down);
        session->advance(materialTick);
        QCOMPARE(form->comboBox("Combo1").listIndex(), 1);
        QCOMPARE(text("Text2"), QString("2508"));
    }

    // Editing the combo's text leaves no material selected: a typed specific heat stays.
    void editedComboTextDeselects() {
        QVERIFY(pick("Agua: 4180"));
        session->advance(materialTick);
        QVERIFY(test::type(materials(), "Madera (aprox.)"));
        QCOMPARE(materials()->currentText(), QString("Madera (aprox.)")); // a name: "." stays "."
        QCOMPARE(form->comboBox("Combo1").listIndex(), -1);
        QVERIFY(test::type(*form, SpecificHeat, "1760"));
        session->advance(1000);
        QCOMPARE(text("Text2"), QString("1760"));
    }

    // A material typed into the list's text is chosen once the student leaves the list, when
    // it names one (case and accents aside); otherwise the list is marked and the student told,
    // and the specific heat stays as it was.
    void typedMaterial_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("heat");
        QTest::newRow("an item's text") << u"Cobre: 389"_s << 3 << u"389"_s;
        QTest::newRow("a name") << u"cobre"_s << 3 << u"389"_s;
        QTest::newRow("accent aside") << u"LATON"_s << 7 << u"393"_s;
        QTest::newRow("blanks around") << u" laton "_s << 7 << u"393"_s;
        QTest::newRow("not in the list") << u"Madera"_s << -1 << u"1000"_s;
        QTest::newRow("a name's beginning") << u"Hie"_s << -1 << u"1000"_s;
    }
    void typedMaterial() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        QFETCH(QString, heat);
        session->listen();
        QVERIFY(test::type(*form, SpecificHeat, "1000"));
        QVERIFY(test::type(materials(), typed));
        session->advance(5 * materialTick);
        QCOMPARE(form->comboBox("Combo1").listIndex(), -1); // not while the student types
        QCOMPARE(text("Text2"), QString("1000"));
        QTest::keyClick(materials()->lineEdit(), Qt::Key_Tab);
        session->advance(materialTick);
        QCOMPARE(form->comboBox("Combo1").listIndex(), index);
        QCOMPARE(text("Text2"), heat);
        QCOMPARE(form->comboBox("Combo1").marked(), index < 0);
        session->advance(2000);
        const QString refusal = typed + u" no está en la lista."_s; // spoken without its quotes
        const QStringList heard = session->takeAnnouncements();
        QVERIFY2(heard.join(u" "_s).contains(refusal) == (index < 0), qPrintable(heard.join(u"|"_s)));
        if (index < 0) { // typing again takes the mark off
            QVERIFY(test::type(materials(), u"Vidrio"_s));
            QVERIFY(!form->comboBox("Combo1").marked());
        }
    }

    // With nothing selected, Down picks the first material: on a fresh form, after the clear
    // button and after the combo's text was edited.
    void downFromNothingSelectedPicksTheFirst_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("fresh form") << u""_s;
        QTest::newRow("after the clear button") << u"clear"_s;
        QTest::newRow("after editing the text") << u"edit"_s;
    }
    void downFromNothingSelectedPicksTheFirst() {
        QFETCH(QString, before);
        if (!before.isEmpty()) {
            QVERIFY(pick("Hierro: 450"));
            session->advance(100);
            if (before == "clear")
                QVERIFY(test::click(*form, "Borrar datos"));
            else
                QVERIFY(test::type(materials(), "Madera"));
            QCOMPARE(form->comboBox("Combo1").listIndex(), -1);
        }
        QTest::keyClick(materials()->lineEdit(), Qt::Key_Down);
        QCOMPARE(form->comboBox("Combo1").listIndex(), 0);
        QCOMPARE(materials()->currentText(), QString("Agua: 4180"));
        session->advance(110); // one material tick
        QCOMPARE(text("Text2"), QString("4180"));
    }

    void heat_data() {
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("heat");
        QTest::newRow("water warmed") << u"2"_s << u"Agua: 4180"_s << u"80"_s << u"20"_s << u"501600"_s;
        QTest::newRow("water cooled") << u"2"_s << u"Agua: 4180"_s << u"20"_s << u"80"_s << u"-501600"_s;
        QTest::newRow("aluminium") << u"0,5"_s << u"Aluminio: 894"_s << u"100"_s << u"20"_s << u"35760"_s;
        // 2 x 450 x 60 and 0,5 x 2090 x 10: iron and ice at their table values.
        QTest::newRow("iron") << u"2"_s << u"Hierro: 450"_s << u"80"_s << u"20"_s << u"54000"_s;
        QTest::newRow("ice") << u"0,5"_s << u"Hielo: 2090"_s << u"263"_s << u"253"_s << u"10450"_s;
        QTest::newRow("same temperature") << u"3"_s << u"Cobre: 389"_s << u"300"_s << u"300"_s << u"0"_s;
        QTest::newRow("large") << u"1E200"_s << u"Plomo: 129"_s << u"1E100"_s << u"0"_s << u"1,29E+302"_s;
    }
    void heat() {
        QFETCH(QString, mass);
        QFETCH(QString, material);
        QFETCH(QString, final);
        QFETCH(QString, initial);
        QFETCH(QString, heat);
        QVERIFY(test::type(*form, Mass, mass));
        QVERIFY(pick(material));
        QVERIFY(test::type(*form, Final, final));
        QVERIFY(test::type(*form, Initial, initial));
        session->advance(heatTick - 1);
        QCOMPARE(text("Text5"), QString());
        session->advance(1);
        QCOMPARE(text("Text5"), heat);
    }

    // With a result shown, a spoiled or emptied input empties it: no energy stays beside inputs
    // it did not come from. The input that is not a number is marked until it is one again.
    void failedTickEmptiesTheEnergy_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("marked");
        QTest::newRow("mass a letter") << Mass << u"Text1"_s << u"2a"_s << true;
        QTest::newRow("specific heat a letter") << SpecificHeat << u"Text2"_s << u"x"_s << true;
        QTest::newRow("final a letter") << Final << u"Text3"_s << u"8O"_s << true;
        QTest::newRow("initial a blank") << Initial << u"Text4"_s << u" "_s << true;
        QTest::newRow("mass emptied") << Mass << u"Text1"_s << u""_s << false;
        QTest::newRow("specific heat emptied") << SpecificHeat << u"Text2"_s << u""_s << false;
        QTest::newRow("final emptied") << Final << u"Text3"_s << u""_s << false;
        QTest::newRow("initial emptied") << Initial << u"Text4"_s << u""_s << false;
        QTest::newRow("overflow") << Mass << u"Text1"_s << u"1E305"_s << false;
    }
    void failedTickEmptiesTheEnergy() {
        QFETCH(QString, field);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, marked);
        QVERIFY(fill("2", "4180", "80", "20"));
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("501600"));
        QVERIFY(test::type(*form, field, typed));
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString());
        QCOMPARE(form->textBox(control).marked(), marked);
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString());
        // The value back: the energy is back, the mark gone.
        const QString value = control == "Text1"   ? u"2"_s
                              : control == "Text2" ? u"4180"_s
                              : control == "Text3" ? u"80"_s
                                                   : u"20"_s;
        QVERIFY(test::type(*form, field, value));
        QVERIFY(!form->textBox(control).marked());
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("501600"));
    }

    // An energy typed into the result field lasts until the next heat tick, which writes the
    // energy of the inputs, or nothing while they are missing.
    // Temperatures below absolute zero (-273 °C) give no energy: each such field is marked.
    void belowAbsoluteZero_data() {
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("energy");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("absolute zero itself") << u"-273"_s << u"27"_s << u"-3000"_s << QStringList{};
        QTest::newRow("initial below") << u"20"_s << u"-273,5"_s << u""_s << QStringList{"Text4"};
        QTest::newRow("both below") << u"-300"_s << u"-1E10"_s << u""_s << QStringList{"Text3", "Text4"};
    }
    void belowAbsoluteZero() {
        QFETCH(QString, final);
        QFETCH(QString, initial);
        QFETCH(QString, energy);
        QFETCH(QStringList, marked);
        QVERIFY(fill("1", "10", final, initial));
        session->advance(heatTick);
        QCOMPARE(text("Text5"), energy);
        for (const char* field : {"Text3", "Text4"}) {
            QCOMPARE(form->textBox(field).marked(), marked.contains(QLatin1String(field)));
            QCOMPARE(test::spokenDescription(form->textBox(field)),
                     marked.contains(QLatin1String(field)) ? u"por debajo del cero absoluto"_s : QString());
        }
        QVERIFY(test::type(*form, Final, "30"));
        QVERIFY(test::type(*form, Initial, "20"));
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("100"));
        QVERIFY(!form->textBox("Text3").marked() && !form->textBox("Text4").marked());
    }

    // A new material and both ticks due together (at 1540 ms, the 14th material tick): the
    // heat uses whichever value the material tick has written by then. The heat timer is
    // declared later and ticks first, unless the material timer's tie rank puts it first.
    void newMaterialAndHeatDueTogether_data() {
        QTest::addColumn<bool>("materialFirst");
        QTest::addColumn<QString>("atTheTie");
        QTest::newRow("material first") << true << u"46680"_s;
        QTest::newRow("heat first") << false << u"501600"_s;
    }
    void newMaterialAndHeatDueTogether() {
        QFETCH(bool, materialFirst);
        QFETCH(QString, atTheTie);
        if (materialFirst)
            form->timer("Timer2").setTieRank(-1);
        QVERIFY(test::type(*form, Mass, "2"));
        QVERIFY(pick("Agua: 4180"));
        QVERIFY(test::type(*form, Final, "80"));
        QVERIFY(test::type(*form, Initial, "20"));
        session->advance(heatTick - materialTick); // the 13th material tick
        QVERIFY(pick("Cobre: 389"));
        session->advance(materialTick);
        QCOMPARE(text("Text2"), QString("389"));
        QCOMPARE(text("Text5"), atTheTie);
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("46680"));
    }

    void clearButtonEmptiesFieldsAndMaterial() {
        QVERIFY(fill("2", "", "80", "20"));
        QVERIFY(pick("Agua: 4180"));
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("501600"));
        QVERIFY(test::click(*form, "Borrar datos"));
        for (const char* field : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QCOMPARE(text(field), QString());
        QCOMPARE(materials()->currentText(), QString());
        QCOMPARE(form->comboBox("Combo1").listIndex(), -1);
        session->advance(2 * heatTick);
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(text("Text5"), QString());
        QCOMPARE(materials()->count(), 12);
        QVERIFY(pick("Vidrio: 836"));
        session->advance(materialTick);
        QCOMPARE(text("Text2"), QString("836"));
    }

    // Form7, closed by its "Volver" or by its window's close box; Form6 ticks beneath it.
    void factorsPage_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Volver") << false;
        QTest::newRow("close box") << true;
    }
    void factorsPage() {
        QFETCH(bool, closeBox);
        QVERIFY(fill("2", "4180", "80", "20"));
        QVERIFY(test::click(*form, Factors));
        auto* page = session->top<HeatFactorsPage>();
        QVERIFY(page);
        QCOMPARE(page->caption(), QString("Factores del calor transferido"));
        QVERIFY(!form->takesInput());
        session->advance(heatTick);
        QCOMPARE(text("Text5"), QString("501600"));
        if (closeBox)
            page->window()->close();
        else
            QVERIFY(test::click(*page, "Volver"));
        session->settle();
        QCOMPARE(session->top(), form);
        QVERIFY(form->takesInput());
        QCOMPARE(session->formCount(), 2);
    }

    void backClosesAndReopensInTheDesignState() {
        QVERIFY(fill("2", "", "80", "20"));
        QVERIFY(pick("Agua: 4180"));
        session->advance(heatTick);
        QVERIFY(test::click(*form, "Volver"));
        session->settle();
        QCOMPARE(session->formCount(), 1);
        form = session->top<Opener>()->press();
        QVERIFY(form);
        QCOMPARE(materials()->count(), 12);
        QCOMPARE(form->comboBox("Combo1").listIndex(), -1);
        session->advance(heatTick);
        for (const char* field : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QCOMPARE(text(field), QString());
    }
};

QTEST_MAIN(HeatCalculatorTest)
#include "tst_heat_calculator.moc"
