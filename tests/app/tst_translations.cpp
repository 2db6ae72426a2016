// The program in German, French and Spanish: the translations load with
// Qt's own, numbers take the locale's decimal mark, and no translation
// loses a placeholder, an accelerator or the spaces a sentence is built with.
#include "accounts/memberunits.h"
#include "household/household.h"
#include "app/translations.h"
#include "core/clock.h"
#include "log/logfile.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {
// One message from a .ts file: its context, its source text and its translations, which hold one
// entry per plural form when the message is numerus.
struct Message {
    QString context, source;
    QStringList translations;
};

QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    // The context and the numerus flag carry over between elements: a name element sets the
    // context for the messages after it, and the flag decides whether translation text or
    // numerusform children are collected.
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message") {
            // A new message gets the current context, and the source and translation elements
            // after it fill messages.last().
            messages.append({context, {}, {}});
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        }
        else if (xml.name() == u"source")
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation" && !numerus) {
            const QString text = xml.readElementText();
            if (!text.isEmpty())
                messages.last().translations << text;
        } else if (xml.name() == u"numerusform")
            messages.last().translations << xml.readElementText();
    }
    // A malformed file stops the whole test run, naming the file and the parser's error.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList placeholders(const QString& text)
{
    // Finds %1 to %9 and %n; sorting lets a translation reorder them, so "%2 of %1" gives ["%1",
    // "%2"].
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const auto& m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        Translations::install(QLocale(QLocale::English, QLocale::UnitedStates));
        QLocale::setDefault(QLocale::c());
    }

    void shippedLanguages()
    {
        // Expected as a sorted list of language codes.
        QCOMPARE(Translations::shipped(), QStringList({QStringLiteral("de"), QStringLiteral("es"),
                                                        QStringLiteral("fr")}));
        // English has no translation to install, so this returns false; French for Canada loads
        // the French translation, as the check below shows.
        QVERIFY(!Translations::install(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        QVERIFY(Translations::install(QLocale(QLocale::French, QLocale::Canada)));
        QCOMPARE(QCoreApplication::translate("App", "Units..."), QStringLiteral("Unités..."));
    }

    // Each translation keeps the source's placeholders, accelerators and the
    // spaces at its ends (sentences are put together from pieces).
    void faithful_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void faithful()
    {
        QFETCH(QString, language);
        const QList<Message> messages =
            readTs(QStringLiteral(TARNWELL_TRANSLATIONS_DIR "/tarnwell_%1.ts").arg(language));
        // More than 300 messages guards against reading a short or wrong file.
        QVERIFY(messages.size() > 300);
        // Returns whether the text has leading and trailing whitespace: " of " gives (true, true)
        // and "Name:" gives (false, false).
        const auto edges = [](const QString& text) {
            const qsizetype lead = text.size() - QStringView(text).trimmed().size() > 0
                                       ? text.indexOf(QStringView(text).trimmed())
                                       : 0;
            return std::pair(lead > 0, !text.isEmpty() && text.back().isSpace());
        };
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(!m.translations.isEmpty(), qPrintable(where));
            for (const QString& t : m.translations) {
                QStringList wanted = placeholders(m.source);
                QStringList got = placeholders(t);
                QVERIFY2(got == wanted, qPrintable(where + QStringLiteral(" -> ") + t));
                // Only the presence of an accelerator must match, not the number of ampersands.
                QCOMPARE(t.count(u'&') > 0, m.source.count(u'&') > 0);
                QVERIFY2(edges(t) == edges(m.source), qPrintable(where + QStringLiteral(" -> [") + t + u']'));
            }
        }
    }

    void memberDataInGerman()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        // The clock is fixed with a German short date string, which becomes the date of the
        // reading added below.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("13.12.26"));
        QVERIFY(Translations::install(QLocale(QLocale::German, QLocale::Germany)));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // One reading is stored for Bob Lee, in pounds, with a note.
        prefs.write(LogFile::fileName(QStringLiteral("Bob Lee")), "2026-12-01\t150.5\tnach dem Lauf\n");
        testing::Member bob;
        bob.makeCurrent();
        // Bob's units are set to kilograms and centimetres, so the window converts the stored
        // pounds.
        Household::get().units()->set(QStringLiteral("Bob Lee"), {Units::Weight::Kilograms, Units::Height::Centimetres});
        Window1* w = testing::app()->memberData();
        w->openMember();
        QCOMPARE(w->windowTitle(), QStringLiteral("Mitgliedsdaten"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("WeightStandard"))->text(), QStringLiteral("Gewicht (kg)"));
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("DeleteRow"))->text(), QStringLiteral("Zeile löschen"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("StaticText3"))->text(), QStringLiteral("Mein Zielgewicht"));
        // 150.5 lb is 68.26 kg, with the German decimal comma; typed with one too.
        QCOMPARE(w->log()->index(0, 1).data().toString(), QStringLiteral("68,3"));
        // Typing 67,5 kg saves 148.8 lb, since 67.5 × 2.2046 ≈ 148.81; the file keeps a decimal
        // point and the clock's date string.
        w->weightField()->setText(QStringLiteral("67,5"));
        w->AddData_Action();
        QCOMPARE(prefs.read(LogFile::fileName(QStringLiteral("Bob Lee"))),
                 QByteArray("2026-12-01\t150.5\tnach dem Lauf\n13.12.26\t148.8\t\n"));
        // Qt's own buttons speak German too.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // Qt's own translations are installed along with the program's.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        // The windows this test opened are closed here, because cleanup only resets the language
        // and locale.
        testing::deleteWindows();
    }
};

TARNWELL_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
