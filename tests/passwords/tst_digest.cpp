#include "passwords/digest.h"
#include "support/testsupport.h"

class TestDigest : public QObject {
    Q_OBJECT
private slots:
    void digest_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint32>("digest");
        // 11*97 + 17*98 + 37*99 + 61*100 + 91*101
        QTest::newRow("five letters") << "abcde" << 11 * 97 + 17 * 98 + 37 * 99 + 61 * 100 + 91 * 101;
        QTest::newRow("capitals digest as lower case") << "ABCDE" << 21687;
        QTest::newRow("mixed case") << "aBcDe" << 21687;
        QTest::newRow("one letter") << "z" << 11 * 122;
        QTest::newRow("three letters") << "abc" << 11 * 97 + 17 * 98 + 37 * 99;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("all a") << "aaaaa" << 217 * 97;
        QTest::newRow("all z") << "zzzzz" << 217 * 122;
        QTest::newRow("only five count") << "abcdez" << 21687;
    }
    void digest()
    {
        QFETCH(QString, entry);
        QFETCH(qint32, digest);
        QCOMPARE(Passwords::digest(entry), digest);
    }
};

TARNWELL_TEST_MAIN(TestDigest)
#include "tst_digest.moc"
