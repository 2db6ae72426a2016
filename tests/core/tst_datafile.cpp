// What another program did to a data file since it was read is seen, a
// file its owner made read-only is never written, every line keeps the bytes
// of its own encoding, and a file that is a link stays one.
#include "core/appendfile.h"
#include "core/datafile.h"
#include "support/faults.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

void put(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
} // namespace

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

    // A reading typed into a file that is not all UTF-8: it is written as
    // UTF-8, and every line already there keeps its bytes, after this save
    // and the next.
    void eachLineKeepsItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QByteArray>("text"); // as read
        QTest::addColumn<QString>("typed");
        const struct {
            const char* name;
            QByteArray onDisk, text;
        } files[] = {
            {"UTF-8 with a stray byte", "12-01-26\t150\tcaf\xC3\xA9\n12-02-26\t149\tna\xEFve\n",
             "12-01-26\t150\tcaf\xC3\xA9\n12-02-26\t149\tna\xC3\xAFve\n"},
            {"Windows-1252", "12-01-26\t150\tcaf\xE9\n12-02-26\t149\t\x80 5 off\n12-03-26\t148\t\n",
             "12-01-26\t150\tcaf\xC3\xA9\n12-02-26\t149\t\xE2\x82\xAC 5 off\n12-03-26\t148\t\n"},
            {"UTF-8 with a byte-order mark",
             "\xEF\xBB\xBF"
             "12-01-26\t150\tcaf\xC3\xA9\n",
             "12-01-26\t150\tcaf\xC3\xA9\n"},
            {"the same line in both encodings", "12-01-26\t150\tcaf\xC3\xA9\n12-01-26\t150\tcaf\xE9\n",
             "12-01-26\t150\tcaf\xC3\xA9\n12-01-26\t150\tcaf\xC3\xA9\n"},
        };
        for (const auto& file : files)
            for (const QString& typed :
                 {QStringLiteral("ok"), QStringLiteral("\u00E9"), QStringLiteral("\u6F22")})
                QTest::addRow("%s, %s typed", file.name, qPrintable(typed))
                    << file.onDisk << file.text << typed;
    }
    void eachLineKeepsItsEncoding()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QByteArray, text);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        put(path, onDisk);
        core::DataFile file;
        const core::FileRead read = file.read(path);
        QCOMPARE(read.status, core::FileRead::Read);
        QCOMPARE(read.data, text);
        QCOMPARE(file.encoded(text), onDisk);

        const QByteArray added = "12-04-26\t147\t" + typed.toUtf8() + "\n";
        QVERIFY(file.write(path, text + added).ok());
        QCOMPARE(contentOf(path), onDisk + added);
        const QByteArray again = "12-05-26\t146\t" + typed.toUtf8() + "\n";
        QVERIFY(file.write(path, text + added + again).ok());
        QCOMPARE(contentOf(path), onDisk + added + again);
    }

    // A file linked from the preferences folder into another one (a synced
    // folder) is written where the link leads, and the link stays.
    void savingThroughALink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("targetThere");
        QTest::addColumn<QString>("error");
        QTest::newRow("to a file") << "direct" << true << QString();
        QTest::newRow("relative, to a file") << "relative" << true << QString();
        QTest::newRow("to a link to a file") << "two links" << true << QString();
        QTest::newRow("to a file not there yet") << "direct" << false << QString();
        QTest::newRow("to a read-only file")
            << "read-only" << true << QStringLiteral("The file is read-only.");
    }
    void savingThroughALink()
    {
        QFETCH(QString, link);
        QFETCH(bool, targetThere);
        QFETCH(QString, error);
        QTemporaryDir prefs, synced;
        const QString path = prefs.filePath(QStringLiteral(".tarnwell-Bob Lee.txt"));
        const QString target = synced.filePath(QStringLiteral("bob.txt"));
        const QByteArray old = "12-01-26\t150\t\n";
        if (targetThere)
            put(target, old);
        if (link == u"relative") {
            QVERIFY(QFile::link(QDir(prefs.path()).relativeFilePath(target), path));
        } else if (link == u"two links") {
            const QString middle = synced.filePath(QStringLiteral("middle.txt"));
            QVERIFY(QFile::link(target, middle));
            QVERIFY(QFile::link(middle, path));
        } else {
            QVERIFY(QFile::link(target, path));
        }
        if (link == u"read-only")
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0444), 0);
        const QStringList prefsBefore = entries(prefs.path());
        const QStringList syncedBefore = entries(synced.path());

        core::DataFile file;
        const core::FileRead read = file.read(path);
        QCOMPARE(read.status, targetThere ? core::FileRead::Read : core::FileRead::Missing);
        const QByteArray text = read.data + "12-02-26\t149\t\n";
        QCOMPARE(file.write(path, text).error, error);
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(contentOf(target), error.isEmpty() ? text : old);
        QCOMPARE(entries(prefs.path()), prefsBefore);
        QStringList syncedAfter = syncedBefore;
        if (!targetThere)
            syncedAfter = QStringList{QStringLiteral("bob.txt")};
        QCOMPARE(entries(synced.path()), syncedAfter);
        // Another program's change behind the link is seen.
        if (error.isEmpty()) {
            put(target, "12-01-26\t151\t\n");
            QVERIFY(file.write(path, text + "12-03-26\t148\t\n").conflict);
        }
    }

    // Adding a line writes only the line; a crash at any moment leaves the
    // file as it was or with the whole line once it is read again, and an
    // addition that fails takes its part back.
    void addingALine_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<qsizetype>("stop"); // where a crash stops it; -1: none
        QTest::addColumn<bool>("full");      // the disk too full for the line
        QTest::addColumn<QByteArray>("after");
        const QByteArray old = "12-01-26\t150\t\n", line = "12-02-26\t149.5\tran\n";
        QTest::newRow("added") << old << qsizetype(-1) << false << old + line;
        QTest::newRow("last line without its end") << QByteArray("12-01-26\t150") << qsizetype(-1) << false
                                                   << QByteArray("12-01-26\t150\n") + line;
        QTest::newRow("crash before the line") << old << qsizetype(0) << false << old + line;
        QTest::newRow("crash within the line") << old << qsizetype(7) << false << old + line;
        QTest::newRow("crash once written") << old << qsizetype(line.size()) << false << old + line;
        QTest::newRow("disk full") << old << qsizetype(-1) << true << old;
    }
    void addingALine()
    {
        QFETCH(QByteArray, old);
        QFETCH(qsizetype, stop);
        QFETCH(bool, full);
        QFETCH(QByteArray, after);
        const QByteArray line = "12-02-26\t149.5\tran\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        put(path, old);
        core::DataFile file;
        QCOMPARE(file.read(path).status, core::FileRead::Read);
        if (stop >= 0)
            core::stopNextAppendAfter(stop);
        std::optional<core::FileResult> added;
        {
            std::optional<testing::FileSizeLimit> limit;
            if (full)
                limit.emplace(long(old.size() + 5));
            added = file.append(path, line);
        }
        if (stop >= 0) {
            // The next run reads the file.
            core::DataFile next;
            QCOMPARE(next.read(path).data, after);
            QCOMPARE(contentOf(path), after);
            return;
        }
        QVERIFY(added);
        QCOMPARE(added->error.isEmpty(), !full);
        QCOMPARE(contentOf(path), after);
        if (full)
            return;
        // What was added is what the file holds: nothing changed outside,
        // and the whole text is not written again.
        QVERIFY(!file.changedOnDisk(path));
        const QByteArray whole = after.endsWith(line) && !old.endsWith('\n') ? old + '\n' + line : after;
        QVERIFY(file.write(path, whole).ok());
        QCOMPARE(contentOf(path), whole);
        // Another program's change since stops the next addition.
        put(path, after + "12-09-26\t140\t\n");
        QVERIFY(!file.append(path, line));
        // A note left from an addition long done changes nothing.
        core::finishAppend(path);
        QCOMPARE(contentOf(path), after + "12-09-26\t140\t\n");
    }

    // A sync tool that renames its version over the file as the line goes
    // in: the line is lost with the replaced file, so the addition is not
    // taken as done, and the whole save that follows finds the other
    // version instead of writing over it.
    void aFileReplacedAsALineGoesIn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        const QByteArray old = "12-01-26\t150\t\n", theirs = "12-01-26\t150\t\n12-03-26\t148\tlaptop\n";
        put(path, old);
        core::DataFile file;
        QCOMPARE(file.read(path).status, core::FileRead::Read);
        core::whenNextAppendIsWritten([&] {
            const QString other = dir.filePath(QStringLiteral(".syncthing.log.txt.tmp"));
            put(other, theirs);
            QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        });
        QVERIFY(!file.append(path, "12-02-26\t149\t\n"));
        QVERIFY(file.changedOnDisk(path));
        QVERIFY(file.write(path, old + "12-02-26\t149\t\n").conflict);
        QCOMPARE(contentOf(path), theirs);
    }
};

TARNWELL_TEST_MAIN(TestDataFile)
#include "tst_datafile.moc"
