// What another program did to a data file since it was read is seen, and a
// file its owner made read-only is never written.
#include "core/datafile.h"
#include "support/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void outsideChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<QString>("error");
        QTest::newRow("untouched") << "none" << false << QString();
        QTest::newRow("same size in place, time put back") << "in place" << true << QString();
        QTest::newRow("made read-only") << "read-only" << false << QStringLiteral("The file is read-only.");
    }
    void outsideChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, conflict);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        const QByteArray path8 = QFile::encodeName(path);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("12-01-26\t150\t\n") > 0);
        }
        core::DataFile file;
        QCOMPARE(file.read(path).status, core::FileRead::Read);
        struct stat before = {};
        QCOMPARE(::stat(path8.constData(), &before), 0);
        QByteArray onDisk = "12-01-26\t150\t\n";
        if (change == u"in place") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(9) && f.write("151") == 3);
            f.close();
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, path8.constData(), times, 0), 0);
            onDisk = "12-01-26\t151\t\n";
        } else if (change == u"read-only") {
            QCOMPARE(::chmod(path8.constData(), 0444), 0);
        }
        const core::FileResult written = file.write(path, "12-01-26\t150\t\n12-02-26\t149\t\n");
        QCOMPARE(written.conflict, conflict);
        QCOMPARE(written.error, error);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (conflict || !error.isEmpty())
            QCOMPARE(f.readAll(), onDisk);
        else
            QCOMPARE(f.readAll(), QByteArray("12-01-26\t150\t\n12-02-26\t149\t\n"));
    }
};

TARNWELL_TEST_MAIN(TestDataFile)
#include "tst_datafile.moc"
