// A save killed at any moment leaves the previous or the new file, whole.
#include "core/textfile.h"
#include "log/logfile.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

class TestCrashSave : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSaving()
    {
        QTemporaryDir dir;
        auto makeLog = [](int rows, const char* comment) {
            QList<LogRow> log;
            for (int i = 0; i < rows; ++i)
                log.append(LogRow(QStringLiteral("12-%1-26").arg(i % 28 + 1), QString::number(150 + i % 20),
                                  QString::fromLatin1(comment)));
            return LogFile::format(log);
        };
        const QByteArray a = makeLog(60000, "before"), b = makeLog(60001, "after the change");
        const QString target = dir.filePath(QStringLiteral(".tarnwell-Bob Lee.txt"));
        const QString fileA = dir.filePath(QStringLiteral("a")), fileB = dir.filePath(QStringLiteral("b"));
        QVERIFY(core::replaceFile(fileA, a).isEmpty());
        QVERIFY(core::replaceFile(fileB, b).isEmpty());
        QVERIFY(core::replaceFile(target, a).isEmpty());

        QRandomGenerator random(20261213);
        int sawA = 0, sawB = 0, interrupted = 0;
        const QStringList ours = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(".tarnwell-Bob Lee.txt")};
        // At least 200 kills, and more until one has landed in the middle of a save.
        int kills = 0;
        for (int k = 0; k < 200 || (interrupted == 0 && k < 3000); ++k) {
            ++kills;
            QProcess saver;
            saver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/savecrash"),
                        {target, fileA, fileB});
            QVERIFY(saver.waitForReadyRead(10000));
            QThread::usleep(random.bounded(20000));
            saver.kill(); // SIGKILL
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
            const core::FileRead after = core::readFile(target);
            QCOMPARE(after.status, core::FileRead::Read);
            QVERIFY2(after.data == a || after.data == b,
                     qPrintable(QStringLiteral("kill %1: %2 bytes").arg(k).arg(after.data.size())));
            (after.data == a ? sawA : sawB)++;
            // A temporary file left behind shows the kill landed while a new
            // version was being written, before it replaced the old one.
            QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            for (const QString& f : ours)
                left.removeOne(f);
            if (!left.isEmpty())
                ++interrupted;
            for (const QString& f : left)
                QFile::remove(dir.filePath(f));
        }
        qInfo("%d kills survived: %d left the first content, %d the second, %d landed in the middle of a save",
              kills, sawA, sawB, interrupted);
        QVERIFY(sawA > 0 && sawB > 0); // both versions were seen after kills
        QVERIFY(interrupted > 0);      // and kills interrupted saves under way
    }

    // Past a file-size limit (ulimit -f) the save fails with the system's
    // reason and the file keeps its last version; the limit's signal, at its
    // default, would have ended the program instead.
    void fileSizeLimit()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral(".tarnwell-Bob Lee.txt"));
        const QString fileA = dir.filePath(QStringLiteral("a")), fileB = dir.filePath(QStringLiteral("b"));
        const QByteArray small = "12-01-26\t150\t\n", large(64 * 1024, 'x');
        QVERIFY(core::replaceFile(fileA, small).isEmpty());
        QVERIFY(core::replaceFile(fileB, large).isEmpty());
        QVERIFY(core::replaceFile(target, small).isEmpty());

        QProcess saver;
        saver.setChildProcessModifier([] {
            const rlimit limit{16 * 1024, 16 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_DFL);
        });
        saver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/savecrash"),
                    {target, fileA, fileB});
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 1);
        QCOMPARE(saver.readAllStandardError(), QByteArray("File too large")); // strerror(EFBIG), C locale
        QCOMPARE(core::readFile(target).data, small);
        // No half-written temporary file stays beside it.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({QStringLiteral(".tarnwell-Bob Lee.txt"), QStringLiteral("a"), QStringLiteral("b")}));
    }
};

TARNWELL_TEST_MAIN(TestCrashSave)
#include "tst_crashsave.moc"
