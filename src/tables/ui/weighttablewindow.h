#pragma once

#include "accounts/memberrecord.h"
#include "gui/singlewindow.h"
#include "tables/weighttable.h"

#include <QWidget>
#include <optional>

class MemberUnits;
class QLabel;
class TableStore;
class QPushButton;
class QTableView;

// A window that shows one of the household's weight tables and lets the user
// change its weights. It is created hidden and lives until the application
// quits.
class WeightTableWindow : public QWidget {
    Q_OBJECT
public:
    WeightTableModel* table() const { return m_table; }
    QTableView* tableView() const { return m_view; }

    // Writes the working table; a failure is reported, the table kept.
    bool savePlist();
    void UseDefaultTable_Action();
    void CloseWindow_Action();

    // The Tables menu: shows the window at its place with `member`'s row
    // highlighted; `formYouth` is the Members form's Youth box.
    virtual void showFor(const std::optional<MemberRecord>& member, bool formYouth) = 0;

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
    WeightTableWindow(TableKind kind, TableStore* tables, MemberUnits* units, const Layout& layout);
    // The column captions in the units.
    virtual QStringList captions(const Units::Choice& units) const = 0;
    // Shows the table in the units of `member` (the units new members start
    // with when there is none), and again whenever that member's change.
    void showUnitsOf(const std::optional<MemberRecord>& member);
    // Reads the table if nothing has yet: the last opening step, once the
    // window is the single one of its kind.
    void loadTable();
    void closeEvent(QCloseEvent* event) override;
    // Shows the window at (left, top) with nothing selected.
    void showAt(int left, int top);
    void selectRow(int row);

private:
    void weightEdited();

    void showUnits();

    TableKind m_kind;
    TableStore* m_tables;
    MemberUnits* m_units;
    QList<QLabel*> m_captions;
    std::optional<QString> m_member;
    WeightTableModel* m_table = nullptr;
    QTableView* m_view = nullptr;
};

// The adult height/weight table.
class WeightTable1 : public SingleWindow<WeightTable1, WeightTableWindow> {
    Q_OBJECT
public:
    WeightTable1(TableStore* tables, MemberUnits* units);
    void showFor(const std::optional<MemberRecord>& member, bool formYouth) override;

protected:
    QStringList captions(const Units::Choice& units) const override;
};

// The youth age/weight table.
class WeightTable2 : public SingleWindow<WeightTable2, WeightTableWindow> {
    Q_OBJECT
public:
    WeightTable2(TableStore* tables, MemberUnits* units);
    void showFor(const std::optional<MemberRecord>& member, bool formYouth) override;

protected:
    QStringList captions(const Units::Choice& units) const override;
};
