// Readings from other programs and from spreadsheets: every format, date
// shape and number read right, in date order, nothing taken twice.
#include "log/csv.h"
#include "log/logdate.h"
#include "log/chartmath.h"
#include "log/importplan.h"
#include "log/logmerge.h"
#include "support/testsupport.h"

#include <QFile>
#include <ctime>

namespace {
// Both locales are passed as the desktop's locale. The German one makes a comma the decimal mark
// and puts the day first.
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale germany(QLocale::German, QLocale::Germany);
// A fixed today keeps "after today" rejections and two-digit year results independent of the real
// clock.
const QDate today(2026, 12, 13);

// ImportPlan and LogMerge read log dates through this one function, so matching and ordering agree
// on every row's day.
std::optional<QDate> dateOf(const LogRow& row)
{
    return LogDate::parse(row.cell(LogRow::Date), us, today);
}

// The log with what an import adds to it, in date order, as the file's unit is guessed.
QStringList merged(const Csv::Import& in, const QList<LogRow>& log = {})
{
    // The log is passed so that readings it already holds are left out, and pounds is given as the
    // log's unit.
    const ImportPlan plan(in, log, dateOf, Units::Weight::Pounds);
    QStringList out;
    for (const LogRow& r : LogMerge::inDateOrder(log, plan.newRows(), dateOf))
        out << r.line();
    return out;
}

// The rows an import would add to an empty log.
QList<LogRow> rows(const Csv::Import& in)
{
    // With an empty log, every plausible reading is new.
    return ImportPlan(in, {}, dateOf, Units::Weight::Pounds).newRows();
}

// Each rejection becomes "line: reason", so a mismatch shows which file line failed and why.
QStringList reasons(const Csv::Import& in)
{
    QStringList out;
    for (const Csv::Rejected& r : in.rejected)
        out << QString::number(r.line) + QStringLiteral(": ") + r.reason;
    return out;
}

// The desktop's time zone, for as long as it lives.
class InZone {
public:
    // Stores TZ as it was, then sets the new zone. tzset makes the C library reread TZ, and
    // without it local-time conversions would keep the old zone.
    explicit InZone(const char* zone)
        : m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~InZone()
    {
        // qgetenv returns a null array when TZ was unset, so the destructor unsets it instead of
        // leaving an empty TZ behind. The following tzset puts later tests back in the original
        // zone.
        if (m_before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_before);
        tzset();
    }

private:
    QByteArray m_before;
};

QByteArray fixture(const QString& name)
{
    // QFINDTESTDATA finds the file relative to the test source. An unreadable file yields an empty
    // array, which the caller checks.
    QFile f(QFINDTESTDATA(QStringLiteral("../data/imports/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestImport : public QObject {
    Q_OBJECT
private slots:
    // One file of each program's export, made from its documentation or source.
    void otherPrograms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("lines");
        // 81.6 kg / 0.45359237 = 179.897 lb; 81.2 kg = 179.015 lb.
        const QStringList kilos = {"11-20-26\t179.9\tafter the run", "11-22-26\t179.0\t"};
        // The "=1+1" comment comes back exactly as written.
        QTest::newRow("our own") << "tarnwell.csv" << "Tarnwell"
                                 << QStringList{"11-20-26\t180\tran, then ate", "11-22-26\t179.5\t=1+1"};
        QTest::newRow("openScale") << "openscale.csv" << "openScale" << kilos;
        QTest::newRow("trale") << "trale.txt" << "trale"
                               << QStringList{"11-20-26\t179.9\t", "11-22-26\t179.0\t"};
        QTest::newRow("Withings") << "withings.csv" << "Withings" << kilos;
        QTest::newRow("Libra") << "libra.csv" << "Libra" << kilos;
        QTest::newRow("wger") << "wger.csv" << "wger" << QStringList{"11-20-26\t179.9\t", "11-22-26\t179.0\t"};
        // Days as a desktop in Berlin sees them (stamps with an offset are moved to its day).
        QTest::newRow("Samsung Health") << "com.samsung.health.weight.20200401101532.csv" << "Samsung Health"
                                        << QStringList{"1-5-20\t179.5\t", "1-7-20\t178.8\tafter the run",
                                                       "3-30-20\t177.7\t"};
        QTest::newRow("Google Fit") << "Daily activity metrics.csv" << "Google Fit"
                                    << QStringList{"1-5-20\t179.5\t", "1-7-20\t178.7\t"};
        QTest::newRow("Google Health") << "weight_2026-05-01.csv" << "Google Health"
                                       << QStringList{"5-27-26\t205.9\t", "5-28-26\t206.4\t", "5-29-26\t205.6\t"};
        QTest::newRow("Fitbit") << "fitbit_export_20190201.csv" << "Fitbit"
                                << QStringList{"1-1-19\t154.5\t", "1-2-19\t155.0\t", "1-13-19\t153.9\t"};
        QTest::newRow("Renpho") << "RENPHO Health.csv" << "Renpho"
                                << QStringList{"1-1-24\t170.1\tafter the holidays", "1-2-24\t167.9\t"};
        // Several readings on one day are all kept, one log line each.
        QTest::newRow("Garmin Connect") << "Weight.csv" << "Garmin Connect"
                                        << QStringList{"7-15-26\t177.5\t", "7-15-26\t178.6\t", "7-15-26\t181.4\t",
                                                       "7-18-26\t176.4\t"};
        QTest::newRow("Apple Health") << "export.xml" << "Apple Health"
                                      << QStringList{"11-27-16\t137.8\t", "8-31-22\t198\t", "7-23-23\t200\t"};
    }
    void otherPrograms()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QStringList, lines);
        const QByteArray content = fixture(file);
        // A missing fixture stops the test here, before it can show up as a confusing format or
        // line mismatch.
        QVERIFY(!content.isEmpty());
        // The zone must outlive importLog, because stamps with an offset are moved to the local
        // day while the file is read.
        const InZone berlin("Europe/Berlin");
        // Beside a log of about 170 lb: a file that does not say its unit is
        // read in the one that fits.
        const Csv::Import in = Csv::importLog(content, us, today, 170);
        QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
        QCOMPARE(in.format, format);
        // No line of any fixture may be rejected.
        QCOMPARE(reasons(in), QStringList());
        QCOMPARE(merged(in), lines);
    }

    // Every date shape a spreadsheet writes becomes the log's own form.
    void dateShapes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("logDate");
        QTest::newRow("month/day/year") << "11/20/2026" << "11-20-26";
        QTest::newRow("day.month.year") << "20.11.2026" << "11-20-26";
        QTest::newRow("ISO with a time") << "2026-11-24 07:30" << "11-24-26";
        QTest::newRow("ISO with T and seconds") << "2026-11-24T07:30:15" << "11-24-26";
        QTest::newRow("day-Mon-year") << "24-Nov-2026" << "11-24-26";
        QTest::newRow("day Month year") << "24 November 2026" << "11-24-26";
        QTest::newRow("Month day, year") << "Nov 24, 2026" << "11-24-26";
        QTest::newRow("two-digit year") << "11/20/26" << "11-20-26";
        QTest::newRow("the log's own form") << "11-20-26" << "11-20-26";
        QTest::newRow("seconds since 1970") << "1795003200" << "11-18-26";
        // Two digits name the last hundred years; older dates keep all four.
        QTest::newRow("in the last century") << "1943-11-22" << "11-22-43";
        QTest::newRow("more than a century back") << "1910-05-05" << "1910-05-05";
    }
    void dateShapes()
    {
        QFETCH(QString, date);
        QFETCH(QString, logDate);
        // The date is quoted so that a comma inside it, as in the "Month day, year" shape, is not
        // taken as a field separator.
        const Csv::Import in = Csv::importLog("Date,Weight (lb)\n\"" + date.toUtf8() + "\",150\n", us, today);
        QCOMPARE(reasons(in), QStringList());
        // rows builds a fresh ImportPlan on each call, so these calls only read the same import
        // again.
        QCOMPARE(rows(in).size(), 1);
        QCOMPARE(rows(in).first().cell(LogRow::Date), logDate);
        // The chart reads the date back as it was.
        const std::optional<QDate> back = dateOf(rows(in).first());
        // The stored log form must parse back to a day no later than today and not before 1900. A
        // two-digit year must therefore resolve into the past century, not the coming one.
        QVERIFY(back && *back <= today && back->year() >= 1900);
    }

    // Slash dates are read one way for the whole file, and the preview says which.
    void slashDates_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("said");
        // One value above 12 in the first place decides day-first for the whole file, so the
        // earlier 03/04 row is read as day 3 of month 4.
        QTest::newRow("a first number above 12")
            << QByteArray("date,weight\n03/04/2026,150\n20/11/2026,151\n") << us << "4-3-26" << "first number above 12";
        QTest::newRow("a second number above 12")
            << QByteArray("date,weight\n03/04/2026,150\n11/20/2026,151\n") << germany << "04.03.26"
            << "second number above 12";
        // With no value above 12 in either place, the desktop's own order decides, and the German
        // locale puts the day first.
        QTest::newRow("undecided: as the computer writes dates")
            << QByteArray("date,weight\n03/04/2026,150\n") << germany << "03.04.26" << "as this computer";
    }
    void slashDates()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QLocale, locale);
        QFETCH(QString, first);
        QFETCH(QString, said);
        const Csv::Import in = Csv::importLog(csv, locale, today);
        QCOMPARE(reasons(in), QStringList());
        QCOMPARE(in.readings.first().date, first);
        // dateOrder is a sentence naming the rule that was used. The test only checks that it
        // contains the expected phrase.
        QVERIFY2(in.dateOrder.contains(said), qPrintable(in.dateOrder));
    }

    // What cannot be taken is listed with its line in the file, never taken in part.
    void rejected()
    {
        const QByteArray csv = "Date,Weight,Note\n"
                               "\n"                       // 2: empty, still counted
                               "someday,150,x\n"          // 3
                               "1899-12-31,150,\n"        // 4
                               "2026-12-14,150,\n"        // 5: tomorrow
                               "2026-11-01,\"1.234,5\",\n" // 6: read whole, in kilograms too much
                               "2026-11-02,12abc,\n"      // 7
                               "2026-11-03,0,\n"          // 8
                               "2026-11-04," + QByteArray(400, '9') + ",\n" // 9
                               "2026-11-05,80.5,ok\n"     // 10: taken
                               "2026-11-06\n";            // 11
        const Csv::Import in = Csv::importLog(csv, germany, today);
        QCOMPARE(reasons(in), (QStringList{"3: the date cannot be read", "4: the date is before 1900",
                                           "5: the date is after today", "7: the weight cannot be read",
                                           "8: the weight cannot be read", "9: the weight cannot be read",
                                           "11: 1 fields instead of 2"}));
        // 1,234.5 is read whole; in kilograms it is no plausible weight.
        ImportPlan plan(in, {}, dateOf, Units::Weight::Pounds);
        plan.setUnit(Csv::Unit::Kilograms);
        QCOMPARE(in.readings.size(), 2);
        QCOMPARE(in.readings[0].line, 6);
        QCOMPARE(plan.status(0), ImportPlan::Status::NotPlausible);
        QCOMPARE(plan.newRows().size(), 1);
        // 80.5 / 0.45359237 = 177.47 lb, stored with one decimal.
        QCOMPARE(plan.newRows().first().cell(LogRow::Weight), u"177.5"); // 80.5 kg
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("weight");
        // The "1.2.3" row also expects a rejection. Its stored value serves only as a marker, as
        // the check below shows.
        QTest::addColumn<QString>("stored"); // empty: not taken
        QTest::newRow("decimal comma") << "150,5" << "150.5";
        QTest::newRow("thousands and decimal point") << "1,234.5" << "1234.5";
        QTest::newRow("thousands and decimal comma") << "1.234,5" << "1234.5";
        QTest::newRow("with its unit") << "150 lbs" << "150";
        QTest::newRow("with its unit in German") << "150 Pfund" << "150";
        // The column name says pounds but the cell says kilograms, and the cell wins. 68 /
        // 0.45359237 = 149.91, stored as 149.9. The trailing period after the unit is accepted.
        QTest::newRow("in another unit than the column's") << "68 kg." << "149.9";
        QTest::newRow("a word that is no unit") << "150 abc" << "";
        QTest::newRow("a misplaced group") << "1,23.5" << "";
        QTest::newRow("two decimal points") << "1.2.3" << "1.2.3"; // groups of one: not a number
    }
    void numbers()
    {
        QFETCH(QString, weight);
        QFETCH(QString, stored);
        // A semicolon separates the fields, and the "_lb" suffix in the column name gives the
        // unit.
        const Csv::Import in =
            Csv::importLog("date;weight_lb\n2026-11-20;" + weight.toUtf8() + "\n", us, today);
        if (stored.isEmpty() || stored == u"1.2.3") {
            QCOMPARE(in.readings.size(), 0);
            QCOMPARE(in.rejected.size(), 1);
        } else {
            QCOMPARE(rows(in).size(), 1);
            QCOMPARE(rows(in).first().cell(LogRow::Weight), stored);
        }
    }

    void separatorsAndNames_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("comma, plain names") << QByteArray("Date,Weight,Comment\n2026-11-20,150,a\n");
        QTest::newRow("tab") << QByteArray("Date\tWeight\tNote\n2026-11-20\t150\ta\n");
        QTest::newRow("semicolon, timestamp, notes")
            << QByteArray("Timestamp;Weight (lb);Notes\n2026-11-20 07:00;150;a\n");
        QTest::newRow("quoted header, other order")
            << QByteArray("\"comment\",\"weight\",\"date\"\n\"a\",\"150\",\"2026-11-20\"\n");
    }
    void separatorsAndNames()
    {
        QFETCH(QByteArray, csv);
        const Csv::Import in = Csv::importLog(csv, us, today);
        QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
        // Every separator and header spelling must give the same log line. In the quoted header,
        // columns are matched by name, not by position.
        QCOMPARE(merged(in), QStringList{"11-20-26\t150\ta"});
    }

    void olderEncoding()
    {
        // The lone byte 0xE9 is not valid UTF-8, so the file is decoded as Windows-1252 and the
        // comment ends in é.
        const Csv::Import in = Csv::importLog("date,weight_lb,comment\n2026-11-20,150,caf\xe9\n", us, today);
        QCOMPARE(in.encoding, QStringLiteral("Windows-1252"));
        QCOMPARE(in.readings.first().comment, QString::fromUtf8("caf\u00e9"));
    }

    // The unit of weights a file does not name: the format, the header, the
    // log's own weights, what alone is plausible, the desktop; a guess says so.
    void unitOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("csv");
        // A usualPounds of 0 means there is no log to compare against.
        QTest::addColumn<double>("usualPounds");
        QTest::addColumn<QLocale>("desktop");
        QTest::addColumn<Csv::Unit>("unit");
        QTest::addColumn<bool>("certain");
        const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
        const QByteArray wger = "Date,Weight\n2026-11-20,77.0\n2026-11-21,76.8\n";
        // 77.0 read as kilograms is 77 / 0.45359237 = 169.8 lb, close to the log's 170, so
        // kilograms wins even on an American desktop.
        QTest::newRow("wger today, beside a log in pounds") << wger << 170.0 << us << Csv::Unit::Kilograms << false;
        QTest::newRow("in pounds beside a log in pounds") << QByteArray("Date,Weight\n2026-11-20,168.5\n") << 170.0
                                                         << britain << Csv::Unit::Pounds << false;
        QTest::newRow("openScale 3, beside a log")
            << QByteArray("DATE,TIME,WEIGHT,FAT,WATER,MUSCLE\n2026-11-20,07:10,81.4,20.1,55.2,40.3\n") << 180.0 << us
            << Csv::Unit::Kilograms << false;
        // 12.1 stones is 12.1 * 14 = 169.4 lb, which fits the 170 lb log.
        QTest::newRow("stones beside a log") << QByteArray("Date,Weight\n2026-11-20,12.1\n") << 170.0 << us
                                             << Csv::Unit::Stones << false;
        // 81400 fits no unit but grams, where it is 81.4 kg.
        QTest::newRow("grams: nothing else is plausible") << QByteArray("date,weight\n2026-11-20,81400\n") << 0.0
                                                           << us << Csv::Unit::Grams << false;
        // With no log, the desktop's locale breaks the tie, and the same data reads as kilograms
        // or as pounds.
        QTest::newRow("no log: a British desktop") << wger << 0.0 << britain << Csv::Unit::Kilograms << false;
        QTest::newRow("no log: an American desktop") << wger << 0.0 << us << Csv::Unit::Pounds << false;
        // A unit written in the header makes the result certain.
        QTest::newRow("the header says it") << QByteArray("Datum;Gewicht (kg)\n20.11.2026;77,0\n") << 170.0 << us
                                            << Csv::Unit::Kilograms << true;
        // This column layout fixes the unit to kilograms, so the result is certain without a unit
        // in the header.
        QTest::newRow("Mi Fit BODY.csv: always kilograms")
            << QByteArray("timestamp,weight,height,bmi,fatRate,bodyWaterRate,boneMass,metabolism,muscleRate,"
                          "visceralFat,impedance\n1795003200,77.0,170.0,26.6,0,0,0,0,0,0,0\n")
            << 0.0 << us << Csv::Unit::Kilograms << true;
    }
    void unitOfTheFile()
    {
        QFETCH(QByteArray, csv);
        QFETCH(double, usualPounds);
        QFETCH(QLocale, desktop);
        QFETCH(Csv::Unit, unit);
        QFETCH(bool, certain);
        const Csv::Import in = Csv::importLog(csv, desktop, today, usualPounds);
        QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
        QCOMPARE(in.unit, unit);
        QCOMPARE(in.unitCertain, certain);
        // unitBasis starts with "a guess" exactly when the unit is not certain.
        QCOMPARE(in.unitBasis.startsWith(QStringLiteral("a guess")), !certain);
    }

    // Our own export, in any unit, imported back adds nothing; in another
    // unit than it was written in, every reading is still found.
    void ownExportRoundTrip_data()
    {
        QTest::addColumn<Units::Weight>("unit");
        QTest::newRow("pounds") << Units::Weight::Pounds;
        QTest::newRow("kilograms") << Units::Weight::Kilograms;
        QTest::newRow("stones") << Units::Weight::Stones;
    }
    void ownExportRoundTrip()
    {
        QFETCH(Units::Weight, unit);
        QList<LogRow> log;
        // 149.95 has two decimals, so conversion to and from kilograms or stones must still land
        // close enough to match.
        const char* const weights[] = {"150", "151.3", "148.7", "149.95", "212", "98.4"};
        for (int i = 0; i < 6; ++i)
            log << LogRow(QStringLiteral("11-%1-26").arg(i + 1), QString::fromLatin1(weights[i]), QStringLiteral("c"));
        // The export uses the American locale and the import the German one, so the round trip
        // must not depend on the desktop's number format.
        const QByteArray csv = Csv::exportLog(log, us, today, unit);
        const Csv::Import in = Csv::importLog(csv, germany, today, Csv::usualPounds(log));
        QCOMPARE(in.readings.size(), 6);
        // The log's weights are taken to be in the exported unit, and each reading must still be
        // matched after conversion back.
        const ImportPlan plan(in, log, dateOf, unit);
        QCOMPARE(plan.count(ImportPlan::Status::InLog), 6);
        QCOMPARE(plan.newRows().size(), 0);
    }

    // A stamp with a zone or an offset is the desktop's local day; one
    // without is taken as local, fraction of a second or not.
    void timeZones_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("logDate");
        // Auckland is 13 hours ahead of UTC on the 1st of March.
        QTest::newRow("Z") << "2026-03-01T23:30:00Z" << "3-2-26";
        QTest::newRow("Z with a fraction") << "2026-03-01T23:30:00.000Z" << "3-2-26";
        QTest::newRow("+00:00") << "2026-03-01T23:30:00+00:00" << "3-2-26";
        QTest::newRow("+0000 after a space") << "2026-03-01 23:30:00 +0000" << "3-2-26";
        // 12:00 at -05:00 is 17:00 UTC, which is 06:00 on the next day at +13.
        QTest::newRow("an offset behind") << "2026-03-01T12:00:00-05:00" << "3-2-26";
        // An offset of +13 already matches Auckland, so the day stays as written.
        QTest::newRow("already local") << "2026-03-01T23:30:00+13:00" << "3-1-26";
        QTest::newRow("no zone") << "2026-03-01T23:30:00" << "3-1-26";
        QTest::newRow("no zone, a fraction") << "2026-03-01T23:30:00.250" << "3-1-26";
    }
    void timeZones()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, logDate);
        // The zone is held for the whole slot, so each row's stamp is converted against Auckland.
        const InZone auckland("Pacific/Auckland");
        const Csv::Import in = Csv::importLog("date,weight_lb\n" + stamp.toUtf8() + ",150\n", us, today);
        QCOMPARE(reasons(in), QStringList());
        QCOMPARE(in.readings.size(), 1);
        QCOMPARE(in.readings.first().date, logDate);
    }

    // Headers in the languages the program speaks and as trackers translate
    // them, a spreadsheet's "Unicode Text", and Libra's unquoted comments.
    void shapesOfFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("readings"); // day, value, unit, comment
        // FF FE is the UTF-16 little-endian byte-order mark. The string's code units follow as raw
        // bytes, two per character.
        const auto utf16 = [](const QString& text) {
            QByteArray out("\xFF\xFE");
            out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            return out;
        };
        // The expected strings keep the value as written, comma included, and add the unit's
        // symbol. A reading read as kilograms beside the 180 lb log fits, since 81.6 kg is about
        // 179.9 lb.
        QTest::newRow("German") << QByteArray("Datum;Gewicht;Kommentar\n20.11.2026;81,6;nach dem Lauf\n")
                                << "a spreadsheet" << QStringList{"2026-11-20 81,6 kg nach dem Lauf"};
        QTest::newRow("wger in German") << QByteArray("Gewicht,Datum\n81.6,2026-11-20\n") << "wger"
                                        << QStringList{"2026-11-20 81.6 kg "};
        QTest::newRow("French") << QByteArray("Date;Poids (kg);Remarque\n20/11/2026;81,6;\n") << "a spreadsheet"
                                << QStringList{"2026-11-20 81,6 kg "};
        QTest::newRow("Spanish") << QByteArray("Fecha;Peso;Nota\n20/11/2026;81,6;ok\n") << "a spreadsheet"
                                 << QStringList{"2026-11-20 81,6 kg ok"};
        QTest::newRow("Unicode Text") << utf16(QStringLiteral("Date\tWeight (lb)\tNote\r\n11/20/2026\t150.5\tcaf\u00e9\r\n"))
                                      << "a spreadsheet" << QStringList{QStringLiteral("2026-11-20 150.5 lb caf\u00e9")};
        // The semicolon inside the comment is not split off, because the expected comment keeps
        // "ran; then ate" whole.
        QTest::newRow("Libra, a ; in the comment")
            << QByteArray("#Libra\n#units:kg\n#date;weight;weight trend;body fat;body fat trend;comment\n"
                          "2026-11-20;81.6;81.6;;;ran; then ate\n")
            << "Libra" << QStringList{"2026-11-20 81.6 kg ran; then ate"};
    }
    void shapesOfFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, format);
        QFETCH(QStringList, readings);
        // The German locale and a 180 lb log are shared by every row, so only the file's own shape
        // changes between rows.
        const Csv::Import in = Csv::importLog(file, germany, today, 180);
        QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
        QCOMPARE(reasons(in), QStringList());
        QCOMPARE(in.format, format);
        QStringList got;
        for (const Csv::Reading& r : in.readings)
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.day.toString(Qt::ISODate), r.value, Csv::unitSymbol(r.unit.value_or(in.unit)), r.comment);
        QCOMPARE(got, readings);
    }

    // A newest-first file lands as an oldest-first one does, and a log that
    // is not in date order keeps its rows where they are.
    void mergeOrder()
    {
        QList<LogRow> log;
        // The log is out of date order on purpose, and the test checks that it keeps that order.
        for (int day : {3, 10, 7, 20})
            log << LogRow(QStringLiteral("11-%1-26").arg(day), QStringLiteral("150"), QStringLiteral("was"));
        log << LogRow(QStringLiteral("someday"), QStringLiteral("150"), QStringLiteral("undated"));
        QList<LogRow> incoming;
        for (int day : {25, 20, 10, 8, 5, 1})
            incoming << LogRow(QStringLiteral("11-%1-26").arg(day), QStringLiteral("151"), QStringLiteral("new"));
        incoming << LogRow(QStringLiteral("never"), QStringLiteral("151"), QStringLiteral("undated new"));
        // reversed is incoming from newest to oldest, with the undated row still placed last.
        QList<LogRow> reversed(incoming.crbegin() + 1, incoming.crend());
        reversed << incoming.last();
        const auto lines = [](const QList<LogRow>& rows) {
            QStringList out;
            for (const LogRow& r : rows)
                out << r.cell(LogRow::Date) + u' ' + r.cell(LogRow::Comment);
            return out;
        };
        // Each new row goes after the log rows on or before its day, so the log's 10 stays ahead
        // of its 7. On a shared day, the log's row comes first. Undated rows go to the end, the
        // log's before the new ones.
        const QStringList expected = {"11-1-26 new", "11-3-26 was", "11-5-26 new", "11-10-26 was", "11-7-26 was",
                                      "11-8-26 new", "11-10-26 new", "11-20-26 was", "11-20-26 new",
                                      "11-25-26 new", "someday undated", "never undated new"};
        QCOMPARE(lines(LogMerge::inDateOrder(log, incoming, dateOf)), expected);
        QCOMPARE(lines(LogMerge::inDateOrder(log, reversed, dateOf)), expected);
    }

    // Imported history goes to its place; what is there already is left out.
    void mergedInDateOrder()
    {
        // An existing row carries an empty comment, so matching cannot depend on comments.
        const QList<LogRow> log = {LogRow(QStringLiteral("11-20-26"), QStringLiteral("180"), {}),
                                   LogRow(QStringLiteral("11-22-26"), QStringLiteral("179"), QStringLiteral("x"))};
        const Csv::Import in = Csv::importLog("date,weight_lb,comment\n"
                                              "2026-11-22,178,second that day\n"
                                              "2026-11-01,185,older\n"
                                              "2026-11-20,180,the same again\n"
                                              "2026-11-25,177,newer\n"
                                              "2026-11-22,176,third that day\n",
                                              us, today);
        const ImportPlan first(in, log, dateOf, Units::Weight::Pounds);
        // The second row matches the log by day and weight despite its different comment. The two
        // same-day rows with other weights count as new.
        QCOMPARE(first.count(ImportPlan::Status::New), 4);
        QCOMPARE(first.count(ImportPlan::Status::InLog), 1);
        const QList<LogRow> once = LogMerge::inDateOrder(log, first.newRows(), dateOf);
        QStringList lines;
        for (const LogRow& r : once)
            lines << r.line();
        // The matched row keeps the log's empty comment. New rows on a shared day follow the log's
        // row in file order.
        QCOMPARE(lines, (QStringList{"11-1-26\t185\tolder", "11-20-26\t180\t", "11-22-26\t179\tx",
                                     "11-22-26\t178\tsecond that day", "11-22-26\t176\tthird that day",
                                     "11-25-26\t177\tnewer"}));
        // The same file again adds nothing.
        QCOMPARE(ImportPlan(in, once, dateOf, Units::Weight::Pounds).count(ImportPlan::Status::New), 0);
    }
};

TARNWELL_TEST_MAIN(TestImport)
#include "tst_import.moc"
