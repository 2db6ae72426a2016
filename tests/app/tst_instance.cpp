// One running copy per preferences folder: a second start brings the first
// forward and ends without touching a file.
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "app/runningcopy.h"
#include "support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>

using namespace testing;

namespace {

QProcess* startProgram(const PrefsFolder& prefs)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), prefs.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), prefs.dataPath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(TARNWELL_BINARY), {});
    return p;
}

// Every file under the folders, with its bytes.
QMap<QString, QByteArray> everything(const PrefsFolder& prefs)
{
    QMap<QString, QByteArray> out;
    for (const QString& root : {prefs.path(), prefs.dataPath()}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            out[f] = PrefsFolder::readFile(f);
        }
    }
    return out;
}

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { deleteWindows(); }

    void secondStartComesForward()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        prefs.write(QStringLiteral("tarnwell-accounts.txt"), "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n");
        App app;
        RunningCopy copy;
        QCOMPARE(copy.start(), RunningCopy::First);
        int forward = 0;
        connect(&copy, &RunningCopy::comeForward, &app, [&] {
            ++forward;
            app.comeForward();
        });
        app.start();
        Accounts::existing()->showMinimized();
        const QMap<QString, QByteArray> before = everything(prefs);

        std::unique_ptr<QProcess> second(startProgram(prefs));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(second->waitForFinished(10000));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE(forward, 1);
        QVERIFY(Accounts::existing()->isVisible() && !Accounts::existing()->isMinimized());
        QCOMPARE(everything(prefs), before);
    }

    void lockHeldButNoAnswer()
    {
        PrefsFolder prefs;
        QLockFile held(QDir(prefs.path()).filePath(QStringLiteral("tarnwell.lock")));
        QVERIFY(held.tryLock(0));
        RunningCopy copy;
        QCOMPARE(copy.start(), RunningCopy::Unreachable);
    }

    void killedCopysLockIsTakenOver()
    {
        PrefsFolder prefs;
        std::unique_ptr<QProcess> first(startProgram(prefs));
        const QString lock = QDir(prefs.path()).filePath(QStringLiteral("tarnwell.lock"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(lock).size() > 0, 10000);
        {
            RunningCopy probe; // the first copy answers
            QCOMPARE(probe.start(), RunningCopy::HandedOver);
        }
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        QVERIFY(QFileInfo::exists(lock)); // left behind by the killed copy
        RunningCopy next;
        QCOMPARE(next.start(), RunningCopy::First);
    }
};

TARNWELL_TEST_MAIN(TestInstance)
#include "tst_instance.moc"
