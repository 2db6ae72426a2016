#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class EditActions;
class QAction;
class QIcon;
class QMainWindow;
class QMenu;
class QMenuBar;

// The application object: installs the main menu bar, starts the program,
// answers the menu commands that no window answers, wires the windows
// together and ends the run.
// F10 opens the first menu of a window's menu bar, as on other Linux desktops.
void openMenusWithF10(QWidget* window, QMenuBar* bar);

class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    static App* instance();
    // Tarnwell's mark, in every size drawn.
    static QIcon icon();

    // Start-up: flags cleared, the Member Data window created out of sight,
    // the Members window shown at left 20, top 70.
    void start();

    // Gives a main window its copy of MenuBar1; every copy shows the same
    // menus and items.
    QMenuBar* installMenuBar(QMainWindow* window);

    QList<QMenu*> menus() const { return m_menus; }
    QAction* action(const QString& itemName) const;
    EditActions* editActions() const { return m_edit; }

    // Closes the windows that keep data (each saves what it holds, or asks
    // about what it could not save) and ends the event loop; false when a
    // window stayed open. Closing the Members window comes here.
    bool quit();
    bool isQuitting() const { return m_quitting; }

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

    // Which window comes forward when `window` has closed or stepped back.
    void steppedBack(QWidget* window);
    // Another start of the program asked this one to come to the front: the
    // window in front, the Member Data window or else the Members window.
    void comeForward();

private:
    void buildMenus();
    void bind(const QString& itemName, void (App::*handler)());
    void closeDataWindows();

    EditActions* m_edit = nullptr;
    QList<QMenu*> m_menus;
    bool m_quitting = false;
};
