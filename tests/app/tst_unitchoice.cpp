// A member who chooses kilograms (or stones) and centimetres sees and types
// only those, while the files keep pounds, feet and inches: switching units
// never changes a byte of them, and an edit rewrites only its own cell.
#include "accounts/memberunits.h"
#include "accounts/ui/accounts.h"
#include "household/household.h"
#include "app/app.h"
#include "core/clock.h"
#include "log/logfile.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QAction>
#include <QCategoryAxis>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

using testing::onNextModal;
using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {
const QByteArray accountsFile = "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t90807\n"
                                "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n";
const QByteArray bobsLog = "2026-12-01\t150\tfirst\n"
                           "2026-12-02\t151.5 lbs\tafter dinner\n"
                           "2026-12-03\tabout 149\t\n";
const QString accounts = QStringLiteral("tarnwell-accounts.txt");
const QString bobsFile = LogFile::fileName(QStringLiteral("Bob Lee"));

// A decimal as the desktop shows it ("81,6" on a German one).
QString shown(const char* decimal)
{
    return QString::fromLatin1(decimal).replace(u'.', QLocale().decimalPoint());
}
} // namespace

class TestUnitChoice : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;
    Accounts* members = nullptr;

    template <typename T = QWidget>
    T* in(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QLatin1StringView(name));
    }
    QString text(QWidget* window, const char* name) { return in<QLabel>(window, name)->text(); }
    void click(QWidget* window, const char* name) { QTest::mouseClick(in<QPushButton>(window, name), Qt::LeftButton); }

    // File > Units... answered with the given combo box rows; returns the
    // dialog's heading.
    QString chooseUnits(int weight, int height)
    {
        QString heading;
        onNextModal([&](QDialog* d) {
            heading = d->findChild<QLabel*>(QStringLiteral("UnitsFor"))->text();
            d->findChild<QComboBox*>(QStringLiteral("WeightUnit"))->setCurrentIndex(weight);
            d->findChild<QComboBox*>(QStringLiteral("HeightUnit"))->setCurrentIndex(height);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        app->action(QStringLiteral("FileUnits"))->trigger();
        return heading;
    }
    QString shownWeight(int row)
    {
        Window1* w = Window1::existing();
        return w->log()->index(row, 1).data().toString();
    }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
        prefs->write(accounts, accountsFile);
        prefs->write(bobsFile, bobsLog);
        members = testing::app()->members();
        members->show();
        members->selectRow(1);
    }
    void cleanup()
    {
        testing::deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    void kilogramsAndCentimetres()
    {
        QCOMPARE(chooseUnits(1, 1), QStringLiteral("Units for Bob Lee:"));
        QVERIFY(prefs->exists(MemberUnits::fileName()));
        QCOMPARE(prefs->read(accounts), accountsFile);
        // The list shows Bob's height in centimetres, Ann's as before.
        const QAbstractItemModel* list = in<QTableView>(members, "ListBox1")->model();
        QCOMPARE(list->index(1, 3).data().toString(), QStringLiteral("180"));
        QCOMPARE(list->index(1, 4).data().toString(), QStringLiteral("cm"));
        QCOMPARE(list->index(0, 3).data().toString(), QStringLiteral("5"));

        // The form speaks centimetres and kilograms, and so do its checks.
        click(members, "Edit");
        QLineEdit* inch = in<QLineEdit>(members, "Inch");
        QLineEdit* goal = in<QLineEdit>(members, "MyGoal");
        QVERIFY(!in(members, "Feet")->isVisible());
        QCOMPARE(text(members, "StaticText5"), QStringLiteral("CM"));
        QCOMPARE(text(members, "StaticText17"), QStringLiteral("Kg"));
        QCOMPARE(inch->text(), QStringLiteral("180"));
        QCOMPARE(goal->text(), shown("81.6"));
        inch->setText(QStringLiteral("300"));
        click(members, "NewMember");
        QCOMPARE(dialogs->shown.takeLast(),
                 QStringLiteral("Height must be greater than 122 cm and not greater than 241 cm"));
        inch->setText(QStringLiteral("180"));
        goal->setText(QStringLiteral("300"));
        click(members, "NewMember");
        QCOMPARE(dialogs->shown.takeLast(),
                 QStringLiteral("Wt Goal must not be more than %1 kg.").arg(shown("226.8")));
        // Left as shown, nothing is written; a new goal rewrites its cell only.
        goal->setText(shown("81.6"));
        click(members, "NewMember");
        QCOMPARE(prefs->read(accounts), accountsFile);
        click(members, "Edit");
        in<QLineEdit>(members, "MyGoal")->setText(QStringLiteral("80"));
        click(members, "NewMember");
        QByteArray expected = accountsFile;
        expected.replace("False\t180\t", "False\t176.4\t");
        QCOMPARE(prefs->read(accounts), expected);

        // Member Data: the column, the entry and the labels in kilograms.
        members->selectRow(1);
        click(members, "SelectMember");
        Window1* w = Window1::existing();
        QVERIFY(w && w->isVisible());
        QCOMPARE(text(w, "WeightStandard"), QStringLiteral("Weight (kg)"));
        QCOMPARE(shownWeight(0), shown("68.0"));
        QCOMPARE(shownWeight(1), shown("68.7"));
        QCOMPARE(shownWeight(2), QStringLiteral("about 149"));
        QCOMPARE(text(w, "MyGoal"), shown("80.0"));
        w->weightField()->setText(QStringLiteral("70.5"));
        click(w, "AddData");
        QByteArray log = bobsLog + "12-13-26\t155.4\t\n";
        QCOMPARE(prefs->read(bobsFile), log);
        QCOMPARE(shownWeight(3), shown("70.5"));

        // Editing a cell to what it shows keeps it; a new value rewrites it only.
        QVERIFY(w->log()->setData(w->log()->index(1, 1), shown("68.7")));
        QCOMPARE(prefs->read(bobsFile), log);
        QVERIFY(w->log()->setData(w->log()->index(0, 1), QStringLiteral("69")));
        log.replace("2026-12-01\t150\t", "2026-12-01\t152.1\t");
        QCOMPARE(prefs->read(bobsFile), log);

        // The chart and the weight table follow.
        click(w, "Chart");
        QCOMPARE(ChartWindow::existing()->weightAxis()->titleText(), QStringLiteral("kg"));
        app->action(QStringLiteral("WeightTableShowTableforAdults"))->trigger();
        WeightTable1* table = WeightTable1::existing();
        QCOMPARE(text(table, "StaticText2"), QStringLiteral("Centimetres"));
        QCOMPARE(text(table, "StaticText3"), QStringLiteral("Women kg"));
        QCOMPARE(table->table()->index(0, 0).data().toString(), QStringLiteral("122 cm"));
        QCOMPARE(table->table()->index(0, 2).data().toString(), shown("32.7"));

        // Stones, then pounds again: not a byte of any file changes.
        const QByteArray tables = prefs->read(QStringLiteral("tarnwell-table1.txt"));
        w->activateWindow();
        chooseUnits(2, 0);
        QCOMPARE(shownWeight(0), shown("10 st 12.1"));
        QCOMPARE(text(w, "WeightStandard"), QStringLiteral("Weight (st lb)"));
        QCOMPARE(text(table, "StaticText4"), QStringLiteral("Men st lb"));
        chooseUnits(0, 0);
        QCOMPARE(shownWeight(0), shown("152.1"));
        QCOMPARE(shownWeight(1), QStringLiteral("151.5 lbs"));
        QCOMPARE(text(w, "WeightStandard"), QStringLiteral("Weight (lbs)"));
        QCOMPARE(prefs->read(bobsFile), log);
        QCOMPARE(prefs->read(accounts), expected);
        QCOMPARE(prefs->read(QStringLiteral("tarnwell-table1.txt")), tables);
    }

    // Either decimal mark in every field and cell; stones as people write
    // them; anything else refused with a word, never stored as text.
    void typingWeights()
    {
        chooseUnits(1, 0);
        click(members, "SelectMember");
        Window1* w = Window1::existing();
        QLineEdit* weight = w->weightField();
        QByteArray log = bobsLog;
        const auto add = [&](const QString& typed) {
            weight->setText(typed);
            click(w, "AddData");
        };
        add(QStringLiteral("70,5"));
        log += "12-13-26\t155.4\t\n";
        QCOMPARE(prefs->read(bobsFile), log);
        QVERIFY(w->log()->setData(w->log()->index(0, 1), QStringLiteral("69,5")));
        log.replace("2026-12-01\t150\t", "2026-12-01\t153.2\t");
        QCOMPARE(prefs->read(bobsFile), log);

        // No heavier than the pounds field allows.
        add(QStringLiteral("999999"));
        QCOMPARE(dialogs->shown.takeLast(), QStringLiteral("A weight must not be more than %1 kg.").arg(shown("453.1")));
        QCOMPARE(weight->text(), QStringLiteral("999999"));
        QCOMPARE(prefs->read(bobsFile), log);

        // A weight typed in one unit is not added in another.
        weight->setText(QStringLiteral("63."));
        chooseUnits(2, 0);
        QCOMPARE(weight->text(), QString());

        add(QStringLiteral("10.5"));
        log += "12-13-26\t147.0\t\n";
        QCOMPARE(prefs->read(bobsFile), log);
        add(QStringLiteral("10 st 14"));
        QVERIFY(dialogs->shown.takeLast().contains(u"below 14"));
        QVERIFY(!w->log()->setData(w->log()->index(0, 1), QStringLiteral("11 st 14")));
        QTRY_VERIFY(!dialogs->shown.isEmpty() && dialogs->shown.last().contains(u"below 14"));
        QVERIFY(w->log()->setData(w->log()->index(0, 1), QStringLiteral("11 5")));
        log.replace("2026-12-01\t153.2\t", "2026-12-01\t159.0\t");
        QCOMPARE(prefs->read(bobsFile), log);
    }

    // Units chosen while a new member is typed in are the new member's: the
    // form follows at once, and so does what was typed.
    void unitsChosenWhileANewMemberIsTyped()
    {
        click(members, "NewMember");
        QCOMPARE(text(members, "StaticText17"), QStringLiteral("Lbs."));
        in<QLineEdit>(members, "MyGoal")->setText(QStringLiteral("130"));
        QCOMPARE(chooseUnits(1, 0), QStringLiteral("Units for new members:"));
        QCOMPARE(text(members, "StaticText17"), QStringLiteral("Kg"));
        QCOMPARE(in<QLineEdit>(members, "MyGoal")->text(), shown("59.0"));
        for (const auto& [field, value] :
             QList<std::pair<const char*, const char*>>{{"FirstName", "cat"}, {"LastName", "day"}, {"Sex", "f"},
                                                        {"Feet", "5"}, {"Inch", "5"}, {"BDay", "1990-05-05"},
                                                        {"MyGoal", "sixty"}})
            in<QLineEdit>(members, field)->setText(QString::fromLatin1(value));
        // A goal that is not a weight in the unit is refused, not stored as text.
        click(members, "NewMember");
        QVERIFY(dialogs->shown.takeLast().contains(u"not a weight in kilograms"));
        in<QLineEdit>(members, "MyGoal")->setText(QStringLiteral("59,2"));
        click(members, "NewMember");
        // 59.2 kg is 130.5 lb.
        QVERIFY2(prefs->read(accounts).endsWith("Cat\tDay\tF\t5\t5\t1990-05-05\tFalse\t130.5\t90807\n"),
                 prefs->read(accounts).constData());
        const MemberUnits* units = Household::get().units();
        QCOMPARE(units->of(QStringLiteral("Cat Day")).weight, Units::Weight::Kilograms);
        QCOMPARE(units->forNewMember().weight, Units::Weight::Kilograms);
        QCOMPARE(units->of(QStringLiteral("Bob Lee")).weight, Units::Weight::Pounds);
    }

    void newMembersStartWithTheLastChoice()
    {
        // With nobody selected the choice is the one new members start with.
        members->findChild<QTableView*>(QStringLiteral("ListBox1"))->clearSelection();
        QCOMPARE(chooseUnits(1, 1), QStringLiteral("Units for new members:"));
        click(members, "NewMember");
        QCOMPARE(text(members, "StaticText17"), QStringLiteral("Kg"));
        for (const auto& [field, value] :
             QList<std::pair<const char*, const char*>>{{"FirstName", "cat"}, {"LastName", "day"}, {"Sex", "f"},
                                                        {"Inch", "165"}, {"BDay", "1990-05-05"}, {"MyGoal", "60"}})
            in<QLineEdit>(members, field)->setText(QString::fromLatin1(value));
        click(members, "NewMember");
        // 165 cm is 64.96 in: 5 ft 5 in; 60 kg is 132.3 lb.
        QVERIFY2(prefs->read(accounts).endsWith("Cat\tDay\tF\t5\t5\t1990-05-05\tFalse\t132.3\t90807\n"),
                 prefs->read(accounts).constData());
        QCOMPARE(Household::get().units()->of(QStringLiteral("Cat Day")).weight, Units::Weight::Kilograms);
    }

    // A protected member's units are changed only with the member's
    // password; the menu item says whose units it sets.
    void protectedMembersUnits()
    {
        // Ann is given the password "abc".
        members->selectRow(0);
        click(members, "ChangePassword");
        in<QLineEdit>(members, "Code")->setText(QStringLiteral("abc"));
        onNextModal([&](QDialog* d) { testing::typeAndPress(d, QStringLiteral("abc"), "OK"); });
        click(members, "NewMember");
        members->selectRow(0);
        QAction* item = app->action(QStringLiteral("FileUnits"));
        emit qobject_cast<QMenu*>(item->parent())->aboutToShow();
        QCOMPARE(item->text(), QStringLiteral("Units for Ann Lee..."));
        bool asked = false;
        onNextModal([&](QDialog* d) {
            asked = d->objectName() == u"VerifyPassword";
            d->reject();
        });
        item->trigger();
        QVERIFY(asked);
        QVERIFY(!prefs->exists(MemberUnits::fileName()));

        onNextModal([&](QDialog* d) { testing::typeAndPress(d, QStringLiteral("abc"), "OK"); });
        QCOMPARE(chooseUnits(1, 1), QStringLiteral("Units for Ann Lee:"));
        QVERIFY(prefs->exists(MemberUnits::fileName()));

        // The menu also says the shortcut that moves readings.
        QVERIFY2(app->action(QStringLiteral("FileMoveReadings"))->text().endsWith(
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M).toString(QKeySequence::NativeText)),
                 qPrintable(app->action(QStringLiteral("FileMoveReadings"))->text()));
    }
};

TARNWELL_TEST_MAIN(TestUnitChoice)
#include "tst_unitchoice.moc"
