// Exports of other weight trackers that a plain table reader cannot take:
// each format's own file read reading by reading, the lines it cannot read
// listed, and everything else left to the generic importer.
#include "log/trackerformats.h"
#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <zip.h>

using namespace TrackerFormats;

namespace {

// Finds the file under ../data/imports with QFINDTESTDATA. A file that cannot be opened gives an
// empty array, which the callers check before reading.
QByteArray fixture(const QString& name)
{
    QFile f(QFINDTESTDATA(QStringLiteral("../data/imports/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// As the importer hands a file over: decoded, its byte order mark gone.
QString decoded(const QByteArray& bytes)
{
    // Bytes that are not valid UTF-8 become replacement characters instead of ending the decode,
    // so a damaged file still reaches the reader.
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8(bytes);
}

// No unit gives an empty name. A format whose readings carry their own units, as in the Garmin
// Connect row, therefore compares as "".
QString unitName(std::optional<Unit> unit)
{
    if (!unit)
        return {};
    switch (*unit) {
    case Unit::Pounds: return "lb";
    case Unit::Kilograms: return "kg";
    case Unit::Stones: return "st";
    case Unit::Grams: return "g";
    }
    // Reached only for a value outside the four handled enumerators, so such a unit shows as "?"
    // rather than as an empty name.
    return "?";
}

// Each reading as "line|when|weight|unit|comment".
QStringList readings(const File& file)
{
    QStringList out;
    for (const Reading& r : file.readings)
        out << QStringList{QString::number(r.line), r.when, r.weight, unitName(r.unit), r.comment}.join('|');
    return out;
}

QStringList skipped(const File& file)
{
    QStringList out;
    for (const Skipped& s : file.skipped)
        out << QString::number(s.line) + ": " + s.reason;
    return out;
}

QString reason(const char* text)
{
    // Looks the text up in the TrackerFormats translation context, so expected reasons match
    // whatever translation is loaded for that context.
    return QCoreApplication::translate("TrackerFormats", text);
}
// Source texts of the reasons a reader can give. They are turned into expected strings through
// reason().
const char* const badDate = "the date or time cannot be read";
const char* const badWeight = "the weight cannot be read";
const char* const noDay = "no line with the day comes before this reading";
const char* const damaged = "the file is damaged or cut off here; nothing after it is read";

// A zip as the Health app shares it, with `entries` (name, content) in it.
QByteArray zipped(const QList<std::pair<QString, QByteArray>>& entries)
{
    // The directory and the zip inside it are deleted when `dir` goes out of scope, so the archive
    // is read back into memory before returning.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("export.zip").toLocal8Bit();
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive. Any libzip failure below makes the helper return
    // an empty array.
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const auto& [name, content] : entries) {
        // libzip reads the buffer when the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        // A source that was not added stays the caller's, so it is freed here and the unfinished
        // archive is dropped.
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
    }
    // A failed zip_close leaves the handle open, so it is discarded instead.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    // The path was made local 8-bit for libzip and is turned back into a QString for QFile.
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestTrackerFormats : public QObject {
    Q_OBJECT
private slots:
    // One export of each tracker, every reading checked.
    void exports_data()
    {
        // Columns: the fixture's name, the format name the reader must report, the unit for the
        // whole file, and every expected reading in the form readings() builds.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("lines");
        // Start times are UTC; the offset moves them to the phone's time, one past midnight.
        QTest::newRow("Samsung Health")
            << "com.samsung.health.weight.20200401101532.csv" << "Samsung Health" << "kg"
            << QStringList{"3|2020-01-05T08:53:00+01:00|81.4||", "4|2020-01-07T00:30:00+01:00|81.1||after the run",
                           "5|2020-03-30T07:12:00+02:00|80.6||"};
        // 2020-01-06 has no weight: passed over, not listed.
        QTest::newRow("Google Fit") << "Daily activity metrics.csv" << "Google Fit" << "kg"
                                    << QStringList{"2|2020-01-05|81.4||", "4|2020-01-07|81.05||"};
        // Lines 3 and 5 are the readings of lines 2 and 4 from a second app.
        QTest::newRow("Google Health")
            << "weight_2026-05-01.csv" << "Google Health" << "g"
            << QStringList{"2|2026-05-27T05:33:27Z|93400||", "4|2026-05-28T05:19:44Z|93600||",
                           "6|2026-05-29T06:02:10Z|93250||"};
        // 13-01-2019 settles that the days come first; Foods, Activities and Sleep are not weights.
        QTest::newRow("Fitbit") << "fitbit_export_20190201.csv" << "Fitbit" << ""
                                << QStringList{"3|2019-01-01|70.1||", "4|2019-01-02|70.3||", "5|2019-01-13|69.8||"};
        // Readings keep file order even when a later line has an earlier date, and a remark
        // becomes the comment.
        QTest::newRow("Renpho") << "RENPHO Health.csv" << "Renpho" << "kg"
                                << QStringList{"2|2024-01-02T10:20:30|76.15||",
                                               "3|2024-01-01T10:20:30|77.15||after the holidays"};
        // No unit for the whole file. Each reading carries "kg" itself, and the readings stay in
        // the file's order, newest first.
        QTest::newRow("Garmin Connect")
            << "Weight.csv" << "Garmin Connect" << ""
            << QStringList{"3|2026-07-18T08:28:00|80.0|kg|", "5|2026-07-15T09:46:00|80.5|kg|",
                           "6|2026-07-15T08:40:00|81.0|kg|", "7|2026-07-15T06:19:00|82.3|kg|"};
        // Only the top-level body mass records, each in its own unit and offset.
        QTest::newRow("Apple Health")
            << "export.xml" << "Apple Health" << ""
            << QStringList{"52|2016-11-27T23:51:18+03:00|62.5|kg|", "53|2022-08-31T00:00:00-04:00|198|lb|",
                           "54|2023-07-23T10:35:00-04:00|200|lb|"};
    }
    void exports()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QString, unit);
        QFETCH(QStringList, lines);
        // An empty array means the fixture could not be found or opened.
        const QByteArray content = fixture(file);
        QVERIFY(!content.isEmpty());
        // XML fixtures go to readAppleHealth as raw bytes. The others are decoded first, the way
        // the importer hands them over.
        const std::optional<File> read =
            file.endsWith(".xml") ? readAppleHealth(content) : TrackerFormats::read(decoded(content));
        QVERIFY(read);
        QCOMPARE(read->format, format);
        QCOMPARE(unitName(read->unit), unit);
        // Every line of these fixtures either becomes a reading or is passed over without being
        // listed.
        QCOMPARE(skipped(*read), QStringList());
        QCOMPARE(readings(*read), lines);
    }

    // Lines the exports write less often, and lines that cannot be read.
    void oddLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("skips");
        // Older versions name the columns with the type; a row without an offset is UTC.
        QTest::newRow("Samsung Health, named columns")
            << "com.samsung.health.weight,6313001,1\n"
               "com.samsung.health.weight.start_time,com.samsung.health.weight.weight,"
               "com.samsung.health.weight.time_offset\n"
               "2019-10-04 05:10:00.000,79.4,UTC-0330\n"
               "2019-10-05 05:10:00.000,79.2,\n"
               "yesterday,79.0,UTC+0200\n"
               "2019-10-07 05:10:00.000,heavy,UTC+0200\n"
               "2019-10-08 05:10:00.000,79.1,somewhere\n"
            << "kg" << QStringList{"3|2019-10-04T01:40:00-03:30|79.4||", "4|2019-10-05T05:10:00Z|79.2||"}
            << QStringList{"5: " + reason(badDate), "6: " + reason(badWeight), "7: " + reason(badDate)};
        // Stamps with offsets, zones, and the American form (the 14 settles the month first).
        QTest::newRow("Renpho, pounds and zones")
            << "Time of Measurement,Weight(lb),BMI,Body Fat(%),Remarks\n"
               "2026-03-01 08:30:00 +0100,179.5,26.5,24.1,\n"
               "2026-03-02T07:30:00Z,179.1,26.4,24.0,\n"
               "2026-03-03 06:45:10 GMT+08:00,178.9,26.4,24.0,\n"
               "03/14/2026 7:05 PM,178.8,26.3,23.9,evening\n"
               "03/15/2026 7:05,--,--,--,\n"
               "2026-02-30 07:00:00,178.0,26.3,23.9,\n"
            << "lb"
            << QStringList{"2|2026-03-01T08:30:00+01:00|179.5||", "3|2026-03-02T07:30:00Z|179.1||",
                           "4|2026-03-03T06:45:10+08:00|178.9||", "5|2026-03-14T19:05:00|178.8||evening"}
            << QStringList{"7: " + reason(badDate)};
        // The day before the month, a 24-hour clock and pounds; a reading before any day.
        QTest::newRow("Garmin Connect, pounds")
            << "Time,Weight,Change,BMI,Body Fat,Skeletal Muscle Mass,Bone Mass,Body Water,\n"
               "07:02,180.1 lbs,--,--,--,--,--,--,\n"
               "\" 21 Sep 2023\",\n"
               "17:08,179.5 lbs,0.2 lbs,24.6,21.5 %,73.6 lbs,11.2 lbs,57.3 %,\n"
               "06:19,--,--,--,--,--,--,--,\n"
               "25:19,179.4 lbs,--,--,--,--,--,--,\n"
               "\" 22 Sep 2023\",\n"
               "06:50,\"179,3 lbs\",--,--,--,--,--,--,\n"
            << "" << QStringList{"4|2023-09-21T17:08:00|179.5|lb|", "8|2023-09-22T06:50:00|179,3|lb|"}
            << QStringList{"2: " + reason(noDay), "6: " + reason(badDate)};
        // A column that names the unit; the day second only when a day tells so.
        QTest::newRow("Fitbit, pounds")
            << "Body\nDate,Weight (lbs),BMI,Fat\n\"01/02/2019\",\"154.6\",\"22.9\",\"0\"\n"
               "\"01/31/2019\",\"153.2\",\"22.7\",\"0\"\n\"01/32/2019\",\"153.0\",\"22.7\",\"0\"\n"
               "\"02/01/2019\",\"\",\"\",\"\"\nActivities\nDate,Steps\n\"02/01/2019\",\"5,120\"\n"
            << "lb" << QStringList{"3|2019-01-02|154.6||", "4|2019-01-31|153.2||"}
            << QStringList{"5: " + reason(badDate)};
    }
    void oddLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, skips);
        // The text is already a string, so it goes to read() without decoding.
        const std::optional<File> read = TrackerFormats::read(text);
        QVERIFY(read);
        QCOMPARE(unitName(read->unit), unit);
        QCOMPARE(readings(*read), lines);
        QCOMPARE(skipped(*read), skips);
    }

    // Files of no tracker here are left to the generic importer.
    void otherFiles_data()
    {
        // Each row must be turned down by both readers: read() after decoding, and readAppleHealth
        // on the raw bytes.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a plain table") << QByteArray("date,weight\n2026-01-01,180\n2026-01-02,179.5\n");
        QTest::newRow("openScale") << fixture("openscale.csv");
        QTest::newRow("Withings") << fixture("withings.csv");
        // The layout matches a weight export, but the type line names heights, so the layout alone
        // must not make it a weight file.
        QTest::newRow("Samsung Health's heights")
            << QByteArray("com.samsung.health.height,6313002,3\nstart_time,height,time_offset\n"
                          "2020-01-05 07:53:00.000,178.0,UTC+0100\n");
        QTest::newRow("Garmin without a day") << QByteArray("Time,Weight\n8:28 AM,80.0 kg\n");
        QTest::newRow("another program's XML") << QByteArray("<?xml version=\"1.0\"?>\n<gpx><trk/></gpx>\n");
        // A valid zip that holds no export.xml, so the zip path of readAppleHealth must give
        // nothing as well.
        QTest::newRow("a zip of something else") << zipped({{"notes/readme.txt", "hello"}});
    }
    void otherFiles()
    {
        QFETCH(QByteArray, content);
        // Empty content decodes to an empty string, which must also give no file.
        QVERIFY(!TrackerFormats::read(decoded(content)));
        QVERIFY(!readAppleHealth(content));
    }

    // The phone's export.zip reads as the export.xml in it, beside the other files it holds.
    void appleZip()
    {
        const QByteArray xml = fixture("export.xml");
        // export.xml is added last, after another XML file and a GPX file, so taking the first XML
        // entry would read the wrong file.
        const QByteArray zip = zipped({{"apple_health_export/export_cda.xml", "<ClinicalDocument/>"},
                                       {"apple_health_export/workout-routes/route_2019-06-01.gpx", "<gpx/>"},
                                       {"apple_health_export/export.xml", xml}});
        // Every zip starts with the "PK" signature. This confirms zipped() wrote an archive rather
        // than returning its empty failure value.
        QVERIFY(zip.startsWith("PK"));
        const std::optional<File> fromZip = readAppleHealth(zip);
        const std::optional<File> fromXml = readAppleHealth(xml);
        QVERIFY(fromZip && fromXml);
        QCOMPARE(fromZip->format, QString("Apple Health"));
        // Readings from the zip must match those from the bare XML, line numbers included, because
        // readings() puts the line first.
        QCOMPARE(readings(*fromZip), readings(*fromXml));
        QCOMPARE(readings(*fromZip).size(), 3);
        QCOMPARE(skipped(*fromZip), QStringList());
    }

    // Records Apple writes that are not a reading here, and a file cut short.
    void appleOddRecords()
    {
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HealthData locale=\"en_GB\">\n";
        const QByteArray records =
            " <Record type=\"HKQuantityTypeIdentifierBodyMass\" sourceName=\"Health\" unit=\"st\" "
            "startDate=\"2021-02-01 07:00:00 +0000\" endDate=\"2021-02-01 07:00:00 +0000\" value=\"12.5\"/>\n"
            " <Record type=\"HKQuantityTypeIdentifierBodyMass\" sourceName=\"Health\" unit=\"oz\" "
            "startDate=\"2021-02-02 07:00:00 +0000\" endDate=\"2021-02-02 07:00:00 +0000\" value=\"2800\"/>\n"
            " <Correlation type=\"HKCorrelationTypeIdentifierFood\" sourceName=\"Health\" "
            "startDate=\"2021-02-03 07:00:00 +0000\" endDate=\"2021-02-03 07:00:00 +0000\">\n"
            "  <Record type=\"HKQuantityTypeIdentifierBodyMass\" sourceName=\"Health\" unit=\"g\" "
            "startDate=\"2021-02-03 07:00:00 +0000\" endDate=\"2021-02-03 07:00:00 +0000\" value=\"79000\"/>\n"
            " </Correlation>\n"
            " <Workout workoutActivityType=\"HKWorkoutActivityTypeWalking\" sourceName=\"Watch\" "
            "startDate=\"2021-02-03 17:00:00 +0000\" endDate=\"2021-02-03 17:30:00 +0000\">\n"
            "  <WorkoutRoute sourceName=\"Watch\" startDate=\"2021-02-03 17:00:00 +0000\" "
            "endDate=\"2021-02-03 17:30:00 +0000\">\n"
            "   <Location date=\"2021-02-03 17:00:00 +0000\" latitude=\"51.5\" longitude=\"-0.1\"/>\n"
            "  </WorkoutRoute>\n"
            " </Workout>\n"
            " <Record type=\"HKQuantityTypeIdentifierBodyMass\" sourceName=\"Health\" unit=\"g\" "
            "startDate=\"2021-02-04 07:00:00 +0000\" endDate=\"2021-02-04 07:00:00 +0000\" value=\"79100\"/>\n";
        const std::optional<File> whole = readAppleHealth(head + records + "</HealthData>\n");
        QVERIFY(whole);
        QCOMPARE(readings(*whole),
                 (QStringList{"3|2021-02-01T07:00:00+00:00|12.5|st|", "13|2021-02-04T07:00:00+00:00|79100|g|"}));
        QCOMPARE(skipped(*whole), QStringList{"4: " + reason(badWeight)});

        // Cut inside the last record: what comes before is kept, and the break is listed.
        const std::optional<File> cut = readAppleHealth(head + records.left(records.lastIndexOf("value=")));
        QVERIFY(cut);
        QCOMPARE(readings(*cut), QStringList{"3|2021-02-01T07:00:00+00:00|12.5|st|"});
        QCOMPARE(cut->skipped.size(), 2);
        QCOMPARE(cut->skipped.last().reason, reason(damaged));

        // Written by another tool on a single line, the same readings.
        const std::optional<File> oneLine = readAppleHealth(QByteArray(head + records + "</HealthData>").replace('\n', ' '));
        QVERIFY(oneLine);
        QStringList moments;
        for (const Reading& r : oneLine->readings)
            moments << r.when + ' ' + r.weight;
        QCOMPARE(moments, (QStringList{"2021-02-01T07:00:00+00:00 12.5", "2021-02-04T07:00:00+00:00 79100"}));
    }

    // A large export, body mass among many other records, is read in one pass.
    void appleLarge()
    {
        // One record in ten is body mass. The rest are step counts with a nested MetadataEntry,
        // whose children must not be taken for readings.
        const int records = 200000;
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HealthData locale=\"en_US\">\n";
        // About 220 bytes a record, so the appends below rarely grow the array.
        xml.reserve(records * 220);
        for (int i = 0; i < records; ++i) {
            // Records are half an hour apart from 2015-01-01 07:00, each with the same -0500
            // offset.
            const QByteArray stamp = QDateTime(QDate(2015, 1, 1), QTime(7, 0))
                                         .addSecs(qint64(i) * 1800)
                                         .toString("yyyy-MM-dd HH:mm:ss")
                                         .toLatin1() +
                                     " -0500";
            if (i % 10 == 0)
                xml += " <Record type=\"HKQuantityTypeIdentifierBodyMass\" sourceName=\"Scale\" unit=\"lb\" "
                       "startDate=\"" + stamp + "\" endDate=\"" + stamp + "\" value=\"" +
                       QByteArray::number(150 + i % 40) + ".2\"/>\n";
            else
                xml += " <Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"iPhone\" unit=\"count\" "
                       "startDate=\"" + stamp + "\" endDate=\"" + stamp + "\" value=\"" +
                       QByteArray::number(i % 900) + "\">\n  <MetadataEntry key=\"HKWasUserEntered\" value=\"0\"/>\n"
                       " </Record>\n";
        }
        xml += "</HealthData>\n";
        QElapsedTimer timer;
        timer.start();
        const std::optional<File> read = readAppleHealth(xml);
        // Size and time are only logged; no time limit is checked.
        qInfo() << xml.size() / (1 << 20) << "MB read in" << timer.elapsed() << "ms";
        QVERIFY(read);
        // Body mass is written for i = 0, 10, …, 199990, which makes 20000 readings.
        QCOMPARE(read->readings.size(), records / 10);
        QCOMPARE(read->skipped.size(), 0);
        // The last body mass record has i = 199990, and 199990 % 40 = 30, so its value is 150 + 30
        // followed by ".2".
        QCOMPARE(read->readings.last().weight, QString("180.2"));
    }
};

TARNWELL_TEST_MAIN(TestTrackerFormats)
#include "tst_trackerformats.moc"
