/*
 * Drives the Members window as a user would, through named buttons, line edits and modal dialogs,
 * then checks the accounts file, log files and open member that result. init gives each test a
 * fresh preferences folder, dialog recorder, App and fixed clock. cleanup deletes the windows
 * first and then the rest in reverse order. start writes the accounts file before asking for the
 * window. onNextModal must be set before the click that opens a dialog, because that dialog runs
 * inside the click.
 */
#include "accounts/ui/accounts.h"
#include "accounts/accountsfile.h"
#include "core/clock.h"
#include "log/logfile.h"
#include "log/ui/window1.h"
#include "passwords/digest.h"
#include "passwords/ui/passworddialogs.h"
#include "passwords/wrongtries.h"
#include "app/app.h"
#include "app/translations.h"
#include "accounts/memberform.h"
#include "support/faults.h"
#include "household/household.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

using testing::onNextModal;
using testing::PrefsFolder;
using testing::press;
using testing::RecordingDialogs;
using testing::typeAndPress;

namespace {
// Ann's password is "abc".
const QByteArray annLine = "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t6396\n";
// 90807 in the password cell marks a member with no password, so Bob opens and edits without a
// prompt.
const QByteArray bobLine = "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n";
// The file name is written out here rather than taken from AccountsFile, so the tests also pin the
// name on disk.
const QString accounts = QStringLiteral("tarnwell-accounts.txt");
} // namespace

class TestMembers : public QObject {
    Q_OBJECT
private:
    // Held by pointer so that init can make them fresh and cleanup can end them in a chosen order.
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;
    Accounts* w = nullptr;

    // A wrong object name gives a null pointer, and the test then crashes rather than fails.
    QLineEdit* field(const QString& name) { return w->findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return w->findChild<QPushButton*>(QLatin1StringView(name)); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString cell(int row, int column) { return w->members()->member(row)[column]; }
    // Each entry is "Name=value". section(1) keeps any later "=" in the value, and an empty value
    // such as "Feet=" clears the field. Only "Youth" is a checkbox, checked by the value "on".
    void fill(const QStringList& assignments)
    {
        for (const QString& a : assignments) {
            const QString name = a.section(u'=', 0, 0), value = a.section(u'=', 1);
            if (name == u"Youth")
                w->findChild<QCheckBox*>(name)->setChecked(value == u"on");
            else
                field(name)->setText(value);
        }
    }
    void start(const QByteArray& content = annLine + bobLine)
    {
        prefs->write(accounts, content);
        w = testing::app()->members();
        w->show();
    }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        // Every birthday, age and wrong-try check below counts from this fixed moment.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
    }
    void cleanup()
    {
        // Windows go first, then the App, recorder and folder, in the reverse of their making.
        testing::deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    void formChecks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("emptied");
        const QString format = QStringLiteral("Birthday must have YYYY-MM-DD format.");
        const QString future = QStringLiteral("The birthday you entered is in the future.  Try again!");
        const QString height =
            QStringLiteral("Height must be greater than 4 feet and not greater than 7 feet 11 inches.");
        const QString inches =
            QStringLiteral("If you enter height all in inches, then the FT field must be 0.");
        const QString youth =
            QStringLiteral("Youths must be at least 24 months old and not more than 20 years old.");
        const QString sex = QStringLiteral("Sex must be M or F");
        const QString goal = QStringLiteral("Wt Goal must not be more than 500 lbs.");
        const QString fill = QStringLiteral("Please fill in all fields.");
        const QString youthOn = QStringLiteral("Youth=on"), noHeight = QStringLiteral("Feet="),
                      noInch = QStringLiteral("Inch=");
        // message empty means the form is accepted. emptied names a field that must be cleared
        // after the refusal.
        struct Case {
            const char* name;
            QStringList fields;
            QString message, emptied;
        };
        // The create form starts from valid values and the edit form from Bob's record, so each
        // case changes only its listed fields. The cases sit on both sides of each limit: 48 and
        // 95 inches pass, 3 ft 11.9 and 8 ft fail, and 12 inches with a nonzero FT field fails
        // with its own message. Youth cases clear both height fields and still pass at 24 and 240
        // months, so a youth needs no height. An empty goal is refused as an unfilled field, with
        // nothing emptied.
        const QList<Case> cases = {
            {"1899-12-31", {"BDay=1899-12-31"}, format, {}},
            {"1900-01-01", {"BDay=1900-01-01"}, {}, {}},
            {"month 0", {"BDay=2000-00-10"}, format, {}},
            {"month 13", {"BDay=2000-13-01"}, format, {}},
            {"day 0", {"BDay=2000-01-00"}, format, {}},
            {"day 32", {"BDay=2000-01-32"}, format, {}},
            {"2000-02-31", {"BDay=2000-02-31"}, {}, {}},
            {"short birthday", {"BDay=2000-1-1"}, format, {}},
            {"tomorrow", {"BDay=2026-12-14"}, future, {}},
            {"today", {"BDay=2026-12-13"}, {}, {}},
            {"48 in", {"Feet=4", "Inch=0"}, {}, {}},
            {"95 in", {"Feet=7", "Inch=11"}, {}, {}},
            {"3 ft 11.9 in", {"Feet=3", "Inch=11.9"}, height, {}},
            {"8 ft 0 in", {"Feet=8", "Inch=0"}, height, {}},
            {"0 ft 71.5 in", {"Feet=0", "Inch=71.5"}, {}, {}},
            {"5 ft 12 in", {"Feet=5", "Inch=12"}, inches, {}},
            {"5 ft 11.99 in", {"Feet=5", "Inch=11.99"}, {}, {}},
            {"youth 23 months", {youthOn, noHeight, noInch, "BDay=2025-01-20"}, youth, "BDay"},
            {"youth 24 months", {youthOn, noHeight, noInch, "BDay=2024-12-31"}, {}, {}},
            {"youth 240 months", {youthOn, noHeight, noInch, "BDay=2006-12-01"}, {}, {}},
            {"youth 241 months", {youthOn, noHeight, noInch, "BDay=2006-11-30"}, youth, "BDay"},
            {"sex f", {"Sex=f"}, {}, {}},
            {"sex x", {"Sex=x"}, sex, "Sex"},
            {"sex empty", {"Sex="}, sex, "Sex"},
            {"goal 500", {"MyGoal=500"}, {}, {}},
            {"goal 501", {"MyGoal=501"}, goal, "MyGoal"},
            {"goal empty", {"MyGoal="}, fill, {}},
        };
        for (const Case& c : cases)
            QTest::addRow("create: %s", c.name) << "create" << c.fields << c.message << c.emptied;

        // Editing has its own order and wording.
        auto editMessage = [&](const QString& m) {
            // The edit messages differ: youth is worded in years, and the height and
            // short-birthday format messages have no final period.
            if (m == youth)
                return QStringLiteral("Youths must be between 2 and 20 years old.");
            if (m == height)
                return QString(height).chopped(1);
            return m;
        };
        for (const Case& c : cases) {
            QString message = editMessage(c.message);
            if (QByteArray(c.name) == "short birthday")
                message = QString(format).chopped(1);
            QTest::addRow("edit: %s", c.name) << "edit" << c.fields << message << c.emptied;
        }
    }
    void formChecks()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, emptied);
        start();
        const QByteArray before = prefs->read(accounts);
        if (mode == u"create") {
            // The first click turns New into OK and opens an empty form; the same button then
            // submits it.
            click("NewMember");
            QCOMPARE(button("NewMember")->text(), QStringLiteral("OK"));
            fill({"FirstName=cy", "LastName=lee", "Sex=M", "Feet=5", "Inch=4", "BDay=1970-03-09",
                  "MyGoal=130"});
        } else {
            // Bob has no password, so Edit opens the form without a prompt.
            w->selectRow(1);
            click("Edit");
            QCOMPARE(w->form()->mode(), FormMode::Edit);
            QCOMPARE(field(QStringLiteral("BDay"))->text(), QStringLiteral("1985-01-01"));
        }
        fill(fields);
        click("NewMember");
        if (message.isEmpty()) {
            QCOMPARE(dialogs->shown, QStringList());
            // Every accepted case changes at least one of the record's cells, so the file must
            // differ.
            QVERIFY(prefs->read(accounts) != before);
            QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
            QCOMPARE(w->members()->rowCount(), mode == u"create" ? 3 : 2);
            if (mode == u"create")
                QCOMPARE(cell(2, MemberRecord::First) + cell(2, MemberRecord::Last), QStringLiteral("CyLee"));
        } else {
            QCOMPARE(dialogs->shown, QStringList{message});
            QCOMPARE(prefs->read(accounts), before);
            QCOMPARE(w->members()->rowCount(), 2);
            QCOMPARE(button("NewMember")->text(), QStringLiteral("OK"));
            // An edit stays with its member; a new member may look at the list.
            QCOMPARE(w->listBox()->isEnabled(), mode == u"create");
            if (!emptied.isEmpty())
                QCOMPARE(field(emptied)->text(), QString());
        }
    }

    // Each language its own letters for the sex field, told plainly; the
    // file keeps M and F.
    void sexLettersOfEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused with `message`
        QTest::addColumn<QString>("message");
        QTest::newRow("English m") << "en_US" << "m" << "M" << "";
        QTest::newRow("English F") << "en_US" << "F" << "F" << "";
        QTest::newRow("English h") << "en_US" << "h" << "" << "Sex must be M or F";
        QTest::newRow("German w") << "de_DE" << "w" << "F" << "";
        QTest::newRow("German M") << "de_DE" << "M" << "M" << "";
        QTest::newRow("German h") << "de_DE" << "h" << "" << "Geschlecht muss M (Mann) / W (Frau) sein";
        QTest::newRow("French h") << "fr_FR" << "h" << "M" << "";
        QTest::newRow("French f") << "fr_FR" << "f" << "F" << "";
        QTest::newRow("Spanish h") << "es_ES" << "H" << "M" << "";
        QTest::newRow("Spanish m is female") << "es_ES" << "m" << "F" << "";
        QTest::newRow("Spanish x") << "es_ES" << "x" << "" << "El sexo debe ser H (hombre) / M (mujer)";
    }
    void sexLettersOfEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // The destructor puts English back even when a failed check leaves the test early.
        struct English {
            ~English() { Translations::install(QLocale(QLocale::English, QLocale::UnitedStates)); }
        } restore;
        // English passes even if install fails.
        QVERIFY(Translations::install(QLocale(language)) || language.startsWith(u"en"));
        // The form holds only what an edit checks; no first name is set.
        MemberForm form;
        form.lastName = QStringLiteral("Lee");
        form.sex = typed;
        form.feet = QStringLiteral("5");
        form.inch = QStringLiteral("6");
        form.bday = QStringLiteral("1980-01-01");
        form.goal = QStringLiteral("150");
        qint32 months = 0;
        const std::optional<FormProblem> problem = MemberChecks::checkEdit(form, QDate(2026, 12, 13), &months);
        if (stored.isEmpty()) {
            QVERIFY(problem);
            QCOMPARE(problem->message, message);
        } else {
            QVERIFY2(!problem, qPrintable(problem ? problem->message : QString()));
            // checkEdit rewrites the typed letter as the stored one, so Spanish "m" becomes F and
            // French "h" becomes M.
            QCOMPARE(form.sex, stored);
            // The form shows a stored sex as the letter that gives it back.
            QCOMPARE(SexLetters::stored(SexLetters::shown(stored)), std::optional<QString>(stored));
        }
    }

    void createWithAndWithoutPassword()
    {
        start(bobLine);
        click("NewMember");
        // Lower-case names such as "van dyke" are stored as "Van Dyke", sex "f" as F, and the
        // password is typed as "AbC".
        fill({"FirstName=dee", "LastName=van dyke", "Sex=f", "Feet=5", "Inch=2", "BDay=1990-05-06",
              "MyGoal=120", "Code=AbC"});
        QCOMPARE(field(QStringLiteral("Code"))->echoMode(), QLineEdit::Password);
        QString prompt;
        onNextModal([&](QDialog* d) {
            prompt = d->findChild<QLabel*>(QStringLiteral("Prompt"))->text();
            typeAndPress(d, QStringLiteral("abd"), "OK"); // a typo first
            // "ABC" is accepted as the retype of "AbC", and the stored digest equals Ann's 6396
            // for "abc", so passwords are compared in any letter case.
            typeAndPress(d, QStringLiteral("ABC"), "OK");
        });
        click("NewMember");
        QCOMPARE(prompt, QStringLiteral("Retype password"));
        QCOMPARE(dialogs->shown, QStringList{QStringLiteral("Incorrect - Try Again")});
        QCOMPARE(prefs->read(accounts), bobLine + "Dee\tVan Dyke\tF\t5\t2\t1990-05-06\tFalse\t120\t6396\n");
        // The selection moves to the new member's row.
        QCOMPARE(w->selectedRow(), 1);
        QVERIFY(!prefs->exists(LogFile::fileName(QStringLiteral("Dee Van Dyke")))); // no log yet

        click("NewMember");
        fill({"FirstName=eve", "LastName=lee", "Sex=F", "Feet=0", "Inch=60", "BDay=1990-05-06", "MyGoal=99"});
        click("NewMember");
        // Without a Code entry the new line gets the no-password marker; 0 feet and 60 inches is a
        // valid height.
        QVERIFY(prefs->read(accounts).endsWith("Eve\tLee\tF\t0\t60\t1990-05-06\tFalse\t99\t90807\n"));
    }

    void cancellingTheRetypeAddsNobody()
    {
        start();
        const QByteArray before = prefs->read(accounts);
        click("NewMember");
        fill({"FirstName=cy", "LastName=lee", "Sex=M", "Feet=5", "Inch=4", "BDay=1970-03-09", "MyGoal=130",
              "Code=abc"});
        // Cancelling the retype drops the whole new member, not just the password, and hides the
        // form.
        onNextModal([](QDialog* d) { press(d, "Cancel"); });
        click("NewMember");
        QCOMPARE(prefs->read(accounts), before);
        QCOMPARE(w->members()->rowCount(), 2);
        QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
        QVERIFY(field(QStringLiteral("FirstName"))->isHidden());
    }

    void namesThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("logExists");
        QTest::addColumn<QString>("message");
        const QString taken = QStringLiteral("Sorry, that name has already been taken.  Try another name.");
        const QString unusable =
            QStringLiteral("A name cannot hold \"/\", \"\\\", tabs or line breaks.  Please "
                           "type the name with letters, spaces and hyphens.");
        // "bob lee" is refused as the listed Bob Lee.
        QTest::newRow("listed member, no log yet") << "bob"
                                                   << "lee" << false << taken;
        // A log file of the name is enough to make it taken, even with no member of that name
        // listed.
        QTest::newRow("log file of that name") << "cy"
                                               << "lee" << true << taken;
        QTest::newRow("slash") << "../x"
                               << "lee" << false << unusable;
        QTest::newRow("backslash") << "a\\b"
                                   << "lee" << false << unusable;
        QTest::newRow("tab") << "a\tb"
                             << "lee" << false << unusable;
    }
    void namesThatCannotBeUsed()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, logExists);
        QFETCH(QString, message);
        start();
        if (logExists)
            prefs->write(LogFile::fileName(QStringLiteral("Cy Lee")), "1-1-26\t150\t\n");
        const QByteArray before = prefs->read(accounts);
        click("NewMember");
        fill({"Sex=M", "Feet=5", "Inch=4", "BDay=1970-03-09", "MyGoal=130"});
        field(QStringLiteral("FirstName"))->setText(first);
        field(QStringLiteral("LastName"))->setText(last);
        click("NewMember");
        // After a refusal the form stays open with OK, so the user can change the name.
        QCOMPARE(dialogs->shown, QStringList{message});
        QCOMPARE(prefs->read(accounts), before);
        QCOMPARE(button("NewMember")->text(), QStringLiteral("OK"));
        QVERIFY(!field(QStringLiteral("FirstName"))->isHidden());
    }

    void abandoningANewMember()
    {
        start();
        click("NewMember");
        // With the first name left empty, OK drops the form without any message, unlike a form
        // missing only other fields.
        fill({"LastName=lee"});
        click("NewMember");
        QCOMPARE(w->members()->rowCount(), 2);
        QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    void memberDataAsksForThePassword()
    {
        start();
        prefs->write(LogFile::fileName(QStringLiteral("Ann Lee")), "1-1-26\t130\t\n");
        w->selectRow(0);
        onNextModal([](QDialog* d) {
            // A wrong entry shows "Incorrect - Try Again"; Cancel then leaves no member open and
            // no data window shown.
            typeAndPress(d, QStringLiteral("abd"), "OK");
            press(d, "Cancel");
        });
        click("SelectMember");
        QCOMPARE(dialogs->shown, QStringList{QStringLiteral("Incorrect - Try Again")});
        QVERIFY(!Window1::existing() || !Window1::existing()->isVisible());
        QVERIFY(Household::get().openMember()->name().isEmpty());

        QString prompt;
        onNextModal([&](QDialog* d) {
            prompt = d->findChild<QLabel*>(QStringLiteral("Prompt"))->text();
            // The empty entry adds no dialog, so the count stays at the one earlier "Incorrect".
            typeAndPress(d, QString(), "OK"); // an empty entry is refused, as no try
            typeAndPress(d, QStringLiteral("ABC"), "OK");
        });
        click("SelectMember");
        QCOMPARE(prompt, QStringLiteral("Enter member's password"));
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(Household::get().openMember()->name(), QStringLiteral("Ann Lee"));
        // The member was born in the third month and the clock is in the twelfth, so 56 × 12 + 12
        // − 3 = 681 months.
        QCOMPARE(Household::get().openMember()->months(), (2026 - 1970) * 12 + 12 - 3);
        Window1* data = Window1::existing();
        QVERIFY(data && data->isVisible());
        QCOMPARE(data->pos(), QPoint(20, 70));
        // One row, from the single line written to Ann's log.
        QCOMPARE(data->log()->rowCount(), 1);
        QCOMPARE(data->findChild<QLabel*>(QStringLiteral("Name"))->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(data->findChild<QLabel*>(QStringLiteral("MyGoal"))->text(), QStringLiteral("130"));

        // A double-click on a member without a password opens the data too.
        data->close();
        const QRect bobRow = w->listBox()->visualRect(w->listBox()->model()->index(1, 0));
        // The single click selects Bob's row; the double-click then opens his data without a
        // prompt.
        QTest::mouseClick(w->listBox()->viewport(), Qt::LeftButton, {}, bobRow.center());
        QTest::mouseDClick(w->listBox()->viewport(), Qt::LeftButton, {}, bobRow.center());
        QCOMPARE(Household::get().openMember()->name(), QStringLiteral("Bob Lee"));
        QVERIFY(Window1::existing() && Window1::existing()->isVisible());

        // Nothing selected.
        Window1::existing()->close();
        w->clearSelection();
        click("SelectMember");
        QCOMPARE(dialogs->shown.last(), QStringLiteral("First, click on a member row!"));
    }

    void editingNeverChangesNamesOrPassword()
    {
        start();
        w->selectRow(0);
        // Ann has a password, so Edit asks for it first.
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click("Edit");
        QCOMPARE(w->form()->mode(), FormMode::Edit);
        QVERIFY(field(QStringLiteral("FirstName"))->isHidden());
        QVERIFY(!button("Edit")->isEnabled());
        // While editing, OK is not the default button, so Return does not submit the form.
        QVERIFY(!button("NewMember")->isDefault());
        // FirstName and Code are set but hidden; the file below shows both are ignored and the
        // names and digest are kept.
        fill({"FirstName=Zed", "Sex=m", "Feet=6", "Inch=1", "MyGoal=140", "Code=qq"});
        click("NewMember");
        QCOMPARE(prefs->read(accounts), "Ann\tLee\tM\t6\t1\t1970-03-09\tFalse\t140\t6396\n" + bobLine);
        QVERIFY(w->form()->mode() != FormMode::Edit);
        // The test expects the selection on the next row after the edit.
        QCOMPARE(w->selectedRow(), 1);
    }

    // The pounds goal field holds three digits: a goal of 130.5 shows as
    // "130", and an edit that leaves it so keeps 130.5.
    void untouchedFieldsKeepTheirCells()
    {
        const QByteArray ann = "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130.5\t6396\n";
        start(ann + bobLine);
        w->selectRow(0);
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click("Edit");
        // The field holds three digits, so 130.5 shows as "130".
        QCOMPARE(field(QStringLiteral("MyGoal"))->text(), QStringLiteral("130"));
        click("NewMember");
        // Submitting without a change writes the file back exactly, so the goal keeps its 130.5.
        QCOMPARE(prefs->read(accounts), ann + bobLine);

        w->selectRow(0);
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click("Edit");
        fill({"MyGoal=131"});
        click("NewMember");
        QCOMPARE(cell(0, MemberRecord::Wt), QStringLiteral("131"));
        // Only the goal changed, so the inch cell keeps its "4.5" text.
        QCOMPARE(cell(0, MemberRecord::In), QStringLiteral("4.5"));
    }

    void editAppliesOnlyToTheCheckedMember()
    {
        start();
        w->selectRow(0);
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click("Edit");
        fill({"MyGoal=501"});
        // The failed edit keeps the form on Ann; selecting Bob afterwards does not move it.
        click("NewMember"); // fails: the list stays disabled, the form with Ann
        QVERIFY(!w->listBox()->isEnabled());
        w->selectRow(1);
        fill({"MyGoal=125"});
        click("NewMember");
        QCOMPARE(cell(0, MemberRecord::Wt), QStringLiteral("125"));
        QCOMPARE(cell(1, MemberRecord::Wt), QStringLiteral("180"));
    }

    // Every way out of a form mode leaves every button working.
    void cancelledEditPromptReturnsToIdle()
    {
        start();
        w->selectRow(0);
        // Cancelling the password prompt must leave the window idle, as if Edit had never been
        // clicked.
        onNextModal([](QDialog* d) { press(d, "Cancel"); });
        click("Edit");
        QVERIFY(w->form()->mode() != FormMode::Edit);
        QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
        for (const char* b : {"SelectMember", "Edit", "ChangePassword", "DeleteRow"})
            QVERIFY2(button(b)->isEnabled(), b);
        QVERIFY(w->listBox()->isEnabled());
        QVERIFY(field(QStringLiteral("Sex"))->isHidden());
    }

    void deleting()
    {
        start();
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), "1-1-26\t180\t\n");
        w->selectRow(1);
        // Declining the confirmation keeps both the row and the log.
        dialogs->answers = {false};
        click("DeleteRow");
        QCOMPARE(dialogs->shown, QStringList{QStringLiteral("Do you really want to remove member Bob Lee?")});
        QCOMPARE(w->members()->rowCount(), 2);
        QVERIFY(prefs->exists(LogFile::fileName(QStringLiteral("Bob Lee"))));

        dialogs->answers = {true};
        click("DeleteRow");
        // Confirming removes the row and its log, and the selection moves to the remaining row.
        QCOMPARE(prefs->read(accounts), annLine);
        QVERIFY(!prefs->exists(LogFile::fileName(QStringLiteral("Bob Lee"))));
        QCOMPARE(w->selectedRow(), 0);

        // The last member, with a password.
        dialogs->answers = {true};
        // The last member has a password, so the deletion also needs it.
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click("DeleteRow");
        QVERIFY(prefs->exists(accounts));
        // The file remains, empty, and nothing is selected.
        QCOMPARE(prefs->read(accounts), QByteArray());
        QCOMPARE(w->selectedRow(), -1);
        QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
    }

    void changingThePassword()
    {
        start();
        w->selectRow(0);
        auto* label = w->findChild<QLabel*>(QStringLiteral("StaticText9"));
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click("ChangePassword");
        // The form names its member, and the list cannot be clicked away from it.
        QCOMPARE(label->text(), QStringLiteral("New password for Ann Lee:"));
        // The label's right edge must lie left of the Code field, so the longer text does not
        // overlap it.
        QVERIFY(label->isVisible() && label->geometry().right() < field(QStringLiteral("Code"))->x());
        QVERIFY(!w->listBox()->isEnabled());
        QVERIFY(!field(QStringLiteral("Code"))->isHidden());
        QVERIFY(field(QStringLiteral("Sex"))->isHidden());
        // The change stays with Ann although Bob's row is now selected.
        w->selectRow(1); // another row selected meanwhile receives nothing
        fill({"Code=xyz"});
        QString prompt;
        onNextModal([&](QDialog* d) {
            prompt = d->findChild<QLabel*>(QStringLiteral("Prompt"))->text();
            typeAndPress(d, QStringLiteral("xyz"), "OK");
        });
        click("NewMember");
        QCOMPARE(prompt, QStringLiteral("Retype new password"));
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Ann Lee's password was changed."));
        QVERIFY(w->listBox()->isEnabled());
        // The file stores the digest of the new password, and Bob's marker is untouched.
        QCOMPARE(cell(0, MemberRecord::PW), QString::number(Passwords::digest(QStringLiteral("xyz"))));
        QCOMPARE(cell(1, MemberRecord::PW), QStringLiteral("90807"));
        QCOMPARE(label->text(), QStringLiteral("Password:"));
        QVERIFY(
            prefs->read(accounts).startsWith("Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t" +
                                             QByteArray::number(Passwords::digest(QStringLiteral("xyz")))));

        // A member without a password is given one: no prompt for the current one.
        w->selectRow(1);
        click("ChangePassword");
        fill({"Code=ab"});
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("ab"), "OK"); });
        click("NewMember");
        QCOMPARE(cell(1, MemberRecord::PW), QString::number(Passwords::digest(QStringLiteral("ab"))));
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Bob Lee now has a password."));

        // An empty new password removes it, without the retype dialog, once
        // the user says so: Return, Return is not enough.
        w->selectRow(0);
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("xyz"), "OK"); }); // the current one
        click("ChangePassword");
        // Declining keeps the form in ChangePassword mode with the old digest. Only a confirmed
        // empty password writes the marker.
        dialogs->answers = {false};
        click("NewMember");
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Remove Ann Lee's password?"));
        QCOMPARE(w->form()->mode(), FormMode::ChangePassword);
        QCOMPARE(cell(0, MemberRecord::PW), QString::number(Passwords::digest(QStringLiteral("xyz"))));
        dialogs->answers = {true};
        click("NewMember");
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Ann Lee no longer has a password."));
        QCOMPARE(cell(0, MemberRecord::PW), QStringLiteral("90807"));
        QVERIFY(prefs->read(accounts).startsWith("Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t90807\n"));
    }

    void cancelledCurrentPasswordChangesNothing()
    {
        start();
        w->selectRow(0);
        // Cancelling the current-password prompt leaves the mode, the Code field, the label and
        // the digest as they were.
        onNextModal([](QDialog* d) { press(d, "Cancel"); });
        click("ChangePassword");
        QVERIFY(w->form()->mode() != FormMode::ChangePassword);
        QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
        QVERIFY(field(QStringLiteral("Code"))->isHidden());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("StaticText9"))->text(), QStringLiteral("Password:"));
        QCOMPARE(cell(0, MemberRecord::PW), QStringLiteral("6396"));
    }

    // Faults of the form's state, each tried as a user would; every case ends
    // with the window idle and every button working, and the accounts file
    // holding exactly what the user meant.
    void stateFaults_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QByteArray>("accountsAfter"); // empty: unchanged
        // Bob Ray has the digest of "abc"; Ann has no password, so she opens without a prompt.
        const QByteArray bobRay = "Bob\tRay\tM\t6\t0\t1980-02-02\tFalse\t170\t6396\n";
        QTest::newRow("taken name left in the form, then a cancelled password change")
            << "taken" << QByteArray();
        QTest::newRow("unsafe name left in the form, then a cancelled password change")
            << "unsafe" << QByteArray();
        QTest::newRow("cancelled retype, then a cancelled password change") << "retype" << QByteArray();
        QTest::newRow("edit under an open member, then Member Data closed") << "edit" << QByteArray();
        QTest::newRow("Escape leaves a new member") << "escape" << QByteArray();
        QTest::newRow("names are trimmed") << "trimmed" << QByteArray();
        QTest::newRow("a name of spaces abandons") << "spaces" << QByteArray();
        QTest::newRow("open member deleted")
            << "delete open" << QByteArray(bobRay + "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n");
    }
    void stateFaults()
    {
        QFETCH(QString, steps);
        QFETCH(QByteArray, accountsAfter);
        const QByteArray annNoPassword = "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n";
        const QByteArray bobRay = "Bob\tRay\tM\t6\t0\t1980-02-02\tFalse\t170\t6396\n";
        // The logs hold their own text, so a check can tell whether any step rewrote or removed
        // them.
        prefs->write(LogFile::fileName(QStringLiteral("Ann Lee")), "1-1-26\t130\tmine\n");
        prefs->write(LogFile::fileName(QStringLiteral("Bob Ray")), "1-1-26\t170\tprivate\n");
        start(annNoPassword + bobRay);
        const QByteArray before = prefs->read(accounts);
        const QStringList rest = {"Sex=M", "Feet=6", "Inch=0", "BDay=1980-02-02", "MyGoal=170"};
        auto openAnn = [&] {
            w->selectRow(0);
            click("SelectMember");
            QVERIFY(Window1::existing() && Window1::existing()->isVisible());
            // Showing the Members window again stands for the user bringing it forward over the
            // data window.
            w->show(); // the Members window brought forward
        };
        auto cancelledPasswordChangeThenOK = [&] {
            w->selectRow(1);
            // reject() is what Escape does in the prompt.
            onNextModal([](QDialog* d) { d->reject(); }); // Escape in the prompt
            click("ChangePassword");
            QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
            // The two clicks open a new form and then submit it empty, which abandons it.
            click("NewMember");
            click("NewMember"); // "OK" on an empty form abandons it
        };

        if (steps == u"taken" || steps == u"unsafe") {
            openAnn();
            click("NewMember");
            fill(rest);
            fill({steps == u"taken" ? "FirstName=bob" : "FirstName=../x", "LastName=ray"});
            click("NewMember");
            // Exactly one refusal dialog; the form stays open until the password change is tried.
            QCOMPARE(dialogs->shown.size(), 1);
            Window1::existing()->close();
            cancelledPasswordChangeThenOK();
        } else if (steps == u"retype") {
            click("NewMember");
            fill(rest);
            fill({"FirstName=pat", "LastName=day", "Code=abc"});
            onNextModal([](QDialog* d) { press(d, "Cancel"); });
            click("NewMember");
            // Cancelling the retype clears the form.
            QCOMPARE(field(QStringLiteral("FirstName"))->text(), QString());
            cancelledPasswordChangeThenOK();
        } else if (steps == u"edit") {
            openAnn();
            w->selectRow(1);
            onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
            click("Edit");
            QCOMPARE(w->form()->mode(), FormMode::Edit);
            Window1::existing()->close();
            // Closing the data window ends the edit of another member that was started while it
            // was open.
            QVERIFY(w->form()->mode() != FormMode::Edit);
        } else if (steps == u"escape") {
            click("NewMember");
            fill({"FirstName=pat"});
            QTest::keyClick(field(QStringLiteral("FirstName")), Qt::Key_Escape);
            QCOMPARE(field(QStringLiteral("FirstName"))->text(), QString());
        } else if (steps == u"trimmed") {
            click("NewMember");
            fill(rest);
            // Leading and trailing blanks are trimmed, so " ann" "lee " is the taken Ann Lee.
            fill({"FirstName= ann", "LastName=lee "});
            click("NewMember");
            QCOMPARE(dialogs->shown,
                     QStringList{QStringLiteral("Sorry, that name has already been taken.  Try another name.")});
            // A last name of blanks counts as empty. With a first name present this is refused as
            // unfilled rather than abandoned; Escape on the window then leaves the form.
            fill({"FirstName=cy", "LastName=   "});
            click("NewMember");
            QCOMPARE(dialogs->shown.last(), QStringLiteral("Please fill in all fields."));
            QTest::keyClick(w, Qt::Key_Escape);
        } else if (steps == u"spaces") {
            click("NewMember");
            fill(rest);
            // A first name of only blanks abandons silently, like an empty one.
            fill({"FirstName=   ", "LastName=lee"});
            click("NewMember");
            QVERIFY(dialogs->shown.isEmpty());
        } else if (steps == u"delete open") {
            openAnn();
            w->selectRow(0);
            dialogs->answers = {true};
            click("DeleteRow");
            // Deleting the open member closes its data window and removes its log.
            QVERIFY(!Window1::existing());
            QVERIFY(!prefs->exists(LogFile::fileName(QStringLiteral("Ann Lee"))));
            // The name is free again.
            click("NewMember");
            fill({"FirstName=ann", "LastName=lee", "Sex=F", "Feet=5", "Inch=4", "BDay=1970-03-09",
                  "MyGoal=130"});
            click("NewMember");
            // Adding the name again creates no log, and the new line goes at the end of the file
            // with the marker.
            QVERIFY(!prefs->exists(LogFile::fileName(QStringLiteral("Ann Lee"))));
        }

        QCOMPARE(prefs->read(accounts), accountsAfter.isEmpty() ? before : accountsAfter);
        QCOMPARE(prefs->read(LogFile::fileName(QStringLiteral("Bob Ray"))), QByteArray("1-1-26\t170\tprivate\n"));
        QCOMPARE(button("NewMember")->text(), QStringLiteral("New"));
        for (const char* b : {"SelectMember", "Edit", "ChangePassword", "DeleteRow"})
            QVERIFY2(button(b)->isEnabled(), b);
        QVERIFY(w->listBox()->isEnabled());
        QCOMPARE(w->form()->mode(), FormMode::Idle);
        // Every line edit must end up both hidden and empty, so no typed text survives into the
        // next form.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            QVERIFY2(e->isHidden() && e->text().isEmpty(), qPrintable(e->objectName()));
        click("NewMember"); // "New" works
        QCOMPARE(button("NewMember")->text(), QStringLiteral("OK"));
    }

    // A row whose password cell is empty (a short line) has no password: it
    // opens and is removed without a prompt, and is written back with the marker.
    void emptyPasswordCellMeansNone()
    {
        // This line has five fields and so no password cell.
        start("Cy\tDay\tM\t5\t9\n" + annLine);
        w->selectRow(0);
        click("SelectMember");
        QCOMPARE(Household::get().openMember()->name(), QStringLiteral("Cy Day"));
        Window1::existing()->close();
        w->selectRow(0);
        dialogs->answers = {true};
        click("DeleteRow");
        // The file holding only Ann's line shows the row went without a password prompt in
        // between.
        QCOMPARE(prefs->read(accounts), annLine); // no password prompt came up on the way
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Do you really want to remove member Cy Day?"));
    }

    // A password cell edited by hand: spaces around it are no part of it (the
    // file keeps them); a cell that is no digest says so and how to mend it,
    // instead of refusing every password.
    void handEditedPasswordCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("prompt"); // empty: no password asked
        QTest::addColumn<bool>("opens");
        // Blanks around a digest or the marker are ignored when the cell is read, though the file
        // keeps them.
        QTest::newRow("space before") << " 6396" << "Enter member's password" << true;
        QTest::newRow("space after") << "6396 " << "Enter member's password" << true;
        QTest::newRow("the marker and a space") << "90807 " << QString() << true;
        QTest::newRow("only a space") << " " << QString() << true;
        // A cell that is neither a digest nor the marker opens nothing and shows a single message
        // naming the cell and the marker to write.
        QTest::newRow("not a digest") << "63x6" << QString() << false;
    }
    void handEditedPasswordCells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, prompt);
        QFETCH(bool, opens);
        const QByteArray line = "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t" + cell.toUtf8() + "\n";
        start(line + bobLine);
        w->selectRow(0);
        QString asked;
        if (!prompt.isEmpty())
            onNextModal([&](QDialog* d) {
                asked = d->findChild<QLabel*>(QStringLiteral("Prompt"))->text();
                typeAndPress(d, QStringLiteral("abc"), "OK");
            });
        click("SelectMember");
        QCOMPARE(asked, prompt);
        QCOMPARE(Household::get().openMember()->name(), opens ? QStringLiteral("Ann Lee") : QString());
        if (!opens) {
            QCOMPARE(dialogs->shown.size(), 1);
            QVERIFY2(dialogs->shown.first().startsWith(
                         QStringLiteral("The password entry of Ann Lee in the accounts file is damaged (\"63x6\")")),
                     qPrintable(dialogs->shown.first()));
            QVERIFY(dialogs->shown.first().contains(QStringLiteral("write 90807")));
        }
        QCOMPARE(prefs->read(accounts), line + bobLine); // nothing rewritten
    }

    // An empty entry is no try: no "Incorrect", no wait, the prompt stays.
    void emptyEntryIsNoTry()
    {
        // Each second of waiting becomes 20 instead of 1000, so the test need not sleep; it is set
        // back after the click.
        PasswordDialog::setSecond(20);
        start();
        w->selectRow(0);
        bool waited = false;
        onNextModal([&](QDialog* d) {
            for (int i = 0; i < 5; ++i)
                press(d, "OK");
            // Five empty OK presses must not start a wait, so OK stays enabled.
            waited = !d->findChild<QPushButton*>(QStringLiteral("OK"))->isEnabled();
            typeAndPress(d, QStringLiteral("abc"), "OK");
        });
        click("SelectMember");
        PasswordDialog::setSecond(1000);
        QVERIFY(!waited);
        QCOMPARE(dialogs->shown, QStringList());
        QCOMPARE(Household::get().openMember()->name(), QStringLiteral("Ann Lee"));
    }

    // A character no name may hold is refused, and the first time a note
    // beside the field says what a name may hold.
    void refusedNameCharactersAreTold()
    {
        start();
        click("NewMember");
        QLineEdit* first = field(QStringLiteral("FirstName"));
        first->setFocus();
        QTest::keyClicks(first, QStringLiteral("Jo"));
        // The emoji is sent as one key event with text, not as a key code, the way an input method
        // would send it.
        QTest::sendKeyEvent(QTest::Click, first, Qt::Key_unknown, QString::fromUtf8("\U0001F600"), Qt::NoModifier);
        QCOMPARE(first->text(), QStringLiteral("Jo"));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("A name may hold up to 16 letters")),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();
        QTest::sendKeyEvent(QTest::Click, first, Qt::Key_unknown, QString::fromUtf8("\U0001F600"), Qt::NoModifier);
        // The pause leaves time for a second tooltip to appear if one were going to.
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible()); // once
    }

    // A log file that cannot be removed is reported; the member's row goes.
    void failedLogRemovalIsReported()
    {
        start();
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), "1-1-26\t180\t\n");
        w->selectRow(1);
        dialogs->answers = {true};
        // A read-only folder blocks both removing the log and writing the accounts file. 0755 is
        // put back so the folder can be removed afterward.
        testing::setMode(prefs->path(), 0555);
        {
            testing::ObeyPermissions obey;
            click("DeleteRow");
        }
        testing::setMode(prefs->path(), 0755);
        // The first error is about the log, the second about the accounts file; the row is still
        // removed in the window.
        QCOMPARE(dialogs->errors.size(), 2); // the log, and the accounts file
        QVERIFY2(dialogs->errors.first().contains(QStringLiteral("could not delete")), qPrintable(dialogs->errors.first()));
        QVERIFY(prefs->exists(LogFile::fileName(QStringLiteral("Bob Lee"))));
        QCOMPARE(w->members()->rowCount(), 1);
    }

    // Passwords are one to five of the letters a to z; anything else could
    // digest to the no-password marker and open the member without a prompt.
    void passwordsAreLettersAToZ()
    {
        start(bobLine);
        click("NewMember");
        fill({"FirstName=cy", "LastName=day", "Sex=M", "Feet=5", "Inch=9", "BDay=1990-01-01", "MyGoal=150"});
        QLineEdit* code = field(QStringLiteral("Code"));
        QTest::keyClicks(code, QStringLiteral("j"));
        QTest::sendKeyEvent(QTest::Click, code, Qt::Key_unknown, QString(QChar(0x1499)), Qt::NoModifier);
        QTest::keyClicks(code, QStringLiteral("k"));
        // The field takes only a to z as they are typed; setText below puts the sign in past that.
        QCOMPARE(field(QStringLiteral("Code"))->text(), QStringLiteral("jk")); // the sign is not taken
        field(QStringLiteral("Code"))->setText(QString::fromUtf8("j\u1499")); // pasted past the mask
        // This text digests to the no-password marker, which is why such a password must be
        // refused.
        QCOMPARE(Passwords::passwordCell(QString::fromUtf8("j\u1499")), QStringLiteral("90807"));
        click("NewMember");
        QCOMPARE(dialogs->shown, QStringList{QStringLiteral("Please choose another password: one to five of the letters a to z.")});
        QCOMPARE(w->members()->rowCount(), 1);
    }

    // After the third wrong entry each further try waits a second longer.
    void wrongTriesAreSlowedDown()
    {
        PasswordDialog::setSecond(20);
        start();
        w->selectRow(0);
        QStringList prompts;
        bool blocked = false;
        onNextModal([&](QDialog* d) {
            auto* prompt = d->findChild<QLabel*>(QStringLiteral("Prompt"));
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("OK"));
            for (int i = 0; i < 5; ++i) {
                QTRY_VERIFY(ok->isEnabled());
                typeAndPress(d, QStringLiteral("wrong"), "OK");
                prompts << prompt->text();
            }
            // During the wait both OK and the entry field are disabled.
            blocked = !ok->isEnabled() && !d->findChild<QLineEdit*>()->isEnabled();
            QTRY_VERIFY(ok->isEnabled());
            QCOMPARE(prompt->text(), QStringLiteral("Enter member's password"));
            typeAndPress(d, QStringLiteral("abc"), "OK");
        });
        click("SelectMember");
        PasswordDialog::setSecond(1000);
        // The first two wrong entries leave the prompt as it is. From the third on, the nth waits
        // n − 2 seconds.
        QCOMPARE(prompts, (QStringList{"Enter member's password", "Enter member's password",
                                       "Try again in 1 second.", "Try again in 2 seconds.",
                                       "Try again in 3 seconds."}));
        QVERIFY(blocked);
        QCOMPARE(Household::get().openMember()->name(), QStringLiteral("Ann Lee"));
    }

    // Cancelling between wrong entries, or starting again, does not begin
    // the count anew; it is forgotten a few minutes after the last one.
    void wrongTriesOutliveTheDialog()
    {
        PasswordDialog::setSecond(20);
        start();
        w->selectRow(0);
        onNextModal([&](QDialog* d) {
            for (int i = 0; i < 3; ++i) {
                QTRY_VERIFY(d->findChild<QPushButton*>(QStringLiteral("OK"))->isEnabled());
                typeAndPress(d, QStringLiteral("wrong"), "OK");
            }
            press(d, "Cancel");
        });
        click("SelectMember");
        QString prompt;
        bool waiting = false;
        onNextModal([&](QDialog* d) {
            prompt = d->findChild<QLabel*>(QStringLiteral("Prompt"))->text();
            // The wait from the three earlier entries carries into the new dialog, which opens
            // with OK disabled.
            waiting = !d->findChild<QPushButton*>(QStringLiteral("OK"))->isEnabled();
            QTRY_VERIFY(d->findChild<QPushButton*>(QStringLiteral("OK"))->isEnabled());
            typeAndPress(d, QStringLiteral("abc"), "OK");
        });
        click("SelectMember");
        PasswordDialog::setSecond(1000);
        QCOMPARE(prompt, QStringLiteral("Try again in 1 second."));
        QVERIFY(waiting);
        // The right entry cleared the count.
        const QDateTime now = core::Clock::now();
        // A fresh WrongTries sees the same count as the dialog's, so the count is kept apart from
        // any one object.
        QCOMPARE(WrongTries().count(QStringLiteral("Ann Lee"), now), 0);

        WrongTries tries;
        for (int i = 0; i < 4; ++i)
            tries.add(QStringLiteral("Bob Lee"), now);
        // Four wrong tries leave 4 − 2 = 2 seconds. The count is still there after 4 minutes and
        // gone after 6.
        QCOMPARE(tries.secondsLeft(QStringLiteral("Bob Lee"), now), 2);
        QCOMPARE(WrongTries().count(QStringLiteral("Bob Lee"), now.addSecs(4 * 60)), 4);
        QCOMPARE(WrongTries().count(QStringLiteral("Bob Lee"), now.addSecs(6 * 60)), 0);
    }

    void captionPositions()
    {
        QByteArray six;
        for (int i = 0; i < 6; ++i)
            six += "M" + QByteArray::number(i) + "\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n";
        start(six + "Z\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n");
        auto x = [this](const char* name) { return w->findChild<QLabel*>(QLatin1StringView(name))->x(); };
        // The expected x positions are for seven rows; after the seventh row is deleted, six rows
        // give the second set.
        QCOMPARE(x("StaticText20"), 465);
        QCOMPARE(x("StaticText21"), 243);
        QCOMPARE(x("StaticText22"), 427);
        QCOMPARE(x("StaticText19"), 20);
        w->selectRow(6);
        dialogs->answers = {true};
        click("DeleteRow");
        QCOMPARE(x("StaticText20"), 481);
        QCOMPARE(x("StaticText21"), 250);
        QCOMPARE(x("StaticText22"), 441);
    }
};

TARNWELL_TEST_MAIN(TestMembers)
#include "tst_members.moc"
