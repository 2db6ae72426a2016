// Every window can be used from the keyboard in the order of its layout, and
// a screen reader has a name for every control and words for every colour.
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "backup/snapshots.h"
#include "backup/ui/restorewindow.h"
#include "core/clock.h"
#include "gui/dialogs.h"
#include "gui/shapes.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "log/logfile.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "passwords/ui/passworddialogs.h"
#include "household/household.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"
#include "update/ui/updatewindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {

// The widgets Tab reaches, in the order it reaches them.
QStringList tabOrder(QWidget* window)
{
    // Collects object names in focus-chain order, starting from the window itself; only named,
    // enabled widgets that are visible within the window and accept Tab focus are kept.
    QStringList names;
    QWidget* w = window;
    do {
        // The chain wraps round to the window, so the do-while ends after one full cycle. The
        // window itself is never listed, and a name seen twice is kept only at its first place.
        w = w->nextInFocusChain();
        if (w != window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
            !w->objectName().isEmpty() && !names.contains(w->objectName()))
            names << w->objectName();
    } while (w != window);
    return names;
}

// The name a screen reader announces for the widget, or an empty string when Qt gives no
// accessible interface for it.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Controls a screen reader stops at that have no name to say.
QStringList unnamed(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Sliders and FilledRects count as controls even without Tab focus, so they too must have
        // a name. A control without an object name is skipped, as in tabOrder.
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QSlider*>(w) ||
                             qobject_cast<ui::FilledRect*>(w);
        if (control && w->isVisibleTo(window) && !w->objectName().isEmpty() &&
            spokenName(w).trimmed().isEmpty())
            missing << w->objectName();
    }
    return missing;
}

// Of an exclusive group Tab reaches the checked button, the arrow keys the others.
bool tabStop(const QAbstractButton* b)
{
    // False only for an unchecked button in an exclusive group. A button with no group, or one in
    // a non-exclusive group, is always a Tab stop.
    return !(b->group() && b->group()->exclusive() && !b->isChecked());
}

// Whether `w` is `inside` or one of its children.
bool within(const QWidget* w, const QWidget* inside)
{
    // A null widget is never within anything, so losing focus entirely fails the check.
    return w && (w == inside || inside->isAncestorOf(w));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private:
    // Created in this order by init and freed in reverse by cleanup, giving each test a fresh
    // preferences folder, dialogs and App.
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;
    // Owned here because RestoreWindow is built with no parent in openWindow.
    std::unique_ptr<RestoreWindow> restore;

    void openMemberData()
    {
        Accounts::existing()->selectRow(0);
        QTest::mouseClick(Accounts::existing()->findChild<QPushButton*>(QStringLiteral("SelectMember")),
                          Qt::LeftButton);
    }
    // The window of that name, shown.
    QWidget* openWindow(const QString& name)
    {
        // Maps a window's object name to the App action that opens it. Accounts needs no action
        // because the lookup below finds it after start; any other name is reached through the
        // member data window.
        const QHash<QString, QString> actions = {
            {"WeightTable1", "WeightTableShowTableforAdults"}, {"WeightTable2", "WeightTableShowTableforYouths"},
            {"AboutBox", "HelpAbout"}, {"Reference", "InternetReferencesShow"},
            {"selfTest", "CheckForUpdateCheckNow"}};
        if (actions.contains(name)) {
            app->action(actions[name])->trigger();
        } else if (name == u"RestoreWindow") {
            // A snapshot must exist so the restore list has a row 0 to select. If taking it
            // reports an error, the caller's QVERIFY(w) fails.
            if (!Snapshots::take(QStringLiteral("by hand"), core::Clock::now()).error.isEmpty())
                return nullptr;
            restore = std::make_unique<RestoreWindow>(nullptr);
            // Selects row 0 as a whole row, so the window opens with a snapshot chosen.
            restore->findChild<QAbstractItemView*>()->selectionModel()->select(
                restore->findChild<QAbstractItemView*>()->model()->index(0, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            restore->show();
            return restore.get();
        } else if (name != u"Accounts") {
            // Opening member data shows Window1; ChartWindow is then opened from it.
            openMemberData();
            if (name == u"ChartWindow")
                Window1::existing()->Chart_Action();
        }
        // Finds the window by object name among visible top-level widgets, and returns nullptr
        // when none matches.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        // One account, Bob Lee, with tab-separated fields. The members list test expects only the
        // first five fields of this row to be readable.
        prefs->write(QStringLiteral("tarnwell-accounts.txt"),
                     "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t150\t90807\n");
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        app->start();
    }
    void cleanup()
    {
        // restore is freed first, before deleteWindows and before the App it was opened in.
        restore.reset();
        testing::deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    void membersWindow()
    {
        Accounts* w = Accounts::existing();
        // With a member listed, Tab runs from the list through the buttons in layout order.
        QCOMPARE(tabOrder(w), (QStringList{"ListBox1", "SelectMember", "NewMember", "Edit", "ChangePassword",
                                           "DeleteRow"}));
        QCOMPARE(unnamed(w), QStringList());
        // NewMember switches the window to its entry form; the expected order shows the form
        // fields between the list and NewMember.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("NewMember")), Qt::LeftButton);
        QCOMPARE(tabOrder(w), (QStringList{"ListBox1", "FirstName", "LastName", "Sex", "Feet", "Inch", "BDay",
                                           "Youth", "MyGoal", "Code", "NewMember"}));
        QCOMPARE(unnamed(w), QStringList());
        QCOMPARE(spokenName(w->findChild<QLineEdit*>(QStringLiteral("BDay"))),
                 QStringLiteral("Birthday, YYYY-MM-DD"));

        // F10 opens the menus.
        w->activateWindow();
        // Keys reach the menu bar only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->listBox()->setFocus();
        QTest::keyClick(w, Qt::Key_F10);
        auto* bar = w->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        // F10 makes the first menu of the bar the active one.
        QCOMPARE(bar->activeAction(), bar->actions().first());
        // Escape closes them, the keyboard is back where it was.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        // Focus comes back asynchronously after the popup closes, so QTRY_COMPARE polls for it
        // instead of checking once.
        QTRY_COMPARE(w->focusWidget(), w->listBox());
        QVERIFY(!QApplication::activePopupWidget());
        w->activateWindow(); // the offscreen platform does not give it back by itself
        QTRY_COMPARE(QApplication::focusWidget(), w->listBox());
    }

    // Tab, pressed as a user does, leaves the tables and reaches every button;
    // Shift+Tab leaves them backwards.
    void tabReachesEveryButton_data()
    {
        QTest::addColumn<QString>("window");
        // Nine rows, one per window that openWindow knows how to show.
        for (const char* name : {"Accounts", "Window1", "ChartWindow", "WeightTable1", "WeightTable2",
                                 "RestoreWindow", "AboutBox", "Reference", "selfTest"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tabReachesEveryButton()
    {
        QFETCH(QString, window);
        // Tables with rows: a table that keeps Tab moves it from cell to cell.
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), "12-01-26\t150\t\n12-02-26\t149\tran\n");
        QWidget* w = openWindow(window);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Starts from the first item view, or else the first button that is a Tab stop.
        QWidget* start = w->findChild<QAbstractItemView*>();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (!start && tabStop(b))
                start = b;
        start->setFocus();
        QCOMPARE(QApplication::focusWidget(), start);

        QList<QWidget*> reached;
        // Presses Tab until focus lands on a widget already reached, up to 50 presses, which ends
        // a loop that never returns. After every press, focus must still be inside the window.
        for (int i = 0; i < 50 && !reached.contains(QApplication::focusWidget()); ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(within(QApplication::focusWidget(), w));
        }
        // The first repeated widget must be the start, so Tab went all the way round and did not
        // get stuck in a sub-cycle.
        QCOMPARE(QApplication::focusWidget(), start); // round the window and back
        // Every visible, enabled button that is a Tab stop must have been reached. The failure
        // message names the missing button.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w) && b->isEnabled() && tabStop(b))
                QVERIFY2(reached.contains(b), qPrintable(b->objectName()));

        // With one stop there is nowhere for Shift+Tab to go. Otherwise Shift+Tab from the start
        // must land on the last widget reached, the one just before it in the cycle.
        if (reached.size() > 1) {
            QTest::keyClick(start, Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(!within(QApplication::focusWidget(), start));
            QCOMPARE(QApplication::focusWidget(), reached.last());
        }
    }

    void tabThenSpaceOpensMemberData()
    {
        Accounts* w = Accounts::existing();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Row 0 is selected so SelectMember has a member to open.
        w->selectRow(0);
        w->listBox()->setFocus();
        // SelectMember follows ListBox1 in the members window's Tab order.
        QTest::keyClick(w->listBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SelectMember"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The window may appear later than the key press, so the check polls.
        QTRY_VERIFY(Window1::existing() && Window1::existing()->isVisible());
    }

    void memberDataWindow()
    {
        Accounts::existing()->selectRow(0);
        QTest::mouseClick(Accounts::existing()->findChild<QPushButton*>(QStringLiteral("SelectMember")),
                          Qt::LeftButton);
        Window1* w = Window1::existing();
        QVERIFY(w->isVisible());
        // Only fields and buttons appear; the list is the first stop.
        QCOMPARE(tabOrder(w),
                 (QStringList{"ListBox1", "Weight", "Comment", "AddData", "DeleteRow", "Chart"}));
        QCOMPARE(unnamed(w), QStringList());

        auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* box = w->findChild<ui::FilledRect*>(QStringLiteral("LastRowTrend"));
        // With no readings yet, the label's spoken name says the trend is unknown.
        QCOMPARE(spokenName(label), QStringLiteral("Last Row Trend: not enough readings"));
        // Two readings, 150 then 148, give the falling trend "Down" checked next.
        for (const char* weight : {"150", "148"}) {
            w->weightField()->setText(QLatin1StringView(weight));
            w->AddData_Action();
        }
        QCOMPARE(spokenName(label), QStringLiteral("Last Row Trend: Down"));
        // The coloured box describes its colour in words, matching the label.
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                 QStringLiteral("Down"));

        // Space on a row reviews it, as a click does.
        w->listBox()->setFocus();
        // The current row is set but the selection cleared, so the Space key alone must select and
        // review it.
        w->listBox()->setCurrentIndex(w->log()->index(0, 0));
        w->listBox()->clearSelection();
        QTest::keyClick(w->listBox(), Qt::Key_Space);
        QVERIFY(Household::get().openMember()->isReviewing());
        QCOMPARE(w->selectedRow(), 0);
        // Reviewing row 0 brings the label back to the text it had before the two weights were
        // added.
        QCOMPARE(spokenName(label), QStringLiteral("Last Row Trend: not enough readings"));
    }

    void sideWindows()
    {
        struct Expected {
            QWidget* window;
            QStringList order;
        };
        // Each action opens one side window, looked up below through existing().
        app->action(QStringLiteral("HelpShow"))->trigger();
        app->action(QStringLiteral("HelpAbout"))->trigger();
        app->action(QStringLiteral("InternetReferencesShow"))->trigger();
        app->action(QStringLiteral("CheckForUpdateCheckNow"))->trigger();
        app->action(QStringLiteral("WeightTableShowTableforAdults"))->trigger();
        // A password prompt is built directly, on the stack with no parent, so it is freed at the
        // end of the test.
        VerifyPassword prompt(nullptr, QStringLiteral("6396"));
        const QList<Expected> windows = {
            {Help::existing(), {"TextArea1"}},
            {AboutBox::existing(), {"PushButton1", "PushButton2"}},
            {Reference::existing(), {"Reference1", "Reference2", "Reference3"}},
            {selfTest::existing(), {"PushButton1"}},
            {WeightTable1::existing(), {"Table1", "UseDefaultTable", "CloseWindow"}},
            {&prompt, {"MyCode", "OK", "Cancel"}},
        };
        // Each window must exist and match its Tab order, with no unnamed control.
        for (const Expected& e : windows) {
            QVERIFY(e.window);
            QCOMPARE(tabOrder(e.window), e.order);
            QCOMPARE(unnamed(e.window), QStringList());
        }
    }

    // A window is a window to a screen reader, named by its title.
    void windowsAreWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("Reference") << "Reference" << "Internet References";
        QTest::newRow("About") << "AboutBox" << "About...";
        QTest::newRow("Self Test") << "selfTest" << "Self Test";
        QTest::newRow("chart") << "ChartWindow" << "Weight Chart";
        QTest::newRow("weight table") << "WeightTable1" << "Height/Weight Table";
    }
    void windowsAreWindows()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QWidget* w = openWindow(window);
        QVERIFY(w);
        // The top-level widget itself must report the Window role, and its title as its name.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), title);
    }

    void membersListKeepsAccountsToItself()
    {
        // Only the columns shown are there to be read: no birthday, goal or
        // password digest.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Accounts::existing()->listBox());
        QVERIFY(list->tableInterface());
        // Only five columns are exposed, so the hidden account fields cannot be read cell by cell.
        QCOMPARE(list->tableInterface()->columnCount(), 5);
        QStringList cells;
        for (int c = 0; c < list->tableInterface()->columnCount(); ++c)
            cells << list->tableInterface()->cellAt(0, c)->text(QAccessible::Name);
        QCOMPARE(cells, (QStringList{"Bob", "Lee", "M", "5", "11"}));
    }

    void updateWindowIsNamed()
    {
        const QUrl server = updateWindow::server();
        // The server is changed only while w is constructed, then the previous value is put back
        // at once, so later tests see the original server.
        updateWindow::setServer(QUrl(QStringLiteral("http://127.0.0.1:1")));
        updateWindow w;
        updateWindow::setServer(server);
        // The progress bar is named by its status text.
        QCOMPARE(spokenName(w.findChild<QProgressBar*>()), QStringLiteral("Checking for updates..."));
        QCOMPARE(unnamed(&w), QStringList());
    }

    // The icon of a message says what kind it is.
    void messageIconsAreNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("confirm") << "confirm" << "Warning";
        QTest::newRow("error") << "error" << "Error";
        QTest::newRow("alert") << "alert" << "Question";
    }
    void messageIconsAreNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, spoken);
        // With nullptr installed, the test expects a real modal box, which onNextModal catches,
        // reads and rejects.
        Dialogs::install(nullptr);
        QString said;
        testing::onNextModal([&](QDialog* box) {
            // Qt's message box gives its icon label this object name; the spoken name of that
            // label is recorded.
            said = spokenName(box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")));
            box->reject();
        });
        QWidget* parent = Accounts::existing();
        if (kind == u"confirm")
            Dialogs::get().confirm(parent, QStringLiteral("Sure?"));
        else if (kind == u"error")
            Dialogs::get().error(parent, QStringLiteral("Failed."));
        else
            Dialogs::get().alert(parent, QStringLiteral("New"), QStringLiteral("Upgrade?"), {}, QStringLiteral("Other"));
        // The recording dialogs are put back before the compare, so a failing QCOMPARE does not
        // leave real boxes installed for later tests.
        Dialogs::install(dialogs.get());
        // Each kind maps to its icon: confirm to Warning, error to Error, alert to Question.
        QCOMPARE(said, spoken);
    }
};

TARNWELL_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
