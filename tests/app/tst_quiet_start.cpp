// SPDX-License-Identifier: GPL-3.0-or-later
// A start outside a login session says nothing on the terminal: no private runtime folder is
// named there, and the program names for Qt the one Qt would take itself. Qt's lookup of that
// folder (which Qt 6.4 makes as it starts) then finds it without a word, and a real fault of
// the folder is still reported.
#include "runtime/runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

using namespace kinetra;
using namespace Qt::StringLiterals;

namespace {
QStringList said; // what Qt says on the terminal meanwhile

void listen(QtMsgType, const QMessageLogContext&, const QString& message) {
    said << message;
}
} // namespace

class QuietStart : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;
    QString folder; // where the case puts the runtime folder

    // The folder that Qt takes when none is named: the user's own in the temporary folder.
    QString standIn() const {
        const passwd* user = getpwuid(geteuid());
        return temporary.path() + u"/runtime-"_s + QString::fromLocal8Bit(user ? user->pw_name : "");
    }

    static QFile::Permissions ownerGroupOther(const QString& path) {
        return QFileInfo(path).permissions() & QFile::Permissions(0x7077);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(temporary.isValid());
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        said.clear();
    }
    void cleanup() {
        qInstallMessageHandler(nullptr);
        QDir(standIn()).removeRecursively();
        QDir(temporary.path() + u"/session"_s).removeRecursively();
    }

    void namesTheFolderQtWouldTake_data() {
        QTest::addColumn<QString>("session");   // the folder the session names; none when empty
        QTest::addColumn<bool>("openToOthers"); // the stand-in there already, readable by all
        QTest::addColumn<bool>("warned");
        QTest::newRow("outside a session") << QString() << false << false;
        QTest::newRow("a session's folder") << u"/session"_s << false << false;
        QTest::newRow("the stand-in open to all") << QString() << true << true;
    }

    void namesTheFolderQtWouldTake() {
        QFETCH(QString, session);
        QFETCH(bool, openToOthers);
        QFETCH(bool, warned);
        const QString expected = session.isEmpty() ? standIn() : temporary.path() + session;
        if (!session.isEmpty())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(expected));
        if (openToOthers)
            QVERIFY(QDir().mkdir(standIn(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther));

        rt::Runtime::nameRuntimeFolder();
        qInstallMessageHandler(listen);
        const QString found = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        qInstallMessageHandler(nullptr);

        if (warned) {
            // Said once or more, and of this folder.
            QVERIFY2(!said.isEmpty() && said.first().contains(standIn()), qPrintable(said.join(u'\n')));
            return;
        }
        QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
        QCOMPARE(found, expected);
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), expected);
        // Made private to the user: read, write and enter for the owner, nothing for anyone else.
        QCOMPARE(ownerGroupOther(found), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(QuietStart)
#include "tst_quiet_start.moc"
