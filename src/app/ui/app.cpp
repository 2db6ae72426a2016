/*
 * Builds one shared set of menus whose items start disabled and are enabled only when bind
 * connects them to an App handler, then gives every main window its own menu bar over those same
 * QMenu objects. The constructor registers the single App in s_app, wires quitting, stepping back
 * and the household's change guard to dialogs, and keeps the Move Readings item in step with
 * whether a member's log is open. Handlers find items by object name through action(), so the
 * names in buildMenus and bind must match. quit closes the data windows one by one and ends the
 * event loop only when all of them closed.
 */
#include "app/ui/app.h"

#include "accounts/module1.h"
#include "accounts/ui/accounts.h"
#include "app/household.h"
#include "app/ui/dialogs.h"
#include "app/ui/editactions.h"
#include "app/ui/unitsdialog.h"
#include "app/ui/windowevents.h"
#include "backup/ui/restorewindow.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "log/ui/window1.h"
#include "tables/ui/weighttablewindow.h"
#include "app/ui/ui.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {
// The one live App, set by the constructor and cleared by the destructor; instance() returns null
// before construction and after destruction.
App* s_app = nullptr;

// The menu gets no parent; App keeps it in m_menus and deletes it in its destructor.
QMenu* makeMenu(const char* name, const QString& caption)
{
    auto* m = new QMenu(caption);
    m->setObjectName(QLatin1StringView(name));
    return m;
}

// An empty key sequence leaves the item without a shortcut; the object name is the key that bind
// and action() later look the item up by.
QAction* makeItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys = {})
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1StringView(name));
    a->setShortcut(keys);
    // Until its command is bound, an item has nothing to do.
    a->setEnabled(false);
    return a;
}
} // namespace

void openMenusWithF10(QWidget* window, QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    // The bar is the context, so the connection ends with the bar; focusing it and activating its
    // first action opens that menu, and a bar without menus is left alone.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) {
            bar->setFocus(Qt::ShortcutFocusReason);
            bar->setActiveAction(bar->actions().first());
        }
    });
}

App::App()
{
    // Only one App may exist at a time; the assert catches a second one.
    Q_ASSERT(!s_app);
    s_app = this;
    // The menus must exist before action() is called below for the Move Readings item.
    buildMenus();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::closeDataWindows);
    connect(&WindowEvents::get(), &WindowEvents::steppedBack, this, &App::steppedBack);
    connect(&WindowEvents::get(), &WindowEvents::quitRequested, this, &App::quit);
    // The guard calls this when a save met a file another program changed; choose gives the index
    // of the button pressed, and only 1, the second button, takes the file's version, while any
    // other answer keeps Tarnwell's.
    Household::get().guard()->askWhichVersion = [](const QString& path) {
        const int answer = Dialogs::get().choose(
            QApplication::activeWindow(),
            tr("Another program changed %1 since Tarnwell read it.\n\nKeep Tarnwell's version (the other one is "
               "kept in a snapshot), or take the file's version (Tarnwell's change is kept in a snapshot)?")
                .arg(QDir::toNativeSeparators(path)),
            {tr("Keep Tarnwell's Version"), tr("Take the File's Version")});
        return answer == 1 ? ChangeGuard::Keep::Theirs : ChangeGuard::Keep::Mine;
    };
    // True here means the user chose to go on without the snapshot, and ChangeGuard then counts
    // the day as covered.
    Household::get().guard()->askToGoOn = [](const QString& purpose, const QString& error) {
        return Dialogs::get().confirm(QApplication::activeWindow(),
                                      tr("Tarnwell could not keep a snapshot of your data %1.\n\n%2\n\n"
                                         "Do you want to go on without it?")
                                          .arg(purpose, error));
    };
    // Moving readings applies while a member's log is open.
    QAction* move = action(QStringLiteral("FileMoveReadings"));
    // bind enabled the item; it stays disabled until a member's log opens, and the two connections
    // below toggle it with the action as context, so they end with it.
    move->setEnabled(false);
    connect(Household::get().openMember(), &OpenMember::opened, move, [move] { move->setEnabled(true); });
    connect(Household::get().openMember(), &OpenMember::closed, move, [move] { move->setEnabled(false); });
    // A table read for the first time has its window, hidden until asked for.
    connect(Household::get().tables(), &TableStore::loaded, this, [](TableKind kind) {
        // Any table kind other than Adult is taken as the youth table.
        if (kind == TableKind::Adult)
            WeightTable1::instance();
        else
            WeightTable2::instance();
    });
}

App::~App()
{
    // EditActions deletes its own menu, so it leaves the list first; otherwise qDeleteAll would
    // delete it a second time.
    m_menus.removeOne(m_edit->menu()); // m_edit owns it
    qDeleteAll(m_menus);
    s_app = nullptr;
}

App* App::instance()
{
    return s_app;
}

QIcon App::icon()
{
    QIcon icon;
    // Each size from 16 to 256 pixels comes from its own resource file, so Qt can pick the closest
    // image wherever the icon is drawn.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/org.tarnwell.Tarnwell.png").arg(size), QSize(size, size));
    return icon;
}

void App::buildMenus()
{
    // EditActions is made first because its menu takes the second place in m_menus.
    m_edit = new EditActions(this);

    QMenu* file = makeMenu("FileMenu", tr("File"));
    makeItem(file, "FilePrintHelp", tr("Print Help"), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator()->setObjectName(QStringLiteral("UntitledMenu2"));
    makeItem(file, "FileMoveReadings", tr("Move Readings to Another Member..."));
    makeItem(file, "FileRestoreSnapshot", tr("Restore from Snapshot..."));
    makeItem(file, "FileUnits", tr("Units..."));

    QMenu* tables = makeMenu("WeightTableMenu", tr("Tables"));
    makeItem(tables, "WeightTableShowTableforAdults", tr("Show Weight Table for Adults"));
    makeItem(tables, "WeightTableShowTableforYouths", tr("Show Weight Table for Youths"));

    QMenu* references = makeMenu("InternetReferencesMenu", tr("References"));
    makeItem(references, "InternetReferencesShow", tr("Show References"));

    QMenu* update = makeMenu("CheckForUpdateMenu", tr("Check for Update"));
    update->menuAction()->setMenuRole(QAction::ApplicationSpecificRole);
    makeItem(update, "CheckForUpdateCheckNow", tr("Check Now"));

    QMenu* help = makeMenu("HelpMenu", tr("TW Help"));
    makeItem(help, "HelpShow", tr("Show Help"));
    // AboutRole lets platforms with an application menu place the About item there.
    makeItem(help, "HelpAbout", tr("About..."))->setMenuRole(QAction::AboutRole);

    // This order is the order of the menus on every bar.
    m_menus = {file, m_edit->menu(), tables, references, update, help};

    // Each of the ten items made above is bound here, which is what enables it.
    bind(QStringLiteral("FilePrintHelp"), &App::FilePrintHelp);
    bind(QStringLiteral("HelpAbout"), &App::HelpAbout);
    bind(QStringLiteral("HelpShow"), &App::HelpShow);
    bind(QStringLiteral("CheckForUpdateCheckNow"), &App::CheckForUpdateCheckNow);
    bind(QStringLiteral("InternetReferencesShow"), &App::InternetReferencesShow);
    bind(QStringLiteral("WeightTableShowTableforAdults"), &App::WeightTableShowTableforAdults);
    bind(QStringLiteral("WeightTableShowTableforYouths"), &App::WeightTableShowTableforYouths);
    bind(QStringLiteral("FileRestoreSnapshot"), &App::FileRestoreSnapshot);
    bind(QStringLiteral("FileMoveReadings"), &App::FileMoveReadings);
    bind(QStringLiteral("FileUnits"), &App::FileUnits);
}

void App::bind(const QString& itemName, void (App::*handler)())
{
    QAction* a = action(itemName);
    // A misspelled item name trips this assert in debug builds.
    Q_ASSERT(a);
    a->setEnabled(true);
    // App is the connection's context, so the handler runs as a member call on this object.
    connect(a, &QAction::triggered, this, handler);
}

QAction* App::action(const QString& itemName) const
{
    // Linear search through every item of every menu, the edit menu included; the first item with
    // the name wins, and null comes back when none has it.
    for (QMenu* m : m_menus)
        for (QAction* a : m->actions())
            if (a->objectName() == itemName)
                return a;
    return nullptr;
}

QMenuBar* App::installMenuBar(QMainWindow* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    // Every bar holds the same QMenu objects, so enabling or disabling an item shows on all
    // windows' bars at once.
    for (QMenu* m : std::as_const(m_menus))
        bar->addMenu(m);
    window->setMenuBar(bar);
    openMenusWithF10(window, bar);
    return bar;
}

void App::start()
{
    Module1::clearFlags();
    Window1* memberData = Window1::instance();
    // The Member Data window is created and hidden before the Members window is placed and brought
    // forward.
    memberData->hide(); // exists from here on, out of sight until a member is opened
    Accounts* members = Accounts::instance();
    members->move(20, 70);
    ui::bringToFront(members);
}

// Connected to aboutToQuit; only windows that already exist are closed.
void App::closeDataWindows()
{
    if (Window1* w = Window1::existing())
        w->close();
    if (WeightTable1* t = WeightTable1::existing())
        t->close();
    if (WeightTable2* t = WeightTable2::existing())
        t->close();
}

void App::HelpAbout()
{
    ui::bringToFront(AboutBox::instance());
}

void App::HelpShow()
{
    ui::bringToFront(Help::instance());
}

void App::CheckForUpdateCheckNow()
{
    ui::bringToFront(selfTest::instance());
}

void App::InternetReferencesShow()
{
    ui::bringToFront(Reference::instance());
}

void App::FilePrintHelp()
{
    Help::instance()->FilePrintHelp();
}

void App::WeightTableShowTableforAdults()
{
    // Without a Members window no member is passed and the youth box counts as unchecked; both
    // table handlers pass the same pair.
    const Accounts* members = Accounts::existing();
    WeightTable1::instance()->showFor(members ? members->selectedMember() : std::nullopt,
                                      members && members->formYouthChecked());
}

void App::WeightTableShowTableforYouths()
{
    const Accounts* members = Accounts::existing();
    WeightTable2::instance()->showFor(members ? members->selectedMember() : std::nullopt,
                                      members && members->formYouthChecked());
}

void App::FileRestoreSnapshot()
{
    QWidget* parent = QApplication::activeWindow();
    RestoreWindow choose(parent);
    // Nothing happens when the dialog is cancelled or accepted without a chosen snapshot.
    if (choose.exec() != QDialog::Accepted || !choose.chosen())
        return;
    const Household::Restoring restored = Household::get().restore(*choose.chosen());
    // A refused restore returns quietly; a partial one shows its error and still brings the
    // Members window back.
    if (restored.refused)
        return;
    if (!restored.error.isEmpty())
        Dialogs::get().error(parent, tr("Tarnwell could not put the whole snapshot back.\n\n%1\n\nThe data as it "
                                        "was before is in a new snapshot.")
                                         .arg(restored.error));
    Accounts::instance()->comeBack();
}

void App::FileMoveReadings()
{
    if (Window1* memberData = Window1::existing())
        memberData->MoveReadings_Action();
}

void App::comeForward()
{
    // The search falls through: the modal dialog in front, then the active window, then the Member
    // Data window when visible, else the Members window.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (!front) {
        Window1* memberData = Window1::existing();
        front = memberData && memberData->isVisible() ? static_cast<QWidget*>(memberData) : Accounts::instance();
    }
    ui::bringToFront(front);
}

void App::steppedBack(QWidget* window)
{
    if (qobject_cast<Window1*>(window)) {
        // While quitting, the Members window is not brought back, because quit is closing it as
        // well.
        if (!m_quitting)
            Accounts::instance()->comeBack();
    } else if (qobject_cast<WeightTableWindow*>(window)) {
        Accounts* members = Accounts::instance();
        ui::bringToFront(members);
        members->listBox()->setFocus();
    }
}

bool App::quit()
{
    // A call made while a quit is under way returns true at once, so a window closed by quit that
    // calls back into quit starts no second round.
    if (m_quitting)
        return true;
    m_quitting = true;
    // QPointer skips a window deleted while an earlier one closed; the order is Member Data, both
    // tables, then Members.
    const QList<QPointer<QWidget>> windows = {Window1::existing(), WeightTable1::existing(), WeightTable2::existing(),
                                              Accounts::existing()};
    for (const QPointer<QWidget>& w : windows) {
        if (w && !w->close()) {
            // The first window that refuses stops the quit and clears the flag so a later quit can
            // try again; windows closed before it stay closed.
            m_quitting = false;
            return false;
        }
    }
    QCoreApplication::quit();
    return true;
}

void App::FileUnits()
{
    // The units of the member whose log is open, else of the member selected
    // in the Members window, else the ones new members start with.
    MemberUnits* units = Household::get().units();
    QString member = Household::get().openMember()->name();
    // An empty name means no log is open and nothing is selected, so the dialog edits and saves
    // the units that new members start with.
    if (member.isEmpty())
        if (const Accounts* members = Accounts::existing())
            if (const std::optional<MemberRecord> selected = members->selectedMember())
                member = selected->name();
    QWidget* parent = QApplication::activeWindow();
    UnitsDialog dialog(member, member.isEmpty() ? units->forNewMember() : units->of(member), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // The same emptiness test that chose the dialog's starting units chooses where the choice is
    // saved.
    const bool saved = member.isEmpty() ? units->setForNewMember(dialog.choice(), &error)
                                        : units->set(member, dialog.choice(), &error);
    if (!saved)
        Dialogs::get().error(parent, error);
}
