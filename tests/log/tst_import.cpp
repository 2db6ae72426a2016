// Readings from other programs and from spreadsheets: every format, date
// shape and number read right, in date order, nothing taken twice.
#include "log/csv.h"
#include "log/logdate.h"
#include "log/chartmath.h"
#include "log/logmerge.h"
#include "support/testsupport.h"

#include <QFile>

namespace {
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale germany(QLocale::German, QLocale::Germany);
const QDate today(2026, 12, 13);

std::optional<QDate> dateOf(const LogRow& row)
{
    return LogDate::parse(row.cell(LogRow::Date).toString(), us, today);
}

// The log lines an import adds to `log`, in date order.
QStringList merged(const Csv::Import& in, const QList<LogRow>& log = {})
{
    QStringList out;
    for (const LogRow& r : LogMerge::mergeNew(log, in.rows, dateOf).rows)
        out << r.line();
    return out;
}

QStringList reasons(const Csv::Import& in)
{
    QStringList out;
    for (const Csv::Rejected& r : in.rejected)
        out << QString::number(r.line) + QStringLiteral(": ") + r.reason;
    return out;
}

QByteArray fixture(const QString& name)
{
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
        QTest::newRow("our own") << "tarnwell.csv" << "Tarnwell"
                                 << QStringList{"11-20-26\t180\tran, then ate", "11-22-26\t179.5\t=1+1"};
        QTest::newRow("openScale") << "openscale.csv" << "openScale" << kilos;
        QTest::newRow("trale") << "trale.txt" << "trale"
                               << QStringList{"11-20-26\t179.9\t", "11-22-26\t179.0\t"};
        QTest::newRow("Withings") << "withings.csv" << "Withings" << kilos;
        QTest::newRow("Libra") << "libra.csv" << "Libra" << kilos;
        QTest::newRow("wger") << "wger.csv" << "wger" << QStringList{"11-20-26\t179.9\t", "11-22-26\t179.0\t"};
    }
    void otherPrograms()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QStringList, lines);
        const QByteArray content = fixture(file);
        QVERIFY(!content.isEmpty());
        const Csv::Import in = Csv::importLog(content, us, today);
        QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
        QCOMPARE(in.format, format);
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
        const Csv::Import in = Csv::importLog("Date,Weight (lb)\n\"" + date.toUtf8() + "\",150\n", us, today);
        QCOMPARE(reasons(in), QStringList());
        QCOMPARE(in.rows.size(), 1);
        QCOMPARE(in.rows.first().cell(LogRow::Date), logDate);
        // The chart reads the date back as it was.
        const std::optional<QDate> back = dateOf(in.rows.first());
        QVERIFY(back && *back <= today && back->year() >= 1900);
    }

    // Slash dates are read one way for the whole file, and the preview says which.
    void slashDates_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("said");
        QTest::newRow("a first number above 12")
            << QByteArray("date,weight\n03/04/2026,150\n20/11/2026,151\n") << us << "4-3-26" << "first number above 12";
        QTest::newRow("a second number above 12")
            << QByteArray("date,weight\n03/04/2026,150\n11/20/2026,151\n") << germany << "04.03.26"
            << "second number above 12";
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
        QCOMPARE(in.rows.first().cell(LogRow::Date), first);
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
        const Csv::Import in = Csv::importLog(csv, germany, today); // a metric computer: kilograms
        QVERIFY(in.kilograms);
        QCOMPARE(reasons(in), (QStringList{"3: the date cannot be read", "4: the date is before 1900",
                                           "5: the date is after today", "6: the weight is outside 1 to 1,500 lb",
                                           "7: the weight cannot be read", "8: the weight is outside 1 to 1,500 lb",
                                           "9: the weight cannot be read", "11: 1 fields instead of 2"}));
        QCOMPARE(in.rows.size(), 1);
        QCOMPARE(in.rows.first().cell(LogRow::Weight), u"177.5"); // 80.5 kg
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("stored"); // empty: not taken
        QTest::newRow("decimal comma") << "150,5" << "150.5";
        QTest::newRow("thousands and decimal point") << "1,234.5" << "1234.5";
        QTest::newRow("thousands and decimal comma") << "1.234,5" << "1234.5";
        QTest::newRow("with its unit") << "150 lbs" << "150";
        QTest::newRow("a misplaced group") << "1,23.5" << "";
        QTest::newRow("two decimal points") << "1.2.3" << "1.2.3"; // groups of one: not a number
    }
    void numbers()
    {
        QFETCH(QString, weight);
        QFETCH(QString, stored);
        const Csv::Import in =
            Csv::importLog("date;weight_lb\n2026-11-20;" + weight.toUtf8() + "\n", us, today);
        if (stored.isEmpty() || stored == u"1.2.3") {
            QCOMPARE(in.rows.size(), 0);
            QCOMPARE(in.rejected.size(), 1);
        } else {
            QCOMPARE(in.rows.size(), 1);
            QCOMPARE(in.rows.first().cell(LogRow::Weight), stored);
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
        QCOMPARE(merged(in), QStringList{"11-20-26\t150\ta"});
    }

    void olderEncoding()
    {
        const Csv::Import in = Csv::importLog("date,weight_lb,comment\n2026-11-20,150,caf\xe9\n", us, today);
        QCOMPARE(in.encoding, QStringLiteral("Windows-1252"));
        QCOMPARE(in.rows.first().cell(LogRow::Comment), QString::fromUtf8("caf\u00e9"));
    }

    // Imported history goes to its place; what is there already is left out.
    void mergedInDateOrder()
    {
        const QList<LogRow> log = {LogRow(QStringLiteral("11-20-26"), QStringLiteral("180"), {}),
                                   LogRow(QStringLiteral("11-22-26"), QStringLiteral("179"), QStringLiteral("x"))};
        const Csv::Import in = Csv::importLog("date,weight_lb,comment\n"
                                              "2026-11-22,178,second that day\n"
                                              "2026-11-01,185,older\n"
                                              "2026-11-20,180,the same again\n"
                                              "2026-11-25,177,newer\n"
                                              "2026-11-22,176,third that day\n",
                                              us, today);
        const LogMerge::Merged once = LogMerge::mergeNew(log, in.rows, dateOf);
        QCOMPARE(once.added, 4);
        QCOMPARE(once.duplicates, 1);
        QStringList lines;
        for (const LogRow& r : once.rows)
            lines << r.line();
        QCOMPARE(lines, (QStringList{"11-1-26\t185\tolder", "11-20-26\t180\t", "11-22-26\t179\tx",
                                     "11-22-26\t178\tsecond that day", "11-22-26\t176\tthird that day",
                                     "11-25-26\t177\tnewer"}));
        // The same file again adds nothing.
        const LogMerge::Merged twice = LogMerge::mergeNew(once.rows, in.rows, dateOf);
        QCOMPARE(twice.added, 0);
        QCOMPARE(twice.rows, once.rows);
    }
};

TARNWELL_TEST_MAIN(TestImport)
#include "tst_import.moc"
