/*
 * Data-driven Qt tests for the static helpers of UpdateDoc, which read an update page, decode its
 * bytes and build the text shown to the user. Each "_data" slot adds named rows of inputs and
 * expected results, and the slot of the same name without "_data" fetches one row at a time and
 * compares. The rows cover tag extraction, version trimming, charset choice, comparison with the
 * running version, the free flag, message wording and how a long description is shortened.
 */
#include "support/testsupport.h"
#include "update/updatedoc.h"

class TestUpdateDoc : public QObject {
    Q_OBJECT
private slots:
    // The rows show how returnValue picks its text: the tag name matches in any letter case, the
    // first matching element wins, and the text between the tags comes back untouched, with
    // blanks, line ends, inner markup and entities kept. Any page without a start tag followed
    // later by its end tag yields an empty string.
    void returnValue_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "<CurrentVersion>1.2.0</CurrentVersion>"
                               << "CurrentVersion"
                               << "1.2.0";
        QTest::newRow("lower-case tag") << "<currentversion>2.0</currentversion>"
                                        << "CurrentVersion"
                                        << "2.0";
        QTest::newRow("first of two") << "<Free>Yes</Free><Free>No</Free>"
                                      << "Free"
                                      << "Yes";
        QTest::newRow("not trimmed") << "<Free> Yes </Free>"
                                     << "Free"
                                     << " Yes ";
        QTest::newRow("inside other elements")
            << "<?xml version=\"1.0\"?><Update><Description>a</Description></Update>"
            << "Description"
            << "a";
        QTest::newRow("line breaks and markup verbatim")
            << "<Description>Line one\n<b>bold</b> &amp; more\r\n</Description>"
            << "Description"
            << "Line one\n<b>bold</b> &amp; more\r\n";
        QTest::newRow("missing start tag") << "<Other>1</Other>"
                                           << "Free"
                                           << "";
        QTest::newRow("missing end tag") << "<Free>Yes"
                                         << "Free"
                                         << "";
        // An end tag only counts after the start tag, so "</Free><Free>Yes" gives empty and not
        // "Yes".
        QTest::newRow("end tag only before start") << "</Free><Free>Yes"
                                                   << "Free"
                                                   << "";
        QTest::newRow("empty value") << "<Free></Free>"
                                     << "Free"
                                     << "";
        QTest::newRow("empty page") << ""
                                    << "Free"
                                    << "";
    }
    void returnValue()
    {
        QFETCH(QString, page);
        QFETCH(QString, tag);
        QFETCH(QString, value);
        // The same rows also check the tag builders: startTag wraps the name as "<tag>" and endTag
        // as "</tag>", keeping the case given.
        QCOMPARE(UpdateDoc::returnValue(page, tag), value);
        QCOMPARE(UpdateDoc::startTag(tag), u'<' + tag + u'>');
        QCOMPARE(UpdateDoc::endTag(tag), QStringLiteral("</") + tag + u'>');
    }

    // shownVersion keeps only the first non-blank line of the value, trimmed; lone CR and U+2028
    // end a line as LF does. For example "\n  1.2.0\n" gives "1.2.0", and a value of only blanks
    // and line breaks gives empty.
    void shownVersion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "1.2.0"
                               << "1.2.0";
        QTest::newRow("blanks around") << " \t1.2.0 \n"
                                       << "1.2.0";
        QTest::newRow("on a line of its own") << "\n  1.2.0\n"
                                              << "1.2.0";
        // 500 copies of "1.2.0\n" still give one "1.2.0", so later lines never join the result.
        QTest::newRow("first of many lines") << QStringLiteral("1.2.0\n").repeated(500) << "1.2.0";
        QTest::newRow("first line before a lone CR") << "1.2.0\rmore"
                                                     << "1.2.0";
        QTest::newRow("first line before a line separator") << QStringLiteral("1.2.0\u2028more") << "1.2.0";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("blank lines") << " \r\n\n "
                                     << "";
    }
    void shownVersion()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(UpdateDoc::shownVersion(value), shown);
    }

    // The rows fix the order in which decodePage picks a codec: a charset parameter in the
    // Content-Type first, then the encoding in a leading XML declaration, else UTF-8. The same
    // words are given as UTF-8 or as Latin-1 bytes, so a wrong choice shows up as garbled letters
    // in the compared text.
    void decodePage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("Gr\u00f6\u00dfe caf\u00e9");
        const QByteArray utf8 = words.toUtf8(), latin1 = words.toLatin1();
        const QByteArray declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
        QTest::newRow("nothing named: UTF-8") << utf8 << QByteArray("text/xml") << words;
        QTest::newRow("no Content-Type") << utf8 << QByteArray() << words;
        QTest::newRow("header") << latin1 << QByteArray("text/xml; charset=ISO-8859-1") << words;
        // The parameter name matches in any letter case, quotes around its value are dropped, and
        // later parameters such as q=1 are ignored.
        QTest::newRow("header, quoted, other letter case")
            << latin1 << QByteArray("text/xml;Charset=\"iso-8859-1\" ; q=1") << words;
        QTest::newRow("declaration") << declared + latin1 << QByteArray("text/xml")
                                     << QString::fromLatin1(declared) + words;
        // The declaration may follow a leading newline, use single quotes and blanks around "=",
        // and name the codec by the alias "latin1".
        QTest::newRow("declaration, single quotes, blanks")
            << "\n<?xml version='1.0' encoding = 'latin1' ?>" + latin1 << QByteArray()
            << "\n<?xml version='1.0' encoding = 'latin1' ?>" + words;
        // The header wins: the bytes are read as UTF-8 even though the declaration names
        // ISO-8859-1.
        QTest::newRow("the header before the declaration")
            << declared + utf8 << QByteArray("text/xml; charset=utf-8")
            << QString::fromLatin1(declared) + words;
        // An "encoding=" that appears only after the declaration's closing "?>" is not taken, so
        // UTF-8 is used.
        QTest::newRow("encoding only after the declaration")
            << "<?xml version=\"1.0\"?><a>encoding=\"ISO-8859-1\"</a>" + utf8 << QByteArray()
            << "<?xml version=\"1.0\"?><a>encoding=\"ISO-8859-1\"</a>" + words;
        // A charset name the decoder does not know falls back to UTF-8.
        QTest::newRow("unknown charset: UTF-8")
            << utf8 << QByteArray("text/xml; charset=x-tarnwell") << words;
        // An empty charset counts as not given, so the declaration decides and the bytes are read
        // as Latin-1.
        QTest::newRow("blank charset: the declaration")
            << declared + latin1 << QByteArray("text/xml; charset=") << QString::fromLatin1(declared) + words;
    }
    void decodePage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, text);
        QCOMPARE(UpdateDoc::decodePage(content, contentType), text);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("current");
        QTest::newRow("1.1.0") << "1.1.0" << true;
        QTest::newRow("1.1") << "1.1" << true;
        QTest::newRow("1.1.0.9") << "1.1.0.9" << true;
        QTest::newRow("01.1.00") << "01.1.00" << true;
        QTest::newRow("1.0.9") << "1.0.9" << false;
        QTest::newRow("2.0.0") << "2.0.0" << false;
        QTest::newRow("1.1.1") << "1.1.1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("text") << "new" << false;
    }
    void versions()
    {
        QFETCH(QString, published);
        QFETCH(bool, current);
        // The arguments 1, 1 and 0 form the running version that each published row is compared
        // with.
        QCOMPARE(UpdateDoc::isCurrent(published, 1, 1, 0), current);
    }

    // Only "Yes" in any letter case counts as free; "Y", "No" and the empty string that
    // returnValue gives for a missing tag do not.
    void free_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("free");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("Y") << "Y" << false;
        QTest::newRow("empty or missing") << "" << false;
    }
    void free()
    {
        QFETCH(QString, value);
        QFETCH(bool, free);
        QCOMPARE(UpdateDoc::isFree(value), free);
    }

    // The free flag switches both the upgrade kind and what is offered for download; the error
    // text ends with the given code in parentheses.
    void messages()
    {
        QCOMPARE(
            UpdateDoc::upgradeMessage(QStringLiteral("2.0"), QStringLiteral("1.1.0"), true),
            QStringLiteral("Version 2.0 is now available. (You are using version 1.1.0.) This is a free "
                           "upgrade. Would you like to automatically download this update (using your web "
                           "browser)?"));
        QCOMPARE(
            UpdateDoc::upgradeMessage(QStringLiteral("2.0"), QStringLiteral("1.1.0"), false),
            QStringLiteral("Version 2.0 is now available. (You are using version 1.1.0.) This is a paid "
                           "upgrade. Would you like to automatically download the trial version (using your "
                           "web browser)?"));
        QCOMPARE(UpdateDoc::errorMessage(-3),
                 QStringLiteral("There was a communication error with the website. Please try again later. "
                                "(Code: -3)"));
    }

    // shownDescription keeps at most 2,000 characters and 20 lines, and past either limit it cuts
    // and adds one ellipsis, U+2026. For example 667 copies of "ab " make 2,001 characters: the
    // result is the first 2,000, which is 666 copies plus "ab", then the ellipsis.
    void shownDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short, kept as it is") << QStringLiteral("Faster <b>charts</b>\n& fixes")
                                              << QStringLiteral("Faster <b>charts</b>\n& fixes");
        QTest::newRow("2,000 characters kept") << QStringLiteral("abcd ").repeated(400)
                                               << QStringLiteral("abcd ").repeated(400);
        QTest::newRow("2,001 cut") << QStringLiteral("ab ").repeated(667) << QStringLiteral("ab ").repeated(666) + QStringLiteral("ab") + ellipsis;
        // Thirty lines give 19 "x\n" and a 20th "x" whose line end is replaced by the ellipsis.
        QTest::newRow("20 lines kept, the 21st cut")
            << QStringLiteral("x\n").repeated(30) << QStringLiteral("x\n").repeated(19) + u'x' + ellipsis;
        // Every kind of line end counts as one line and is shown as a LF.
        const QString cut20 = QStringLiteral("x\n").repeated(19) + u'x' + ellipsis;
        // Each of these line ends counts as one line, so 1,000 lines ended by any of them cut to
        // the same 20-line result.
        const QList<std::pair<const char*, QString>> lineEnds = {
            {"CR LF", QStringLiteral("\r\n")},    {"lone CR", QStringLiteral("\r")},
            {"VT", QStringLiteral("\v")},         {"FF", QStringLiteral("\f")},
            {"NEL", QStringLiteral("\u0085")},    {"U+2028", QStringLiteral("\u2028")},
            {"U+2029", QStringLiteral("\u2029")},
        };
        for (const auto& [name, end] : lineEnds)
            QTest::newRow(qPrintable(QStringLiteral("1,000 lines ended by ") + QLatin1String(name)))
                << (QStringLiteral("x") + end).repeated(1000) << cut20;
        // "\r\n" is one line end while "\n\r" is two, which leaves an empty line between c and d.
        QTest::newRow("mixed line ends kept as LF")
            << QStringLiteral("a\rb\r\nc\n\rd\u2029e") << QStringLiteral("a\nb\nc\n\nd\ne");
        // A word longer than 80 characters gets a zero-width space, U+200B, after its 80th
        // character, so 100 letters become 80, the break, then 20.
        QTest::newRow("an overlong word may break")
            << QString(100, u'w') << QString(80, u'w') + QChar(0x200B) + QString(20, u'w');
    }
    void shownDescription()
    {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        QCOMPARE(UpdateDoc::shownDescription(description), shown);
    }
};

// Q_OBJECT sits in this .cpp rather than a header, so the moc output for it is included at the end
// of this file.
TARNWELL_TEST_MAIN(TestUpdateDoc)
#include "tst_updatedoc.moc"
