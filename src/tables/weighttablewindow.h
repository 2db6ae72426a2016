#pragma once

#include "accounts/memberrecord.h"
#include "app/filemirror.h"
#include "app/singlewindow.h"
#include "weighttable.h"

#include <QWidget>

class QPushButton;
class QTableView;

// A window that shows one weight table and lets the user change its weights.
// It is created hidden the first time anything reads its table, and lives
// until the application quits.
class WeightTableWindow : public QWidget {
    Q_OBJECT
public:
    WeightTableModel* table() const { return m_table; }
    QTableView* tableView() const { return m_view; }

    // Fills the working table from its file, or with the defaults when there
    // is no file.
    void getPlist();
    // Writes the working table; a failure is reported, the table kept.
    bool savePlist();
    void UseDefaultTable_Action();
    void CloseWindow_Action();

    // The Tables menu: shows the window at its place, the selected member's
    // row highlighted.
    virtual void showForSelectedMember() = 0;

protected:
    struct Layout {
        const char* title;
        QSize size;
        QRect table;
        QList<std::pair<QString, QRect>> captions;
        QRect useDefault;
        QRect close;
        bool scrollBar;
    };
    WeightTableWindow(TableKind kind, const Layout& layout);
    void closeEvent(QCloseEvent* event) override;
    // Shows the window at (left, top) with nothing selected.
    void showAt(int left, int top);
    // The member row selected in the Members window, if any.
    static const MemberRecord* selectedMember();
    void selectRow(int row);

private:
    void resetToDefaults();
    void weightEdited();

    WeightTableModel* m_table = nullptr;
    QTableView* m_view = nullptr;
    QPushButton* m_useDefault = nullptr;
    QPushButton* m_close = nullptr;
    FileMirror m_file;
};

// The adult height/weight table.
class WeightTable1 : public SingleWindow<WeightTable1, WeightTableWindow> {
    Q_OBJECT
public:
    WeightTable1();
    void showForSelectedMember() override;
};

// The youth age/weight table.
class WeightTable2 : public SingleWindow<WeightTable2, WeightTableWindow> {
    Q_OBJECT
public:
    WeightTable2();
    void showForSelectedMember() override;
};
