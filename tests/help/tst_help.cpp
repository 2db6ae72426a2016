/*
 * Tests the help window, its spell checking, printing of the help and the small windows on the
 * Help menu, all driven through the App's named actions. Each test gets a new App and
 * RecordingDialogs and a fixed clock in init, and cleanup tears them down again. Printing goes to
 * numbered PDF files in a temporary folder, which the pdfinfo and pdftotext command-line tools
 * then read back. The spelling tests skip themselves when the needed Hunspell dictionary files are
 * not installed.
 */
#include "app/app.h"
#include "gui/printing.h"
#include "core/clock.h"
#include "help/ui/help.h"
#include "help/helptext.h"
#include "help/ui/sidewindows.h"
#include "help/ui/spellhighlighter.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTextLayout>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {

// Gives at most 30 seconds to the program. On a timeout or a nonzero exit it returns the text
// "<program failed>" in place of the output, so checks on the output fail with that text shown.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<App> app;
    std::unique_ptr<RecordingDialogs> dialogs;
    // Lives as long as the test object, so the PDFs of earlier tests stay in it until the whole
    // run ends.
    QTemporaryDir out;
    QString pdf;
    // Numbers the PDF files so each printToPdf call writes a new one: the second call writes
    // print2.pdf.
    int printed = 0;

    // Print into a PDF file instead of a printer.
    void printToPdf()
    {
        pdf = out.filePath(QStringLiteral("print%1.pdf").arg(++printed));
        // The runner captures this and reads pdf only when a print happens. Returning true stands
        // for an accepted print dialog; cancellingThePrintDialogClosesHelp uses false for a
        // cancelled one.
        Printing::setRunner([this](QWidget*, const Printing::Draw& draw) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            draw(&printer);
            return true;
        });
    }
    // Whether a dictionary's files are where Debian's packages put them: the
    // help must then find it (Hunspell loaded and the files read).
    static bool dictionaryInstalled(const QString& name)
    {
        for (const char* folder : {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"}) {
            const QString base = QString::fromLatin1(folder) + u'/' + name;
            if (QFileInfo::exists(base + QStringLiteral(".aff")) && QFileInfo::exists(base + QStringLiteral(".dic")))
                return true;
        }
        return false;
    }
    // Takes the text after the first "Pages:" in pdfinfo's output, then its first line, trimmed,
    // as a number: "Pages:          3" gives 3. If pdfinfo fails, the placeholder text gives 0.
    int pageCount()
    {
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        return info.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0).toInt();
    }
    // -f and -l both set to n extract only page n, -layout keeps the printed line breaks, and "-"
    // writes the text to standard output.
    QString page(int n)
    {
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
                    QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        // The fixed time and its two strings are what the printed pages show, as "9:30 AM,
        // 12/13/26" in the printing test.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"),
                              QStringLiteral("9:30 AM"));
    }
    void cleanup()
    {
        testing::deleteWindows();
        // An empty runner stops later tests from writing into the last test's PDF.
        Printing::setRunner({});
        app.reset();
        dialogs.reset();
    }

    void helpTextIsExact()
    {
        const QStringList paragraphs = HelpText::paragraphs();
        // Twelve paragraphs joined by blank lines: 11 separators of two newlines each give the 22
        // newlines counted below, so no paragraph holds a newline of its own.
        QCOMPARE(paragraphs.size(), 12);
        const QString text = HelpText::text();
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 12);
        QVERIFY(!text.endsWith(u'\n'));
        QVERIFY(text.startsWith(QStringLiteral("Tarnwell helps you log and track your weight")));
        QVERIFY(text.endsWith(QStringLiteral("Use File > Print Help from the Help menu bar.")));
        QVERIFY(text.contains(QStringLiteral("+ 36%. The Obese range")));
        QVERIFY(text.contains(QStringLiteral("Members window is displayed.  If you are a member")));
        QCOMPARE(text.count(u'\n'), 22);

        app->action(QStringLiteral("HelpShow"))->trigger();
        Help* help = Help::existing();
        QCOMPARE(help->windowTitle(), QStringLiteral("Tarnwell Help"));
        QCOMPARE(help->textArea()->toPlainText(), text);
        // The help text area stays editable; the printing tests rely on this when they replace its
        // text.
        QVERIFY(!help->textArea()->isReadOnly());
        QVERIFY(help->findChild<QMenuBar*>(QStringLiteral("HelpMenuBar")));
    }

    void showHelpTwiceKeepsOneWindow()
    {
        app->action(QStringLiteral("HelpShow"))->trigger();
        Help* first = Help::existing();
        app->action(QStringLiteral("HelpShow"))->trigger();
        QCOMPARE(Help::existing(), first);
        // A second HelpShow brings back the same window rather than adding a top-level widget.
        QCOMPARE(QApplication::topLevelWidgets().count(first), 1);
    }

    void spellingIsUnderlined()
    {
        app->action(QStringLiteral("HelpShow"))->trigger();
        Help* help = Help::existing();
        // The help window is opened before the skip, so it is built even where no dictionary is
        // installed.
        if (!dictionaryInstalled(QStringLiteral("en_US")))
            QSKIP("no en_US dictionary installed");
        QVERIFY(help->spelling()->hasDictionary());
        QVERIFY(help->spelling()->isKnown(QStringLiteral("weight")));
        QVERIFY(help->spelling()->isKnown(QStringLiteral("Tarnwell")));
        QVERIFY(!help->spelling()->isKnown(QStringLiteral("wieght")));
        help->textArea()->setPlainText(QStringLiteral("Your wieght today"));
        QTextLayout* layout = help->textArea()->document()->firstBlock().layout();
        // QTRY waits until the highlighter has marked the block, and then for exactly one marked
        // range.
        QTRY_COMPARE(layout->formats().size(), 1);
        const QList<QTextLayout::FormatRange> marks = layout->formats();
        // In "Your wieght today" the misspelled word starts at index 5 and is 6 characters long.
        QCOMPARE(marks[0].start, 5);
        QCOMPARE(marks[0].length, 6);
        QCOMPARE(marks[0].format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    }

    // The help in another language is checked against that language's
    // dictionary: its own words are known, and its text is hardly marked.
    void spellingFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QString>("word");
        QTest::newRow("de") << "de" << "de_DE" << "Gewicht";
        QTest::newRow("fr") << "fr" << "fr_FR" << "poids";
        QTest::newRow("es") << "es" << "es_ES" << "peso";
    }
    void spellingFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, dictionary);
        QFETCH(QString, word);
        QVERIFY(Translations::install(QLocale(language)));
        // The guard puts US English back on every way out, including QSKIP and a failed check, so
        // later tests see English text.
        const auto english = qScopeGuard([] { Translations::install(QLocale(QLocale::English, QLocale::UnitedStates)); });
        // Deleting the open help window makes the next HelpShow build one with the new language's
        // text.
        delete Help::existing();
        app->action(QStringLiteral("HelpShow"))->trigger();
        Help* help = Help::existing();
        if (!dictionaryInstalled(dictionary))
            QSKIP("the language's dictionary is not installed");
        QVERIFY(help->spelling()->hasDictionary());
        QVERIFY(help->spelling()->isKnown(word));
        help->spelling()->rehighlight();
        qsizetype words = 0, marked = 0;
        for (QTextBlock b = help->textArea()->document()->begin(); b.isValid(); b = b.next()) {
            words += b.text().split(u' ', Qt::SkipEmptyParts).size();
            marked += b.layout()->formats().size();
        }
        // Counts marked ranges against words split at spaces and needs fewer than one in twenty:
        // with 400 words, at most 19 ranges pass.
        QVERIFY2(marked * 20 < words, qPrintable(QStringLiteral("%1 of %2 words marked").arg(marked).arg(words)));
        delete help;
    }

    // The shipped text carries no mark at all; numbers and ordinals never do.
    void shippedTextIsSpelledRight()
    {
        app->action(QStringLiteral("HelpShow"))->trigger();
        Help* help = Help::existing();
        if (!dictionaryInstalled(QStringLiteral("en_US")))
            QSKIP("no en_US dictionary installed");
        QVERIFY(help->spelling()->hasDictionary());
        // Ordinals, a year and a feet-and-inches height are added on a line of their own, so they
        // too must draw no mark.
        help->textArea()->setPlainText(help->textArea()->toPlainText() +
                                       QStringLiteral("\n1st 2nd 3rd 50th 21st 2024 5'11\""));
        help->spelling()->rehighlight();
        QStringList marked;
        for (QTextBlock b = help->textArea()->document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange& r : b.layout()->formats())
                marked << b.text().mid(r.start, r.length);
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(u' ')));
    }

    void printing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << "A short help text." << 1;
        QString longText;
        // The 120 short lines are the case expected to fill three pages.
        for (int i = 1; i <= 120; ++i)
            longText += QStringLiteral("Line %1 of the help.\n").arg(i);
        QTest::newRow("three pages") << longText.trimmed() << 3;
        // Even an emptied text area prints one page.
        QTest::newRow("emptied text area") << "" << 1;
    }
    void printing()
    {
        QFETCH(QString, text);
        QFETCH(int, pages);
        printToPdf();
        app->action(QStringLiteral("HelpShow"))->trigger();
        Help::existing()->textArea()->setPlainText(text);
        Help::existing()->findChild<QAction*>(QStringLiteral("FilePrintHelp"))->trigger();
        // Printing from the help window closes it; QTRY waits for the window to go.
        QTRY_VERIFY(!Help::existing());
        QCOMPARE(pageCount(), pages);
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Title: +Tarnwell Help\n"))));
        QString printedText;
        for (int n = 1; n <= pages; ++n) {
            const QString p = page(n);
            // Every page carries its "page n" number and the fixed clock's time and date.
            QVERIFY2(p.contains(QStringLiteral("page %1").arg(n)), qPrintable(p));
            QVERIFY2(p.contains(QStringLiteral("9:30 AM, 12/13/26")), qPrintable(p));
            printedText += p;
        }
        // The three-page text is checked by its first and last lines, which are on different
        // pages. A shorter text must appear whole, and empty text has nothing to find.
        if (pages == 3) {
            QVERIFY(printedText.contains(QStringLiteral("Line 1 of")));
            QVERIFY(printedText.contains(QStringLiteral("Line 120 of")));
        } else if (!text.isEmpty()) {
            QVERIFY(printedText.contains(text));
        }
    }

    void cancellingThePrintDialogClosesHelp()
    {
        bool asked = false;
        // The runner records that it was called and returns false, which stands for a cancelled
        // print dialog.
        Printing::setRunner([&](QWidget*, const Printing::Draw&) { return !(asked = true); });
        app->action(QStringLiteral("HelpShow"))->trigger();
        // The window has to be active before Ctrl+P sent to it can trigger its print action.
        Help::existing()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Help::existing()));
        QTest::keyClick(Help::existing(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(asked);
        QTRY_VERIFY(!Help::existing());
    }

    void printHelpFromTheMainMenuLeavesNoWindow()
    {
        printToPdf();
        app->action(QStringLiteral("FilePrintHelp"))->trigger();
        // Printing from the main menu prints the help without opening the help window.
        QVERIFY(!Help::existing());
        const QString first = page(1);
        QVERIFY(first.contains(QStringLiteral("Tarnwell helps you log")));
        QVERIFY(first.contains(QStringLiteral("page 1")));
        // The shipped help fills at least two pages, and its closing sentence is on the last one.
        QVERIFY(pageCount() >= 2);
        QVERIFY(page(pageCount()).contains(QStringLiteral("Print Help from the Help")));
    }

    // Each printed line is on exactly one page: the text taken out of the PDF
    // (as copying, searching or a screen reader does) is the help text once.
    void everyLineIsPrintedOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("the shipped help") << HelpText::text();
        QStringList words;
        // A single paragraph of 1500 words, w1 to w1500, has no blank line where a page could
        // break, so lines are split across pages.
        for (int i = 1; i <= 1500; ++i)
            words << QStringLiteral("w%1").arg(i);
        QTest::newRow("a paragraph over three pages") << words.join(u' ');
    }
    void everyLineIsPrintedOnce()
    {
        QFETCH(QString, text);
        printToPdf();
        app->action(QStringLiteral("HelpShow"))->trigger();
        Help::existing()->textArea()->setPlainText(text);
        Help::existing()->findChild<QAction*>(QStringLiteral("FilePrintHelp"))->trigger();
        QVERIFY(pageCount() >= 2);
        QString printed;
        // Lines starting with "page " are the page numbers and are left out, so only the help text
        // remains.
        for (int n = 1; n <= pageCount(); ++n)
            for (const QString& line : page(n).split(u'\n'))
                if (!line.trimmed().startsWith(QStringLiteral("page ")))
                    printed += line + u' ';
        // Lines break at spaces and at "/": compared without any white space.
        const auto letters = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        // A line printed on two pages, or dropped between pages, changes the string of letters and
        // fails the comparison.
        QCOMPARE(letters(printed), letters(text));
    }

    void sideWindows()
    {
        testing::UrlCatcher urls;

        app->action(QStringLiteral("InternetReferencesShow"))->trigger();
        Reference* refs = Reference::existing();
        QCOMPARE(refs->windowTitle(), QStringLiteral("Internet References"));
        QCOMPARE(refs->size(), QSize(270, 190));
        for (const char* name : {"Reference1", "Reference2", "Reference3"})
            QTest::mouseClick(refs->findChild<QPushButton*>(QLatin1StringView(name)), Qt::LeftButton);
        // The three reference buttons give their addresses in click order.
        QCOMPARE(urls.opened,
                 (QStringList{"http://www.medicine.example/ideal-weight/body.htm",
                              "http://www.health-agency.example/nccdphp/dnpa/bmi/index.htm",
                              "http://www.health-site.example/links/calculators/body_massindex_chart.htm"}));
        // The references window stays open after its buttons are clicked.
        QVERIFY(refs->isVisible());

        // Cleared so that only the About box's two addresses are compared next.
        urls.opened.clear();
        app->action(QStringLiteral("HelpAbout"))->trigger();
        AboutBox* about = AboutBox::existing();
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("StaticText4"))->text(), QStringLiteral("1.1.0"));
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("PushButton1")), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("PushButton2")), Qt::LeftButton);
        QCOMPARE(urls.opened, (QStringList{"mailto:author@tarnwell.example", "http://www.tarnwell.example"}));
        app->action(QStringLiteral("HelpAbout"))->trigger();
        // A second HelpAbout brings back the same box.
        QCOMPARE(AboutBox::existing(), about);

        app->action(QStringLiteral("CheckForUpdateCheckNow"))->trigger();
        selfTest* test = selfTest::existing();
        QVERIFY(test && test->isVisible());
        QCOMPARE(test->findChild<QLabel*>(QStringLiteral("StaticText2"))->text(), QStringLiteral("1.1.0"));
        // The update check window shows the version and has its first button as the default.
        QVERIFY(test->findChild<QPushButton*>(QStringLiteral("PushButton1"))->isDefault());

        about->close();
        // Once closed, the About box is gone, and the next HelpAbout builds a new one.
        QVERIFY(!AboutBox::existing());
        app->action(QStringLiteral("HelpAbout"))->trigger();
        QVERIFY(AboutBox::existing() && AboutBox::existing() != about);
    }
};

TARNWELL_TEST_MAIN(TestHelp)
#include "tst_help.moc"
