
/*
 * Checks the weight table model and how it loads and saves files, without showing any window. The
 * default tables are checked line by line in the files that savePlist writes. Loading is checked
 * against short and long lines, empty lines and free text. The model is also run under
 * QAbstractItemModelTester. Each test makes its own preferences folder and dialog recorder on the
 * stack and deletes the table windows it got before they go out of scope.
 */
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"
#include "tables/weighttable.h"

#include <QAbstractItemModelTester>

using testing::PrefsFolder;
using testing::RecordingDialogs;

class TestWeightTable : public QObject {
    Q_OBJECT
private slots:
    void defaultsAndTheirFiles()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        auto* adult = testing::app()->adultTable();
        auto* youth = testing::app()->youthTable();
        QVERIFY(!adult->isVisible() && !youth->isVisible());
        QCOMPARE(adult->table()->rowCount(), 48);
        QCOMPARE(youth->table()->rowCount(), 19);
        QVERIFY(!prefs.exists(WeightTables::fileName(TableKind::Adult))); // loading writes nothing

        QVERIFY(adult->savePlist());
        QVERIFY(youth->savePlist());
        const QList<QByteArray> adultLines = prefs.read(QStringLiteral("tarnwell-table1.txt")).split('\n');
        const QList<QByteArray> youthLines = prefs.read(QStringLiteral("tarnwell-table2.txt")).split('\n');
        QCOMPARE(adultLines.size(), 49); // 48 lines, each ended
        QCOMPARE(adultLines.last(), QByteArray());
        QCOMPARE(adultLines[0], QByteArray("4' 0\"\t48\t72.0\t71.0"));
        QCOMPARE(adultLines[11], QByteArray("4' 11\"\t59\t109.0\t109.0"));
        QCOMPARE(adultLines[23], QByteArray("5' 11\"\t71\t157.5\t157.5"));
        QCOMPARE(adultLines[47], QByteArray("7' 11\"\t95\t282.0\t282.0"));
        // Rows 1 to 47 must each be one inch above 48 + (i - 1), have equal weights in both
        // columns with one decimal, and rise strictly. Row 0 is skipped because its two weights
        // differ.
        for (int i = 1; i < 48; ++i) {
            const QList<QByteArray> f = adultLines[i].split('\t');
            QCOMPARE(f.size(), 4);
            QCOMPARE(f[1].toInt(), 48 + i);
            QCOMPARE(f[2], f[3]);
            // The dot must be second from the end. For example, "157.5" has size 5 and its dot at
            // index 3.
            QCOMPARE(f[2].indexOf('.'), f[2].size() - 2); // one decimal
            QVERIFY(f[2].toDouble() > adultLines[i - 1].split('\t')[2].toDouble());
        }
        // 19 youth rows plus the empty part after the last newline.
        QCOMPARE(youthLines.size(), 20);
        QCOMPARE(youthLines[0], QByteArray("2\t24\t27\t28"));
        QCOMPARE(youthLines[7], QByteArray("9\t108\t64\t63"));
        QCOMPARE(youthLines[18], QByteArray("20\t240\t128\t156"));
        delete adult;
        delete youth;
    }

    void loadingFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QStringList>>("rows");
        // A line with fewer than four fields is padded to four cells with empty strings.
        QTest::newRow("two fields") << QByteArray("5' 0\"\t60\n")
                                    << QList<QStringList>{{"5' 0\"", "60", "", ""}};
        // Only the first four fields are shown as cells; the extra ones come back only on saving.
        QTest::newRow("six fields") << QByteArray("a\t60\t1\t2\t3\t4\n")
                                    << QList<QStringList>{{"a", "60", "1", "2"}};
        QTest::newRow("empty file") << QByteArray() << QList<QStringList>{};
        // Blank lines are dropped and a trailing carriage return is stripped from a field.
        QTest::newRow("empty line skipped") << QByteArray("a\t1\t2\t3\n\nb\t4\t5\t6\r\n")
                                            << QList<QStringList>{{"a", "1", "2", "3"}, {"b", "4", "5", "6"}};
        QTest::newRow("text kept") << QByteArray("x\t70\t150 lbs\t\n")
                                   << QList<QStringList>{{"x", "70", "150 lbs", ""}};
    }
    void loadingFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QStringList>, rows);
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        prefs.write(QStringLiteral("tarnwell-table1.txt"), content);
        auto* adult = testing::app()->adultTable();
        QList<QStringList> got;
        // Each WeightRow is copied into a QStringList so it can be compared with the expected
        // cells.
        for (const WeightRow& r : adult->table()->rows())
            got << QStringList(r.begin(), r.end());
        QCOMPARE(got, rows);
        delete adult;
    }

    // Fields another program added after the fourth stay as they were.
    void unknownFieldsAreKept()
    {
        const QByteArray content = "a\t60\t1\t2\t3\t4\nb\t61\t5\t6\t\n";
        // Parsing and then formatting must return the same bytes, including the fifth and sixth
        // fields and a trailing empty field.
        QCOMPARE(WeightTables::format(WeightTables::parse(content)), content);
    }

    void editsKeepTextAndDefaultsWaitForTheNextSave()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        const QByteArray edited = "4' 0\"\t48\t150 lbs\t\n";
        prefs.write(QStringLiteral("tarnwell-table1.txt"), edited);
        auto* adult = testing::app()->adultTable();
        // weight() reads the number at the start of a cell: "150 lbs" gives 150.0, and an empty
        // cell gives 0.0.
        QCOMPARE(adult->table()->weight(0, 2), 150.0);
        QCOMPARE(adult->table()->weight(0, 3), 0.0);
        // A tab in the entered text is stored as a space, so it cannot split the field when the
        // file is saved.
        QVERIFY(adult->table()->setData(adult->table()->index(0, 3), QStringLiteral("7\t1")));
        QCOMPARE(adult->table()->rows()[0][3], QStringLiteral("7 1"));
        // The key column refuses the edit, and the file keeps its old key.
        QVERIFY(!adult->table()->setData(adult->table()->index(0, 1), QStringLiteral("49")));
        const QByteArray afterEdit = "4' 0\"\t48\t150 lbs\t7 1\n"; // an edit is saved at once
        QCOMPARE(prefs.read(QStringLiteral("tarnwell-table1.txt")), afterEdit);

        // Resetting to defaults replaces the rows in memory, but the file still holds the last
        // edit.
        adult->UseDefaultTable_Action();
        QCOMPARE(adult->table()->rowCount(), 48);
        QCOMPARE(prefs.read(QStringLiteral("tarnwell-table1.txt")), afterEdit);
        adult->close(); // quitting saves
        QCOMPARE(prefs.read(QStringLiteral("tarnwell-table1.txt")),
                 WeightTables::format(WeightTables::defaults(TableKind::Adult)));
        // Once closed, the adult window is expected to be gone, not just hidden.
        QVERIFY(!WeightTable1::existing());
    }

    void modelKeepsQtsRules()
    {
        WeightTableModel model(TableKind::Youth);
        // The tester watches every signal the model emits while the calls below reset it, edit it
        // and empty it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.resetToDefaults();
        // Editing the age key column is refused, as it is for the adult inch key.
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("7"))); // keys are fixed
        QVERIFY(model.setData(model.index(0, 2), QStringLiteral("30 lbs")));
        QCOMPARE(model.weight(0, 2), 30.0);
        model.setRows({});
        QCOMPARE(model.rowCount(), 0);
    }
};

TARNWELL_TEST_MAIN(TestWeightTable)
#include "tst_weighttable.moc"
