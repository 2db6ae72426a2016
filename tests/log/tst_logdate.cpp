// A two-digit year means the same year whether the log holds it or a file
// being imported does.
#include "log/csv.h"
#include "log/logdate.h"
#include "support/testsupport.h"

namespace {
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QDate today(2026, 12, 13);
} // namespace

class TestLogDate : public QObject {
    Q_OBJECT
private slots:
    void twoDigitYears_data()
    {
        QTest::addColumn<QString>("monthDay"); // M-d
        QTest::addColumn<QString>("year");     // two digits
        QTest::addColumn<QDate>("expected");
        QTest::newRow("this year") << "12-1" << "26" << QDate(2026, 12, 1);
        QTest::newRow("last year") << "1-5" << "25" << QDate(2025, 1, 5);
        QTest::newRow("beyond next year") << "1-5" << "28" << QDate(1928, 1, 5);
        QTest::newRow("nine years ahead") << "11-20" << "35" << QDate(1935, 11, 20);
        QTest::newRow("turn of the century") << "6-30" << "00" << QDate(2000, 6, 30);
        QTest::newRow("last century") << "3-9" << "99" << QDate(1999, 3, 9);
    }
    void twoDigitYears()
    {
        QFETCH(QString, monthDay);
        QFETCH(QString, year);
        QFETCH(QDate, expected);
        QCOMPARE(LogDate::fullYear(year.toInt(), today), expected.year());
        QCOMPARE(LogDate::fullYear(27, today), 2027); // next year still counts as weighed
        // As the log holds it.
        QCOMPARE(LogDate::parse(monthDay + u'-' + year, us, today), std::optional<QDate>(expected));
        // As a file to import writes it.
        const QString line = QString(monthDay).replace(u'-', u'/') + u'/' + year;
        const Csv::Import in = Csv::importLog(QStringLiteral("Date,Weight\n%1,150\n").arg(line).toUtf8(), us, today);
        QVERIFY2(in.rejected.isEmpty(), qPrintable(in.rejected.isEmpty() ? QString() : in.rejected.first().reason));
        QCOMPARE(in.rows.size(), 1);
        QCOMPARE(LogDate::parse(in.rows.first().cell(LogRow::Date).toString(), us, today),
                 std::optional<QDate>(expected));
    }
};

TARNWELL_TEST_MAIN(TestLogDate)
#include "tst_logdate.moc"
