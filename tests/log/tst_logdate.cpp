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
        QCOMPARE(in.readings.size(), 1);
        QCOMPARE(LogDate::parse(in.readings.first().date, us, today),
                 std::optional<QDate>(expected));
    }

    // A log is read in the form its own rows are written in, whoever's
    // desktop opens it; on a tie, in the desktop's.
    void formOfALog_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("form"); // a locale with the expected short date
        QStringList december;
        for (int day = 1; day <= 12; ++day)
            december << QStringLiteral("12-%1-26").arg(day);
        QTest::newRow("US days on a Spanish desktop") << december << "es_ES" << "en_US";
        QTest::newRow("US days on a French desktop") << december << "fr_FR" << "en_US";
        QTest::newRow("US days on a German desktop") << december << "de_DE" << "en_US";
        QTest::newRow("US days on a US desktop") << december << "en_US" << "en_US";
        const QStringList german = {"01.12.26", "02.12.26", "13.12.26"};
        QTest::newRow("German days on a US desktop") << german << "en_US" << "de_DE";
        // 5-6-26 reads as 6 May or 5 June: the desktop decides.
        QTest::newRow("a tie, Spanish desktop") << QStringList{"5-6-26"} << "es_ES" << "es_ES";
        QTest::newRow("a tie, US desktop") << QStringList{"5-6-26"} << "en_US" << "en_US";
        QTest::newRow("only ISO dates") << QStringList{"2026-12-01", "2026-12-02"} << "fr_FR" << "fr_FR";
        QTest::newRow("no dates") << QStringList{"", "soon"} << "de_DE" << "de_DE";
        // A row another form cannot read settles it, in any place.
        QTest::newRow("one day past the 12th") << QStringList{"1-2-26", "1-3-26", "1-13-26"} << "es_ES" << "en_US";
    }
    void formOfALog()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, desktop);
        QFETCH(QString, form);
        const QList<QStringView> views(cells.cbegin(), cells.cend());
        const QLocale found = LogDate::formOf(views, QLocale(desktop), today);
        QCOMPARE(found.dateFormat(QLocale::ShortFormat), QLocale(form).dateFormat(QLocale::ShortFormat));
        // New rows are written in that form and read back as their date.
        const QString cell = LogDate::cellOf(today, found, today);
        QCOMPARE(LogDate::parse(cell, found, today), std::optional<QDate>(today));
        QCOMPARE(LogDate::formOf({cell}, QLocale(desktop), today).dateFormat(QLocale::ShortFormat),
                 found.dateFormat(QLocale::ShortFormat));
    }
};

TARNWELL_TEST_MAIN(TestLogDate)
#include "tst_logdate.moc"
