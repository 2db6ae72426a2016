/*
 * Tests the trend rule trendsAt, LogModel against Qt's item-model checks, and how rows parsed by
 * LogFile keep their bytes, cells and extra fields. trendsAt reads weights through a callback, and
 * the one here aborts on any row outside 0..reference, so each rule row also proves which rows are
 * read. The LogRow tests check that a row outlives the text it was parsed from, that copies stay
 * apart when one is edited, and that cellStart cuts a comment at a given length in UTF-16 units.
 */
#include "log/trend.h"
#include "log/logfile.h"
#include "log/logmodel.h"
#include "support/testsupport.h"

#include <QAbstractItemModelTester>
#include <algorithm>
#include <cstring>
#include <iterator>

// Lets Trend values sit in QTest data columns.
Q_DECLARE_METATYPE(Trend)

using namespace Qt::StringLiterals;

namespace {
QList<double> repeat(double w, int n)
{
    return QList<double>(n, w);
}
} // namespace

class TestTrend : public QObject {
    Q_OBJECT
private slots:
    void rule_data()
    {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<int>("reference");
        QTest::addColumn<Trend>("last");
        QTest::addColumn<Trend>("seven");
        QTest::addColumn<Trend>("thirty");
        // One-letter names keep each data row on a single line.
        const Trend N = Trend::Unavailable, D = Trend::Down, S = Trend::Stable, U = Trend::Up;

        QTest::newRow("empty log") << QList<double>{} << -1 << N << N << N;
        QTest::newRow("one row") << QList<double>{150} << 0 << N << N << N;
        QTest::newRow("150 then 148") << QList<double>{150, 148} << 1 << D << N << N;
        QTest::newRow("equal to previous") << QList<double>{150, 150} << 1 << S << N << N;
        QTest::newRow("above previous") << QList<double>{150, 151} << 1 << U << N << N;
        QTest::newRow("seven rows: no average yet") << repeat(150, 7) << 6 << S << N << N;
        QTest::newRow("eighth row: average of last seven")
            << QList<double>{150, 150, 150, 150, 150, 151, 151, 151} << 7 << S << U << N;
        // The 1051 is the sum of rows 1 to 7. 1051 / 7 ≈ 150.14 truncates to 150, the same as the
        // reference weight 150. The 999 in row 0 lies outside those rows.
        QTest::newRow("1051 / 7 truncates to stable")
            << QList<double>{999, 150, 150, 151, 150, 150, 150, 150} << 7 << S << S << N;
        QTest::newRow("fractions dropped one reading at a time")
            << QList<double>{0, 150.9, 150.9, 150.9, 150.9, 150.9, 150.9, 150} << 7 << D << S << N;
        QTest::newRow("fractional reference is never stable")
            << QList<double>{0, 150, 150, 150, 150, 150, 150, 150.5} << 7 << U << U << N;
        // Thirty rows give no thirty-row trend; the row after them gives one.
        QTest::newRow("thirty rows: no 30 row average") << repeat(150, 30) << 29 << S << S << N;
        QTest::newRow("31st row") << (repeat(160, 30) << 150) << 30 << D << D << D;
        QTest::newRow("text weights read as 0") << QList<double>{150, 0} << 1 << D << N << N;
        QTest::newRow("rows after the reference play no part")
            << (QList<double>{150, 140} << repeat(999, 40)) << 1 << D << N << N;
        QTest::newRow("review of row 0 of a long log") << repeat(150, 40) << 0 << N << N << N;
    }
    void rule()
    {
        QFETCH(QList<double>, weights);
        QFETCH(int, reference);
        QFETCH(Trend, last);
        QFETCH(Trend, seven);
        QFETCH(Trend, thirty);
        const Trends t = trendsAt(
            [&](int i) {
                // Any read outside 0..reference aborts the test, so passing proves that rows after
                // the reference are never read.
                if (i < 0 || i > reference)
                    qFatal("read a row it must not read");
                return weights[i];
            },
            reference);
        QCOMPARE(t.lastRow, last);
        QCOMPARE(t.sevenRows, seven);
        QCOMPARE(t.thirtyRows, thirty);
    }

    void logModelKeepsQtsRules()
    {
        LogModel model;
        // From here on the tester checks every signal the model sends and fails the test on any
        // breach of Qt's model rules.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows({LogRow(QStringLiteral("1-1-26"), QStringLiteral("150"), {})});
        model.append(QList<LogRow>{LogRow(QStringLiteral("1-2-26"), QStringLiteral("149"), QStringLiteral("x")),
                                   LogRow(QStringLiteral("1-3-26"), QStringLiteral("148"), {})});
        // A tab inside a cell would split it in the tab-separated log, so the stored comment has a
        // space in its place.
        QVERIFY(model.setData(model.index(1, LogRow::Comment), QStringLiteral("two\tcells")));
        QCOMPARE(model.row(1).cell(LogRow::Comment), u"two cells");
        model.remove(0);
        QCOMPARE(model.rowCount(), 2);
        // With row 0 gone, row 1 is the last row appended, weighing 148.
        QCOMPARE(model.weight(1), 148.0);
        model.clear();
    }

    // A file's rows share its bytes: each keeps its cells, missing cells and
    // fields after the comment, with the file's own text long gone, and an
    // edit of one copy leaves the others as they were.
    void rowsOfAFile()
    {
        // A line as read, the cells it must give, and the text LogFile::format writes back for it.
        struct Case {
            const char* line;
            QStringList cells;
            const char* written;
        };
        // A row without a comment is written with a trailing tab. A date alone gets two tabs.
        // Fields after the comment are written back unchanged.
        const Case cases[] = {
            {"1-2-26\t150\tnote", {u"1-2-26"_s, u"150"_s, u"note"_s}, "1-2-26\t150\tnote"},
            {"1-3-26\t151", {u"1-3-26"_s, u"151"_s, {}}, "1-3-26\t151\t"},
            {"only a date", {u"only a date"_s, {}, {}}, "only a date\t\t"},
            {"1-4-26\t152\t\textra\tmore", {u"1-4-26"_s, u"152"_s, {}}, "1-4-26\t152\t\textra\tmore"},
            {"1-5-26\t150.5\tcaf\xc3\xa9 \xe2\x98\x95", {u"1-5-26"_s, u"150.5"_s, u"caf\u00e9 \u2615"_s},
             "1-5-26\t150.5\tcaf\xc3\xa9 \xe2\x98\x95"},
        };
        QByteArray text;
        for (const Case& c : cases)
            text += QByteArray(c.line) + "\r\n";
        QList<LogRow> rows = LogFile::parse(text);
        // Overwriting the text before clearing it means a row still reading from it would show
        // x's.
        text.fill('x'); // the rows keep the bytes they were read from
        text.clear();
        QCOMPARE(rows.size(), qsizetype(std::size(cases)));
        QByteArray written;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            for (int c = 0; c < LogRow::CellCount; ++c)
                QCOMPARE(rows[i].cell(c), cases[i].cells[c]);
            written += QByteArray(cases[i].written) + '\n';
        }
        QCOMPARE(LogFile::format(rows), written);
        QCOMPARE(rows[0].weight(), 150.0);
        QCOMPARE(rows[4].weight(), 150.5);

        const QList<LogRow> before = rows;
        rows[3].setCell(LogRow::Comment, u"now a comment"_s);
        // The new comment fills the third field, and the two fields after it are kept.
        QCOMPARE(rows[3].bytes(), "1-4-26\t152\tnow a comment\textra\tmore");
        QCOMPARE(before[3].bytes(), "1-4-26\t152\t\textra\tmore");
        // The untouched row still compares equal to its copy, while the edited one differs.
        QCOMPARE(rows[4], before[4]);
        QVERIFY(rows[3] != before[3]);

        // Bytes the text does not own are not kept as they are.
        char borrowed[] = "1-6-26\t153\t\n";
        // QByteArray::fromRawData does not copy, so the bytes live only in `borrowed`, which is
        // overwritten next except for its final zero.
        const QList<LogRow> fromBorrowed = LogFile::parse(QByteArray::fromRawData(borrowed, qsizetype(std::strlen(borrowed))));
        std::fill(std::begin(borrowed), std::end(borrowed) - 1, 'x');
        QCOMPARE(fromBorrowed.first().bytes(), "1-6-26\t153\t");
    }

    // The start of a cell, in characters, whatever their bytes and wherever
    // the characters are cut; a long cell is read no further than it needs.
    void cellStarts()
    {
        // One, two, three and four bytes a character (the last two UTF-16 units).
        const QString mixed = u"a\u00e9\u2615\U0001F600"_s;
        // Comments range from empty to 5000 three-byte characters and 5000 characters made of
        // surrogate pairs.
        const QString comments[] = {u""_s, u"short"_s, mixed.repeated(50), u"\u2615"_s.repeated(5000),
                                    u"\U0001F600"_s.repeated(5000)};
        for (const QString& comment : comments) {
            const LogRow row(u"1-2-26"_s, u"150"_s, comment);
            // Limits count UTF-16 units. For the surrogate-pair comment a limit of 5 expects
            // QString::first(5): two whole pairs and the first half of a third.
            for (qsizetype most : {0, 1, 2, 3, 5, 80, 2001})
                QCOMPARE(row.cellStart(LogRow::Comment, most), comment.first(std::min(most, comment.size())));
        }
    }
};

TARNWELL_TEST_MAIN(TestTrend)
#include "tst_trend.moc"
