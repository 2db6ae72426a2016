/*
 * Runs the program as a whole: it builds the one set of menus that the Members and Member Data
 * windows share, creates each window on first request and reuses it after that, and turns menu
 * commands into calls on the Household data. Only one App may exist; s_app holds it for
 * instance(). start() finishes an interrupted restore and merges sync conflict copies before the
 * user is told anything, then shows the Members window. Closing that window, a session end and the
 * end signals all lead to quit() or endUnattended(), which close the data windows before the event
 * loop is left.
 */
#include "app/app.h"

#include "app/endsignals.h"

#include "accounts/ui/accounts.h"
#include "backup/ui/restorewindow.h"
#include "core/clock.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "household/datafolder.h"
#include "gui/dialogs.h"
#include "gui/editactions.h"
#include "gui/menubar.h"
#include "gui/ui.h"
#include "gui/unitsdialog.h"
#include "gui/windowevents.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "household/household.h"
#include "log/logfile.h"
#include "log/ui/chartmodule.h"
#include "log/ui/window1.h"
#include "passwords/ui/passworddialogs.h"
#include "tables/ui/weighttablewindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>

namespace {
// The live App, set by the constructor and cleared by the destructor; the constructor asserts it
// is still null.
App* s_app = nullptr;

// The menu has no parent; App holds it in m_menus and deletes it in its destructor.
QMenu* makeMenu(const char* name, const QString& caption)
{
    auto* m = new QMenu(caption);
    m->setObjectName(QLatin1StringView(name));
    return m;
}

// The object name is the key that action() and bind() use to find the item.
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

App::App()
{
    Q_ASSERT(!s_app);
    s_app = this;
    ui::presentWidgetWindowsAsWindows();
    // The menus must exist before the action() lookups further down in this constructor.
    buildMenus();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::closeDataWindows);
    // The EndSignals object is a child of this App; its received signal ends the session without
    // asking anything.
    connect(new EndSignals(this), &EndSignals::received, this, [this] { endSession(false); });
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // A close the user refused makes the session manager cancel the shutdown; release lets the
        // session manager go on in either case.
        if (!endSession(session.allowsInteraction()))
            session.cancel();
        session.release();
    });
#endif
    connect(&WindowEvents::get(), &WindowEvents::steppedBack, this, &App::steppedBack);
    connect(&household(), &Household::conflictCopiesArrived, this, &App::mergeConflictCopies);
    household().guard()->askWhichVersion = [](const QString& path) {
        const int answer = Dialogs::get().choose(
            QApplication::activeWindow(),
            tr("Another program changed %1 since Tarnwell read it.\n\nKeep Tarnwell's version (the other one is "
               "kept in a snapshot), or take the file's version (Tarnwell's change is kept in a snapshot)?")
                .arg(QDir::toNativeSeparators(path)),
            {tr("Keep Tarnwell's Version"), tr("Take the File's Version")});
        // Only the second button, index 1, takes the file's version; every other answer keeps this
        // program's.
        return answer == 1 ? ChangeGuard::Keep::Theirs : ChangeGuard::Keep::Mine;
    };
    household().guard()->askToGoOn = [](const QString& purpose, const QString& error) {
        return Dialogs::get().confirm(QApplication::activeWindow(),
                                      tr("Tarnwell could not keep a snapshot of your data %1.\n\n%2\n\n"
                                         "Do you want to go on without it?")
                                          .arg(purpose, error));
    };
    // Moving readings applies while a member's log is open.
    QAction* move = action(QStringLiteral("FileMoveReadings"));
    // bind enabled the item along with every other bound command; it stays off until a member's
    // log opens.
    move->setEnabled(false);
    connect(household().openMember(), &OpenMember::opened, move, [move] { move->setEnabled(true); });
    connect(household().openMember(), &OpenMember::closed, move, [move] { move->setEnabled(false); });
    // A member opened: the Member Data window shows the member.
    connect(household().openMember(), &OpenMember::opened, this, [this] { memberData()->openMember(); });
    // A table read for the first time has its window, hidden until asked for.
    connect(household().tables(), &TableStore::loaded, this, [this](TableKind kind) {
        // Making the window is all this does; the window is created hidden until asked for.
        if (kind == TableKind::Adult)
            adultTable();
        else
            youthTable();
    });
}

App::~App()
{
    // The edit menu is taken out of the list first so that qDeleteAll does not delete a menu that
    // EditActions deletes itself.
    m_menus.removeOne(m_edit->menu()); // m_edit owns it
    qDeleteAll(m_menus);
    Dialogs::setUnattended(false);
    s_app = nullptr;
}

Household& App::household() const
{
    return Household::get();
}

App* App::instance()
{
    return s_app;
}

namespace {
// The sizes loaded() reads and availableSizes() reports, eight in all.
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Tarnwell's mark, whose images are read when something first draws it or
// asks its size, not at start: a desktop that shows no window icon, or only
// a few sizes, never has all eight decoded.
class MarkIconEngine : public QIconEngine {
public:
    // Each drawing or sizing call goes through loaded(), so the images are read only when one of
    // these is first called.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    // The device scale is handed to QIcon::pixmap so high-density screens get the matching image.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    // Sizes are reported only for the normal, off state; any other mode or state gets an empty
    // list.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (int size : iconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    // A copy made after loading carries the loaded QIcon with it.
    QIconEngine* clone() const override { return new MarkIconEngine(*this); }

private:
    const QIcon& loaded()
    {
        // The null check makes the files get added only on the first call.
        if (m_icon.isNull())
            for (int size : iconSizes)
                m_icon.addFile(QStringLiteral(":/icons/%1/org.tarnwell.Tarnwell.png").arg(size), QSize(size, size));
        return m_icon;
    }
    QIcon m_icon;
};
} // namespace

QIcon App::icon()
{
    // The new QIcon takes ownership of the engine.
    return QIcon(new MarkIconEngine);
}

void App::buildMenus()
{
    // EditActions is created first because its menu goes into m_menus with the others.
    m_edit = new EditActions(this);

    QMenu* file = makeMenu("FileMenu", tr("File"));
    makeItem(file, "FilePrintHelp", tr("Print Help"), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator()->setObjectName(QStringLiteral("UntitledMenu2"));
    // The Member Data window holds the shortcut of moving readings; the menu
    // says it.
    makeItem(file, "FileMoveReadings",
             tr("Move Readings to Another Member...") + u'\t' +
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M).toString(QKeySequence::NativeText));
    makeItem(file, "FileRestoreSnapshot", tr("Restore from Snapshot..."));
    QAction* unitsItem = makeItem(file, "FileUnits", tr("Units..."));
    makeItem(file, "FileDataFolder", tr("Data Folder..."));
    // "Units for Ann Lee...": whose units the item sets, as the menu opens.
    connect(file, &QMenu::aboutToShow, unitsItem, [this, unitsItem] {
        // Worked with the member logic of unitsMember; a name is cut by core::shortened to 40
        // characters before it goes in the menu text.
        const std::optional<MemberRecord> member = unitsMember();
        unitsItem->setText(member ? tr("Units for %1...").arg(core::shortened(member->name(), 40)) : tr("Units..."));
    });

    QMenu* tables = makeMenu("WeightTableMenu", tr("Tables"));
    makeItem(tables, "WeightTableShowTableforAdults", tr("Show Weight Table for Adults"));
    makeItem(tables, "WeightTableShowTableforYouths", tr("Show Weight Table for Youths"));

    QMenu* references = makeMenu("InternetReferencesMenu", tr("References"));
    makeItem(references, "InternetReferencesShow", tr("Show References"));

    QMenu* update = makeMenu("CheckForUpdateMenu", tr("Check for Update"));
    // Qt uses menu roles on macOS, where it may move such items into the application menu.
    update->menuAction()->setMenuRole(QAction::ApplicationSpecificRole);
    makeItem(update, "CheckForUpdateCheckNow", tr("Check Now"));

    QMenu* help = makeMenu("HelpMenu", tr("TW Help"));
    makeItem(help, "HelpShow", tr("Show Help"));
    makeItem(help, "HelpAbout", tr("About..."))->setMenuRole(QAction::AboutRole);

    // The edit menu is listed here for lookup and for the menu bars, but EditActions owns it.
    m_menus = {file, m_edit->menu(), tables, references, update, help};

    // Each of the eleven items made above is bound here, which is what enables it.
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
    bind(QStringLiteral("FileDataFolder"), &App::FileDataFolder);
}

// Asserts the item exists, enables it, and connects its trigger to the handler on this App.
void App::bind(const QString& itemName, void (App::*handler)())
{
    QAction* a = action(itemName);
    Q_ASSERT(a);
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, handler);
}

QAction* App::action(const QString& itemName) const
{
    // A linear search across every menu; the first item with the name wins, and nullptr comes back
    // when none matches.
    for (QMenu* m : m_menus)
        for (QAction* a : m->actions())
            if (a->objectName() == itemName)
                return a;
    return nullptr;
}

Accounts* App::members()
{
    // The existing window is returned when there is one, so the menu bar, filter and connection
    // below are installed once per window.
    if (Accounts* w = Accounts::existing())
        return w;
    auto* w = new Accounts(household().members(), household().units());
    installMenuBar(w, m_menus);
    // The filter lets eventFilter turn this window's close into quitting the program.
    w->installEventFilter(this);
    connect(w, &Accounts::openRequested, this, &App::openMember);
    return w;
}

Window1* App::memberData()
{
    if (Window1* w = Window1::existing())
        return w;
    // Looked up before the window's first steps, which show what it gives.
    household().indicators()->update();
    auto* w = new Window1(household().openMember(), household().indicators(), household().members());
    installMenuBar(w, m_menus);
    connect(w, &Window1::chartRequested, this, &App::showChart);
    return w;
}

QWidget* App::chart()
{
    // A module that loaded is kept in m_chartModule; a failed load is not, so the next request
    // tries again.
    if (!m_chartModule) {
        QString why;
        m_chartModule = ChartModule::get(&why);
        if (!m_chartModule) {
            qWarning("Cannot load the chart: %s", qPrintable(why));
            Dialogs::get().error(QApplication::activeWindow(),
                                 tr("The Weight Chart cannot be shown: a part of Tarnwell is missing or damaged "
                                    "(%1).  Install Tarnwell again.")
                                     .arg(ChartModule::fileName()));
            // After telling the user, a null return makes showChart do nothing.
            return nullptr;
        }
    }
    // Readings imported from a file go into the log through Member Data.
    return m_chartModule->window(household().openMember(), household().trend(), household().indicators(),
                                 [this](const QList<LogRow>& rows, const QString& source) {
                                     memberData()->appendReadings(rows, source);
                                 });
}

WeightTable1* App::adultTable()
{
    if (WeightTable1* w = WeightTable1::existing())
        return w;
    // The table windows are made without the shared menu bar, unlike Members and Member Data.
    return new WeightTable1(household().tables(), household().units());
}

WeightTable2* App::youthTable()
{
    if (WeightTable2* w = WeightTable2::existing())
        return w;
    return new WeightTable2(household().tables(), household().units());
}

Help* App::help()
{
    if (Help* w = Help::existing())
        return w;
    // Help is given the edit menu.
    return new Help(m_edit->menu());
}

Reference* App::references()
{
    if (Reference* w = Reference::existing())
        return w;
    return new Reference;
}

AboutBox* App::about()
{
    if (AboutBox* w = AboutBox::existing())
        return w;
    return new AboutBox;
}

selfTest* App::updateCheck()
{
    if (selfTest* w = selfTest::existing())
        return w;
    return new selfTest;
}

void App::openMember(const MemberRecord& member)
{
    // The member is opened for today's date; the outcome for the member open before and the
    // outcome of reading this member's log file are each passed to report.
    const OpenMember::Opening opening = household().openMember()->open(member, core::Clock::today());
    Window1* shown = memberData();
    report(shown, opening.previous);
    report(shown, LogFile::path(member.name()), opening.log);
}

void App::showChart()
{
    QWidget* w = chart();
    if (!w)
        return;
    m_chartModule->showMember(w);
    ui::bringToFront(w);
}

// The m_quitting check lets this window's close go through when quit() itself closes it.
bool App::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the Members window ends the run: the other windows close
    // first, then this one. That close comes once this one has returned: a
    // window asked to close while it is closing would skip asking about what
    // it could not save.
    if (event->type() == QEvent::Close && watched == Accounts::existing() && !m_quitting) {
        event->ignore();
        // Queued so that quit runs after this close event has been handled.
        QMetaObject::invokeMethod(this, &App::quit, Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void App::start()
{
    // A restore the last run stopped in the middle of is finished before
    // anything is read, and the user told how it ended.
    const Snapshots::Finishing finished = household().finishRestore();
    // Another computer's changes that a sync tool could not put together
    // with this one's are merged before anything is shown: nobody can be
    // asked yet, so the user is told once the Members window is there.
    const Household::SyncMerging merged = household().mergeConflictCopies();
    // Only the Members window is made now; the others when first asked for.
    Accounts* shown = members();
    // The Members window is placed at 20, 70 before it is brought to the front.
    shown->move(20, 70);
    ui::bringToFront(shown);
    // The household can be shown from a folder that cannot be written; its
    // changes cannot be kept, and the user hears it before making any.
    const QString folder = core::dataFolder();
    // The two checks exclude each other: a missing folder is only reported for a folder of the
    // household's own, and the writability check runs only when that case does not apply.
    if (core::hasOwnDataFolder() && !QFileInfo(folder).isDir())
        Dialogs::get().error(shown, tr("The household's files are kept in %1, which cannot be found now: a drive "
                                       "that is not connected, or a folder that was moved or removed.  Changes "
                                       "cannot be saved until it is back, or until another folder is chosen with "
                                       "File > Data Folder...")
                                        .arg(QDir::toNativeSeparators(folder)));
    else if (const QString why = core::whyNotWritable(folder); !why.isEmpty())
        Dialogs::get().error(shown, tr("Tarnwell cannot write in the folder %1, so changes cannot be saved.\n\n%2")
                                        .arg(QDir::toNativeSeparators(folder), why));
    if (finished.outcome != Snapshots::Finishing::NoneUnfinished)
        tellUnfinishedRestore(shown, finished);
    // Either list being non-empty is enough for tellMerged; each list gets its own dialog there.
    if (!merged.told.isEmpty() || !merged.errors.isEmpty())
        tellMerged(shown, merged.told, merged.errors);
}

void App::tellMerged(QWidget* parent, const QStringList& told, const QStringList& errors)
{
    // When both lists hold entries, the message comes first and the error after it.
    if (!told.isEmpty())
        Dialogs::get().message(parent, tr("Another computer changed the household while apart from this one.  "
                                          "Tarnwell merged its changes:\n\n%1\n\nThe other computer's versions "
                                          "are kept in snapshots.")
                                           .arg(told.join(u'\n')));
    if (!errors.isEmpty())
        Dialogs::get().error(parent, tr("Tarnwell could not merge every change another computer made:\n\n%1\n\n"
                                        "The copies stay where they are.")
                                         .arg(errors.join(u'\n')));
}

void App::mergeConflictCopies()
{
    // With no active window, members() is used, and it creates the Members window when none exists
    // yet.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : members();
    if (Dialogs::unattended()) {
        // Unattended, the merge runs without the approve and choose callbacks, as at start.
        household().mergeConflictCopies();
        return;
    }
    const auto approve = [parent](const QStringList& told) {
        return Dialogs::get().confirm(parent, tr("Another computer changed the household while apart from this "
                                                 "one.  Merge its changes?\n\n%1\n\nThe other computer's "
                                                 "versions are kept in snapshots.")
                                                  .arg(told.join(u'\n')));
    };
    const auto choose = [parent](const AccountsMerge::Question& q) {
        const int answer = Dialogs::get().choose(
            parent,
            tr("%1's account was changed on this computer and on another one.  Which version should be kept?  "
               "The other is kept in a snapshot.")
                .arg(core::shortened(q.name, 40)),
            {tr("This Computer's"), tr("The Other Computer's")});
        // Only the second button, index 1, keeps the other computer's version.
        return answer == 1 ? AccountsMerge::Answer::Theirs : AccountsMerge::Answer::Mine;
    };
    const Household::SyncMerging merged = household().mergeConflictCopies(approve, choose);
    if (!merged.errors.isEmpty())
        tellMerged(parent, {}, merged.errors);
}

void App::FileDataFolder()
{
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : members();
    const QString now = QDir::toNativeSeparators(core::dataFolder());
    // The answers are {Choose, Preferences, Close} when the household has its own folder, else
    // {Choose, Close}; index 1 therefore means the preferences folder only when the list has three
    // entries, and Close otherwise.
    QStringList answers{tr("Choose Another Folder...")};
    if (core::hasOwnDataFolder())
        answers << tr("Use the Preferences Folder");
    answers << tr("Close");
    const int answer = Dialogs::get().choose(
        parent,
        tr("The household's files are kept in %1.\n\nTo share the household with other computers, choose a "
           "folder that a sync tool (Syncthing, Nextcloud, Dropbox) keeps.  Window places and snapshots stay "
           "on this computer.")
            .arg(now),
        answers);
    QString to;
    if (answer == 0)
        to = Dialogs::get().folderName(parent, tr("Data Folder"), core::dataFolder());
    else if (answer == 1 && answers.size() == 3)
        to = core::preferencesFolder();
    // No folder chosen, or the same folder as now after path cleaning, leaves everything as it is.
    if (to.isEmpty() || QDir::cleanPath(to) == QDir::cleanPath(core::dataFolder()))
        return;
    // A change not saved yet is settled before the log is closed.
    if (Window1* memberData = Window1::existing(); memberData && !memberData->settleUnsavedLog())
        return;
    const QString shownTo = QDir::toNativeSeparators(to);
    // Move is kept when the target holds no household and the user confirms.
    Household::FolderMove how = Household::FolderMove::Move;
    if (DataFolder::holdsHousehold(to)) {
        const int choice = Dialogs::get().choose(
            parent,
            tr("%1 already holds a household, perhaps another computer's.\n\nUse it: this computer shows that "
               "household from now on, and its own stays in %2.\n\nMerge: this computer's members and readings "
               "are added to it (members by name, readings by date), and its own files are removed from %2.")
                .arg(shownTo, now),
            {tr("Use It"), tr("Merge This Household into It"), tr("Cancel")});
        // Index 0 picks Use, 1 picks Merge, and 2 cancels.
        if (choice == 2)
            return;
        how = choice == 0 ? Household::FolderMove::Use : Household::FolderMove::Merge;
    } else if (!Dialogs::get().confirm(parent, tr("Move the household's files to %1?  Each file is copied and "
                                                  "checked before it is removed from %2.")
                                                   .arg(shownTo, now))) {
        return;
    }
    // The data windows are closed before the household's files are moved.
    closeDataWindows();
    const Household::Moving moved = household().moveTo(to, how);
    // A refused move returns without any message.
    if (moved.refused)
        return;
    if (!moved.error.isEmpty())
        Dialogs::get().error(parent, tr("The household could not be moved to %1.\n\n%2").arg(shownTo, moved.error));
    else if (!moved.told.isEmpty())
        Dialogs::get().message(parent, tr("This computer's household was merged into %1:\n\n%2")
                                           .arg(shownTo, moved.told.join(u'\n')));
    members()->comeBack();
}

void App::tellUnfinishedRestore(QWidget* shown, const Snapshots::Finishing& finished)
{
    // Without a valid time, the text names just "a snapshot".
    const QString snapshot = finished.when.isValid()
                                 ? tr("the snapshot of %1").arg(QLocale().toString(finished.when, QLocale::ShortFormat))
                                 : tr("a snapshot");
    if (finished.outcome == Snapshots::Finishing::Finished)
        Dialogs::get().message(shown, tr("Tarnwell stopped while it was restoring %1.  The restore has now been "
                                         "finished.")
                                          .arg(snapshot));
    else
        Dialogs::get().error(shown, tr("Tarnwell stopped while it was restoring %1, and the restore could not be "
                                       "finished.\n\n%2\n\nSome files may be as the snapshot holds them and others "
                                       "as they were before.  The data as it was before the restore is in the "
                                       "snapshot made just before it.")
                                        .arg(snapshot, finished.error));
}

// The Members window is not closed here; this also runs on QCoreApplication::aboutToQuit.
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
    ui::bringToFront(about());
}

void App::HelpShow()
{
    ui::bringToFront(help());
}

void App::CheckForUpdateCheckNow()
{
    ui::bringToFront(updateCheck());
}

void App::InternetReferencesShow()
{
    ui::bringToFront(references());
}

void App::FilePrintHelp()
{
    help()->FilePrintHelp();
}

void App::WeightTableShowTableforAdults()
{
    // With no Members window, the table is shown for no member and with youth false.
    const Accounts* shown = Accounts::existing();
    adultTable()->showFor(shown ? shown->selectedMember() : std::nullopt, shown && shown->form()->youth());
}

void App::WeightTableShowTableforYouths()
{
    const Accounts* shown = Accounts::existing();
    youthTable()->showFor(shown ? shown->selectedMember() : std::nullopt, shown && shown->form()->youth());
}

void App::FileRestoreSnapshot()
{
    QWidget* parent = QApplication::activeWindow();
    RestoreWindow choose(parent);
    // Nothing happens when the dialog is cancelled or no snapshot was picked.
    if (choose.exec() != QDialog::Accepted || !choose.chosen())
        return;
    // The snapshot replaces the open log: a change not saved yet is asked about first.
    if (Window1* memberData = Window1::existing(); memberData && !memberData->settleUnsavedLog())
        return;
    // What the snapshot changes of a protected member is that member's to allow.
    for (const MemberRecord& member : household().protectedMembersChangedBy(*choose.chosen()))
        if (!askPassword(parent, member,
                         QCoreApplication::translate("Window1", "Enter %1's password").arg(core::shortened(member.name(), 40))))
            return;
    // A refused restore returns quietly; an error is shown, and the Members window comes back in
    // both remaining cases.
    const Household::Restoring restored = household().restore(*choose.chosen());
    if (restored.refused)
        return;
    if (!restored.error.isEmpty())
        Dialogs::get().error(parent, tr("Tarnwell could not put the whole snapshot back.\n\n%1\n\nThe data as it "
                                        "was before is in a new snapshot.")
                                         .arg(restored.error));
    members()->comeBack();
}

void App::FileMoveReadings()
{
    // Does nothing while the Member Data window does not exist.
    if (Window1* memberData = Window1::existing())
        memberData->MoveReadings_Action();
}

void App::comeForward()
{
    // The window brought forward is the modal dialog, else the active window, else a visible
    // Member Data window, else the Members window, made if needed.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (!front) {
        Window1* memberData = Window1::existing();
        front = memberData && memberData->isVisible() ? static_cast<QWidget*>(memberData) : members();
    }
    ui::bringToFront(front);
}

void App::steppedBack(QWidget* window)
{
    // Member Data stepping back closes the chart and, unless the program is quitting, brings the
    // Members window back.
    if (qobject_cast<Window1*>(window)) {
        // The chart goes with the log it shows.
        if (QWidget* chart = m_chartModule ? m_chartModule->existing() : nullptr)
            chart->close();
        if (!m_quitting)
            members()->comeBack();
    } else if (qobject_cast<WeightTableWindow*>(window)) {
        members()->comeForward();
    }
}

bool App::quit()
{
    // A second call during a quit reports success without closing anything again.
    if (m_quitting)
        return true;
    m_quitting = true;
    // QPointer turns a window deleted by an earlier close into null, which the loop skips; the
    // Members window closes last.
    const QList<QPointer<QWidget>> windows = {Window1::existing(), WeightTable1::existing(), WeightTable2::existing(),
                                              Accounts::existing()};
    for (const QPointer<QWidget>& w : windows) {
        // The first window that refuses to close stops the quit and clears the flag; the windows
        // after it stay open.
        if (w && !w->close()) {
            m_quitting = false;
            return false;
        }
    }
    QCoreApplication::quit();
    return true;
}

bool App::endSession(bool canAsk)
{
    // When the session allows questions, the normal quit runs and its result is passed on.
    if (canAsk)
        return quit();
    endUnattended();
    return true;
}

void App::endUnattended()
{
    // Unattended mode is set before anything closes, so the windows' own closing steps run in that
    // mode.
    Dialogs::setUnattended(true);
    // A question on screen is left unanswered, as Cancel; the quit comes
    // once its own event loop has returned.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        // A dialog that refuses to close is hidden instead.
        if (modal->isVisible())
            modal->hide();
        // This repeats, once per event loop turn, until no modal dialog is left.
        QMetaObject::invokeMethod(this, &App::endUnattended, Qt::QueuedConnection);
        return;
    }
    // If a window still refuses to close, the event loop is left anyway.
    if (!quit())
        QCoreApplication::quit();
}

std::optional<MemberRecord> App::unitsMember() const
{
    // The member whose log is open, else the member selected in the Members
    // window; nobody while a new member is being typed in.
    if (household().openMember()->isOpen())
        return household().openMember()->account();
    // Only when no log is open; a Members window that does not exist, or one where a new member is
    // being typed, gives nobody.
    if (const Accounts* members = Accounts::existing(); members && !members->typingNewMember())
        return members->selectedMember();
    return std::nullopt;
}

void App::FileUnits()
{
    // The units of the member whose log is open or who is selected, else the
    // ones new members start with.
    MemberUnits* units = household().units();
    const std::optional<MemberRecord> account = unitsMember();
    // An empty name means the units are the ones new members start with.
    const QString member = account ? account->name() : QString();
    QWidget* parent = QApplication::activeWindow();
    // A protected member's units are that member's to change, as the rest of
    // the account is; an open log was opened with the password already.
    if (account && !household().openMember()->isOpen() &&
        !askPassword(parent, *account,
                     QCoreApplication::translate("Window1", "Enter %1's password").arg(core::shortened(member, 40))))
        return;
    // The dialog opens on the member's current units, or on the new-member units when the name is
    // empty.
    UnitsDialog dialog(member, member.isEmpty() ? units->forNewMember() : units->of(member), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // The choice goes back to the same place it was read from, and a failed save shows the error
    // it reports.
    const bool saved = member.isEmpty() ? units->setForNewMember(dialog.choice(), &error)
                                        : units->set(member, dialog.choice(), &error);
    if (!saved)
        Dialogs::get().error(parent, error);
}
