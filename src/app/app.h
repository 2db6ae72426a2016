#pragma once

#include "accounts/memberrecord.h"
#include "backup/snapshots.h"

#include <QObject>
#include <QPointer>
#include <optional>

class AboutBox;
class Accounts;
class ChartModule;
class EditActions;
class Help;
class Household;
struct MemberRecord;
class QAction;
class QIcon;
class QMainWindow;
class QMenu;
class Reference;
class WeightTable1;
class WeightTable2;
class Window1;
class selfTest;

// The application object: builds the menus, creates every window and hands
// each the part of the household it shows, answers the menu commands, decides
// what follows when a window asks for something or steps back, and ends the
// run.
class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    static App* instance();
    // Tarnwell's mark, in every size drawn.
    static QIcon icon();

    // Start-up: the Members window shown at left 20, top 70, the only window
    // made.
    void start();

    QList<QMenu*> menus() const { return m_menus; }
    QAction* action(const QString& itemName) const;
    EditActions* editActions() const { return m_edit; }

    // The windows, each created when first asked for.
    Accounts* members();
    Window1* memberData();
    // The Weight Chart window, from its module; null when that cannot be
    // loaded, which has been reported.
    QWidget* chart();
    WeightTable1* adultTable();
    WeightTable2* youthTable();
    Help* help();
    Reference* references();
    AboutBox* about();
    selfTest* updateCheck();

    // "Member Data" asked for `member`: the household opens it, the Member
    // Data window shows it, and what could not be read or saved is reported.
    void openMember(const MemberRecord& member);

    // Closes the windows that keep data (each saves what it holds, or asks
    // about what it could not save) and ends the event loop; false when a
    // window stayed open. Closing the Members window comes here.
    bool quit();
    bool isQuitting() const { return m_quitting; }
    // The session ends (logout, shutdown) or the program was told to end
    // (SIGTERM): a quit. When someone can answer it asks as a quit does, and
    // false means the user chose to stay; otherwise nothing is asked, every
    // change that cannot be saved is kept in a snapshot, and the run ends.
    bool endSession(bool canAsk);

    // Menu handlers.
    void HelpAbout();
    void HelpShow();
    void CheckForUpdateCheckNow();
    void InternetReferencesShow();
    void WeightTableShowTableforAdults();
    void WeightTableShowTableforYouths();
    // Prints the help text of the open Help window, or of one made for the
    // purpose; no Help window is left open.
    void FilePrintHelp();
    // Lists the snapshots and puts the chosen one back.
    void FileRestoreSnapshot();
    // Moves readings of the open member to another member.
    void FileMoveReadings();
    void FileUnits();
    // Shows where the household's files are and moves them to another folder.
    void FileDataFolder();
    // Whose units File > Units... sets: nobody for the units new members start with.
    std::optional<MemberRecord> unitsMember() const;

    // Which window comes forward when `window` has closed or stepped back.
    void steppedBack(QWidget* window);
    // Another start of the program asked this one to come to the front: the
    // window in front, the Member Data window or else the Members window.
    void comeForward();

protected:
    // The Members window's close box ends the run.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_mergedAtStart; // told once the Members window shows
    QStringList m_mergeErrorsAtStart;
    void buildMenus();
    void bind(const QString& itemName, void (App::*handler)());
    void closeDataWindows();
    void showChart();
    // What the windows show (tests start it again between cases).
    Household& household() const;

    void endUnattended();
    // Merges the conflict copies a sync tool left, asking first when the
    // user can answer.
    void mergeConflictCopies();
    void tellMerged(QWidget* parent, const QStringList& told, const QStringList& errors);
    void tellUnfinishedRestore(QWidget* shown, const Snapshots::Finishing& finished);

    EditActions* m_edit = nullptr;
    ChartModule* m_chartModule = nullptr; // loaded when the chart is first opened
    QList<QMenu*> m_menus;
    bool m_quitting = false;
};
