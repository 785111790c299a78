// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of forms: each line names its own design and file pair, and the screenshot
// script pictures exactly the forms it lists. (That every form is reached the way its line
// says, the scripted run walks through the program's own buttons and menu.)
#include "app/forms.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kinetra;

class FormList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachLineIsItsForm_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < allForms().size(); ++i)
            QTest::newRow(allForms()[i].name) << int(i);
    }
    void eachLineIsItsForm() {
        QFETCH(int, index);
        const FormEntry& entry = allForms()[size_t(index)];
        QCOMPARE(entry.design().name, QString::fromUtf8(entry.name));
        QCOMPARE(formNamed(QString::fromUtf8(entry.name)), &entry);
        QStringList pair;
        for (const char* dir : {"app", "calculators", "explanations", "pages"})
            for (const char* ext : {".cpp", ".h"})
                if (QFile::exists(QStringLiteral(KINETRA_SOURCE_DIR "/src/%1/%2%3")
                                      .arg(QLatin1StringView(dir), QLatin1StringView(entry.file),
                                           QLatin1StringView(ext))))
                    pair << QLatin1StringView(ext);
        QCOMPARE(pair, (QStringList{".cpp", ".h"}));
        if (entry.opener)
            QVERIFY2(formNamed(QString::fromUtf8(entry.opener)), entry.opener);
    }

    // A form whose files are there but whose line was forgotten would drop out of every test
    // that goes over all forms: each design in the sources has its line.
    void everyDesignIsListed() {
        static const QRegularExpression designName(QStringLiteral("\\.name = u\"(Form\\d+)\"_s"));
        QStringList designed;
        for (const char* dir : {"app", "calculators", "explanations", "pages"}) {
            const QDir folder(QStringLiteral(KINETRA_SOURCE_DIR "/src/") + QLatin1StringView(dir));
            for (const QString& file : folder.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
                QFile source(folder.filePath(file));
                QVERIFY(source.open(QIODevice::ReadOnly));
                for (const QRegularExpressionMatch& match :
                     designName.globalMatch(QString::fromUtf8(source.readAll())))
                    designed << match.captured(1);
            }
        }
        QStringList listed;
        for (const FormEntry& entry : allForms())
            listed << QString::fromUtf8(entry.name);
        designed.sort();
        listed.sort();
        QCOMPARE(designed, listed);
    }

    // The screenshot script takes one picture named after each form's files (and one more,
    // "_end", at an animation's end): none missing, none of a form the list does not know.
    void screenshotsPictureEveryForm() {
        QFile script(QStringLiteral(KINETRA_SOURCE_DIR "/scripts/screenshots"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(script.readAll());
        QSet<QString> shot;
        static const QRegularExpression shotLine(QStringLiteral("^\\s*shot (\\w+?)(?:_end)?$"),
                                                 QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match : shotLine.globalMatch(text))
            shot << match.captured(1);
        // The pages of the "?" menu are shot by a helper given the file's name.
        static const QRegularExpression pageLine(QStringLiteral("^\\s*page \\d+ \"[^\"]*\" (\\w+)"),
                                                 QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match : pageLine.globalMatch(text))
            shot << match.captured(1);
        QStringList listed;
        for (const FormEntry& entry : allForms())
            listed << QString::fromUtf8(entry.file);
        listed.sort();
        QStringList pictured = shot.values();
        pictured.sort();
        QCOMPARE(pictured, listed);
    }
};

QTEST_MAIN(FormList)
#include "tst_form_list.moc"
