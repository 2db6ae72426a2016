/*
 * Table-driven check of `Passwords::digest` against sums worked by hand. Each of the first five
 * letters, taken as lower case, is multiplied by 11, 17, 37, 61 and 91 in turn, and the products
 * are added. Later letters, case and an empty entry are covered, and so is a pair of different
 * entries that share a digest.
 */
#include "passwords/digest.h"
#include "support/testsupport.h"

class TestDigest : public QObject {
    Q_OBJECT
private slots:
    // Each row names an entry and the digest it must give.
    void digest_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint32>("digest");
        // Worked by hand: a=97 b=98 c=99 d=100 e=101 z=122.
        // 11*97 + 17*98 + 37*99 = 1067 + 1666 + 3663 = 6396
        QTest::newRow("three letters") << "abc" << 6396;
        // ... + 61*100 + 91*101 = 6396 + 6100 + 9191 = 21687
        QTest::newRow("five letters") << "abcde" << 21687;
        QTest::newRow("capitals digest as lower case") << "ABCDE" << 21687;
        QTest::newRow("mixed case") << "aBcDe" << 21687;
        QTest::newRow("only five count") << "abcdez" << 21687;
        QTest::newRow("one letter") << "z" << 1342;      // 11*122
        // The five weights add up to 217 (11+17+37+61+91), so five equal letters give 217 times
        // that letter's code.
        QTest::newRow("all a") << "aaaaa" << 21049;      // 217*97
        QTest::newRow("all z") << "zzzzz" << 26474;      // 217*122
        // No letters, so no products to add: 0.
        QTest::newRow("empty") << "" << 0;
        // The kept weakness: different passwords can share a digest.
        // 11*114 + 17*97 = 1254 + 1649 = 2903 = 1067 + 1836 = 11*97 + 17*108
        QTest::newRow("ra") << "ra" << 2903;
        // Pins that two different entries give one digest: 2903 for both.
        QTest::newRow("al, the same digest") << "al" << 2903;
    }
    void digest()
    {
        QFETCH(QString, entry);
        QFETCH(qint32, digest);
        // The same check runs once for each data row.
        QCOMPARE(Passwords::digest(entry), digest);
    }
};

TARNWELL_TEST_MAIN(TestDigest)
#include "tst_digest.moc"
