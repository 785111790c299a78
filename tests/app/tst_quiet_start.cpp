// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a terminal starts it: a normal start says nothing there, also outside a login
// session, where no private runtime folder is named.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class QuietStart : public QObject {
    Q_OBJECT

    // The folder that the program looks into as it starts, when no session names one: the
    // user's own in the temporary folder.
    static QString standIn(const QString& temporary) {
        const passwd* user = getpwuid(geteuid());
        return temporary + u"/runtime-"_s + QString::fromLocal8Bit(user ? user->pw_name : "");
    }

private Q_SLOTS:
    // Qt looks into the runtime folder as it sets up, and makes it when it is missing: the
    // folder seen is the sign that the start-up has passed that point.
    void startsWithoutAWord_data() {
        QTest::addColumn<bool>("sessionFolder");
        QTest::newRow("outside a session, no folder named") << false;
        QTest::newRow("in a session that names its folder") << true;
    }

    void startsWithoutAWord() {
        QFETCH(bool, sessionFolder);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TMPDIR"_s, temporary.path());
        QString folder = standIn(temporary.path());
        if (sessionFolder) {
            folder = temporary.path() + u"/session"_s;
            environment.insert(u"XDG_RUNTIME_DIR"_s, folder);
        } else {
            environment.remove(u"XDG_RUNTIME_DIR"_s);
        }

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KINETRA_PROGRAM), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder), 60000);
        // Private to the user: read, write and enter for the owner, nothing for anyone else.
        const auto ownerGroupOther = QFile::Permissions(0x7077);
        QCOMPARE(QFileInfo(folder).permissions() & ownerGroupOther,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(program.state() == QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), QString());
    }
};

QTEST_GUILESS_MAIN(QuietStart)
#include "tst_quiet_start.moc"
