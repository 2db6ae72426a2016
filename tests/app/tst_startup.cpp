/*
 * Checks the program as it first comes up: which windows it shows and where, its menus and Edit
 * commands, its icon, that its windows exist once, and that its loadable modules link with the
 * built program. Before every test, init writes a two-member accounts file into a fresh prefs
 * folder and starts an App over it. After every test, cleanup deletes the windows, then the App,
 * then the folder, so each test starts from a newly started program. Tests reach that program
 * through Accounts::existing(), Window1::existing(), m_app and testing::app().
 * readOnlyFolderStartsAndSays swaps in an App of its own, and modulesLinkWithTheProgram runs the
 * built program as a separate process.
 */
#include "accounts/ui/accounts.h"
#include "accounts/accountsfile.h"
#include "app/app.h"
#include "gui/editactions.h"
#include "log/ui/window1.h"
#include "core/modules.h"
#include "household/household.h"
#include "support/faults.h"
#include "support/testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTableView>
#include <cerrno>
#include <cstring>

using testing::PrefsFolder;
using testing::RecordingDialogs;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test: the accounts file gets two tab-separated member rows before the App
    // starts, so start() reads them, and onlyTheMembersWindowIsShown expects exactly these two
    // rows.
    void init()
    {
        m_prefs = std::make_unique<PrefsFolder>();
        m_prefs->write(AccountsFile::fileName(), "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t90807\n"
                                                 "Bob\tLee\tM\t6\t0\t1968-11-30\tFalse\t180\t90807\n");
        m_app = std::make_unique<App>();
        m_app->start();
    }
    // Runs after every test, failed ones too. Deleting a null pointer does nothing, so a window
    // that was never opened or is already gone is fine here. Windows go first and the folder last,
    // the reverse of how init built them.
    void cleanup()
    {
        delete Accounts::existing();
        delete Window1::existing();
        m_app.reset();
        m_prefs.reset();
    }

    // Checks the state right after start: no member is under review, the form is idle, only the
    // Members window is visible, at its expected place and size, and it lists both rows from init
    // with the first one selected.
    void onlyTheMembersWindowIsShown()
    {
        QVERIFY(!Household::get().openMember()->isReviewing());
        QCOMPARE(Accounts::existing()->form()->mode(), FormMode::Idle);
        QVERIFY(!Window1::existing() || !Window1::existing()->isVisible());
        Accounts* members = Accounts::existing();
        QVERIFY(members && members->isVisible());
        QCOMPARE(members->pos(), QPoint(20, 70));
        QCOMPARE(members->windowTitle(), QStringLiteral("Members"));
        const QWidgetList tops = QApplication::topLevelWidgets();
        // Counts every visible top-level widget, so any extra window or dialog left open at start
        // makes this 2 or more.
        QCOMPARE(std::count_if(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }), 1);
        QCOMPARE(members->centralWidget()->size(), QSize(600, 296));
        QCOMPARE(members->listBox()->model()->rowCount(), 2);
        QCOMPARE(members->selectedRow(), 0);
        auto* instructions = members->findChild<QLabel*>(QStringLiteral("StaticText8"));
        QVERIFY(instructions && instructions->isVisible());
        QVERIFY(instructions->text().contains(QStringLiteral("button.  If you want")));
        QVERIFY(instructions->text().contains(QStringLiteral("fill out the  fields")));
        // The entry fields exist from the start but stay hidden until the form is opened, for
        // example by showFields() as editMenuActsOnTheFocusedField does.
        for (const char* name : {"FirstName", "LastName", "Sex", "Feet", "Inch", "BDay", "MyGoal", "Code"}) {
            auto* field = members->findChild<QLineEdit*>(QLatin1StringView(name));
            QVERIFY2(field && !field->isVisible(), name);
        }
        // Controls sit where the layout puts them, relative to the content area.
        QCOMPARE(members->findChild<QWidget*>(QStringLiteral("SelectMember"))->geometry().topLeft(),
                 QPoint(20, 142));
        QCOMPARE(members->listBox()->geometry(), QRect(20, 40, 560, 86));
    }

    // A household in a folder that cannot be written is shown, and the user
    // is told at once that changes cannot be saved, and why.
    void readOnlyFolderStartsAndSays()
    {
        // init already started an App over a writable folder; it is torn down here so a second App
        // can start over a folder of this test's own.
        cleanup();
        m_prefs = std::make_unique<PrefsFolder>();
        m_prefs->write(AccountsFile::fileName(), "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t90807\n");
        // Created before the App starts, so it records the error shown during start().
        RecordingDialogs dialogs;
        // Mode 0555 leaves the folder readable and listable but not writable.
        testing::setMode(m_prefs->path(), 0555);
        {
            // The App is created and started only inside the scope of this guard, which ends
            // before the folder's mode is changed back.
            testing::ObeyPermissions obey;
            m_app = std::make_unique<App>();
            m_app->start();
        }
        // Write permission is given back before any check, so a failing check that returns early
        // still leaves a folder that can be removed.
        testing::setMode(m_prefs->path(), 0755);
        QCOMPARE(Accounts::existing()->listBox()->model()->rowCount(), 1);
        // Exactly one error dialog is expected; its text must name the folder at the start and end
        // with the system's message for EACCES, decoded from the local 8-bit encoding that
        // strerror uses.
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.first().startsWith(QStringLiteral("Tarnwell cannot write in the folder %1, so changes "
                                                                  "cannot be saved.")
                                                       .arg(m_prefs->path())) &&
                     dialogs.errors.first().endsWith(QString::fromLocal8Bit(std::strerror(EACCES))),
                 qPrintable(dialogs.errors.first()));
    }

    void menusInOrder()
    {
        // One expected menu entry; an empty caption stands for a separator, and keys is left empty
        // where there is no shortcut.
        struct Item {
            const char* name;
            const char* caption;
            QKeySequence keys;
        };
        struct Menu {
            const char* name;
            const char* caption;
            QList<Item> items;
        };
        // Menus and their entries in the order the bar must show them, each given by object name,
        // caption with its accelerator mark, and shortcut.
        const QList<Menu> expected = {
            {"FileMenu",
             "File",
             {{"FilePrintHelp", "Print Help", QKeySequence(Qt::CTRL | Qt::Key_P)},
              {"UntitledMenu2", "", {}},
              {"FileMoveReadings", "Move Readings to Another Member...", {}},
              {"FileRestoreSnapshot", "Restore from Snapshot...", {}},
              {"FileUnits", "Units...", {}},
              {"FileDataFolder", "Data Folder...", {}}}},
            {"EditMenu",
             "&Edit",
             {{"EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
              {"UntitledMenu1", "", {}},
              {"EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
              {"EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
              {"EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
              {"EditClear", "&Delete", {}},
              {"UntitledMenu0", "", {}},
              {"EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)}}},
            {"WeightTableMenu",
             "Tables",
             {{"WeightTableShowTableforAdults", "Show Weight Table for Adults", {}},
              {"WeightTableShowTableforYouths", "Show Weight Table for Youths", {}}}},
            {"InternetReferencesMenu", "References", {{"InternetReferencesShow", "Show References", {}}}},
            {"CheckForUpdateMenu", "Check for Update", {{"CheckForUpdateCheckNow", "Check Now", {}}}},
            {"HelpMenu", "TW Help", {{"HelpShow", "Show Help", {}}, {"HelpAbout", "About...", {}}}},
        };
        auto* bar = Accounts::existing()->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        QVERIFY(bar);
        // The bar must lie wholly above the content area, not over it.
        QVERIFY(bar->geometry().bottom() < Accounts::existing()->centralWidget()->geometry().top());
        const QList<QAction*> menus = bar->actions();
        // Sizes are compared before any indexing, so a missing menu or entry fails here instead of
        // reading past the list.
        QCOMPARE(menus.size(), expected.size());
        for (int m = 0; m < expected.size(); ++m) {
            QMenu* menu = menus[m]->menu();
            QCOMPARE(menu->objectName(), QLatin1StringView(expected[m].name));
            QCOMPARE(menu->title(), QLatin1StringView(expected[m].caption));
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), expected[m].items.size());
            for (int i = 0; i < items.size(); ++i) {
                const Item& want = expected[m].items[i];
                QCOMPARE(items[i]->objectName(), QLatin1StringView(want.name));
                // An entry is a separator exactly when its expected caption is empty, as for
                // UntitledMenu2 in the File menu.
                QCOMPARE(items[i]->isSeparator(), QByteArray(want.caption).isEmpty());
                if (!items[i]->isSeparator())
                    QCOMPARE(items[i]->text().section(u'\t', 0, 0), QLatin1StringView(want.caption)); // a shortcut shown after a tab
                // Also compared for separators, where both sides are an empty QKeySequence.
                QCOMPARE(items[i]->shortcut(), want.keys);
            }
        }
        // Menu roles let the platform move entries to its own places; the fifth of App::menus()
        // must keep the application-specific role, while HelpAbout must take the about role.
        QCOMPARE(m_app->menus()[4]->menuAction()->menuRole(), QAction::ApplicationSpecificRole);
        QCOMPARE(m_app->action(QStringLiteral("HelpAbout"))->menuRole(), QAction::AboutRole);
    }

    // The Edit commands follow the focused text field and apply only when they can.
    void editMenuActsOnTheFocusedField()
    {
        Accounts* w = Accounts::existing();
        // Makes the entry fields visible, since they are hidden at start.
        w->showFields();
        w->activateWindow();
        // Focus only goes to widgets of the active window, so the steps below wait until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        EditActions* edit = m_app->editActions();
        auto* first = w->findChild<QLineEdit*>(QStringLiteral("FirstName"));
        auto* last = w->findChild<QLineEdit*>(QStringLiteral("LastName"));

        w->listBox()->setFocus();
        // Focus changes arrive as events, so QTRY waits for the target to follow; with the list
        // box focused there is no text field, so the Edit actions are off.
        QTRY_VERIFY(!edit->target());
        QVERIFY(!edit->undo()->isEnabled() && !edit->copy()->isEnabled() && !edit->selectAll()->isEnabled());

        first->setFocus();
        QTRY_COMPARE(edit->target(), first);
        QVERIFY(!edit->undo()->isEnabled());
        QVERIFY(!edit->copy()->isEnabled());
        // After typing, undo and select-all apply, but cut does not, because nothing is selected
        // yet.
        QTest::keyClicks(first, QStringLiteral("ann"));
        QVERIFY(edit->undo()->isEnabled());
        QVERIFY(edit->selectAll()->isEnabled());
        QVERIFY(!edit->cut()->isEnabled());

        edit->selectAll()->trigger();
        QCOMPARE(first->selectedText(), QStringLiteral("ann"));
        QVERIFY(edit->copy()->isEnabled() && edit->cut()->isEnabled() && edit->clear()->isEnabled());
        // Cut empties the field and leaves its text on the clipboard, which paste reads below.
        edit->cut()->trigger();
        QCOMPARE(first->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ann"));

        last->setFocus();
        QTRY_COMPARE(edit->target(), last);
        QVERIFY(edit->paste()->isEnabled());
        // Paste goes only to the new target; the first-name field stays empty.
        edit->paste()->trigger();
        QCOMPARE(last->text(), QStringLiteral("ann"));
        QCOMPARE(first->text(), QString());
        // Undo works on the focused field, so it takes back the paste in the last-name field.
        edit->undo()->trigger();
        QCOMPARE(last->text(), QString());
    }

    // The window icon gives the image drawn for each size, read when asked for.
    void iconInEverySize()
    {
        // Eight sizes are expected. Each must give exactly the resource image drawn for that
        // width, and both sides are converted to premultiplied ARGB32 so the comparison sees
        // pixels, not storage formats.
        const QIcon icon = App::icon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes.size(), 8);
        for (const QSize& size : sizes) {
            const QImage drawn = QImage(QStringLiteral(":/icons/%1/org.tarnwell.Tarnwell.png").arg(size.width()))
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(drawn.size(), size);
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(drawn.format()), drawn);
        }
        // Between the sizes drawn, the next larger one scaled down.
        QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
        // A disabled-mode pixmap must still be produced for the in-between size.
        QVERIFY(!icon.pixmap(QSize(40, 40), QIcon::Disabled).isNull());
    }

    // A window exists once, is destroyed on close and comes back fresh.
    void windowsAreSingleInstances()
    {
        // Asking twice gives the same window.
        Window1* w = testing::app()->memberData();
        QCOMPARE(testing::app()->memberData(), w);
        QPointer<Window1> old = w;
        // Closing drops the window from existing() at once, and a later call makes a new one; the
        // old object is deleted later, so QTRY waits for the QPointer to clear.
        w->close();
        QVERIFY(!Window1::existing());
        Window1* fresh = testing::app()->memberData();
        QVERIFY(fresh);
        QTRY_VERIFY(!old);
        QCOMPARE(Window1::existing(), fresh);
    }

    // What is not needed at every start lives in modules beside the program,
    // which it loads when first used: each is where the program looks, and
    // everything it takes from the program is there (the program, started
    // with the module loaded and every symbol bound at once, shows its
    // window).
    void modulesLinkWithTheProgram_data()
    {
        // Each row names one module file, looked up beside the built program.
        QTest::addColumn<QString>("module");
        QTest::newRow("update check") << QStringLiteral("tarnwell_fetch.so");
        QTest::newRow("chart") << QStringLiteral("tarnwell_chart.so");
        QTest::newRow("printing") << QStringLiteral("tarnwell_print.so");
    }
    void modulesLinkWithTheProgram()
    {
        QFETCH(QString, module);
        // core::modulePath builds the path from the program's folder and the module name; the file
        // must exist before the program is run.
        const QString path = core::modulePath(QFileInfo(QStringLiteral(TARNWELL_BINARY)).path(), module);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QTemporaryDir runtime;
        QProcess program;
        // The child gets its config and data folders in the test's prefs folder and its runtime
        // folder in a temporary one, and draws offscreen so it needs no display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_prefs->path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_prefs->dataPath());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Asks the program to quit after its first paint; it then prints a line starting with
        // "painted ", which is checked at the end.
        env.insert(QStringLiteral("TARNWELL_QUIT_AFTER_PAINT"), QStringLiteral("1"));
        // LD_BIND_NOW resolves every symbol at load time and LD_PRELOAD loads the module before
        // start, so a symbol the module needs but the program lacks fails the start at once
        // instead of on first use.
        env.insert(QStringLiteral("LD_BIND_NOW"), QStringLiteral("1"));
        env.insert(QStringLiteral("LD_PRELOAD"), path);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TARNWELL_BINARY), {});
        // Waits up to 30000 ms; on a crash or a nonzero exit, the child's stderr becomes the
        // failure message.
        QVERIFY(program.waitForFinished(30000));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 program.readAllStandardError().constData());
        QVERIFY(program.readAllStandardOutput().startsWith("painted "));
    }

private:
    // Made fresh for each test by init; the App is started over it.
    std::unique_ptr<PrefsFolder> m_prefs;
    std::unique_ptr<App> m_app;
};

// The moc file included below holds the meta-object code for TestStartup, which Q_OBJECT needs
// because the class is declared in this .cpp file.
TARNWELL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
