/*
 * Shows one weight table in its own window. The constructor builds the view, captions and buttons
 * from a Layout, then loads the table from its data file, or the defaults when the file is
 * missing. The table is written after each in-place weight edit, on Close Window and on a close
 * event. WeightTable1 and WeightTable2 supply the adult and youth layouts and pick the row to
 * highlight for the member selected in the Accounts window. Edits and a default reset also refresh
 * Window1's indicators.
 */
#include "weighttablewindow.h"

#include "accounts/accounts.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "core/clock.h"
#include "highlight.h"
#include "log/window1.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

WeightTableWindow::WeightTableWindow(TableKind kind, const Layout& layout)
{
    setWindowTitle(tr(layout.title));
    // With CustomizeWindowHint, only the title bar is drawn, with no close or minimize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(layout.size);

    m_table = new WeightTableModel(kind, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("Table1"));
    m_view->setAccessibleName(tr(layout.title));
    m_view->setModel(m_table);
    m_view->setGeometry(layout.table);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->setShowGrid(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(layout.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (layout.scrollBar) {
        // With a scroll bar, each row is one line of text plus 2 pixels.
        m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 2);
    } else {
        // Without a scroll bar every default row has to fit.
        const int rows = int(WeightTables::defaults(kind).size());
        // Lets rows be shorter than the header's usual minimum, so the division below takes
        // effect.
        m_view->verticalHeader()->setMinimumSectionSize(1);
        // The table's inner height is divided evenly among the default rows. For the youth layout,
        // with a 1-pixel frame, (306 - 2) / 19 gives 16 pixels per row.
        m_view->verticalHeader()->setDefaultSectionSize((layout.table.height() - 2 * m_view->frameWidth()) /
                                                        rows);
    }

    const QFont bold = ui::font({}, -1, true);
    // Only four caption names exist, so a layout may give at most four captions.
    const char* const captionNames[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4"};
    for (int i = 0; i < layout.captions.size(); ++i)
        ui::label(this, captionNames[i], layout.captions[i].first, layout.captions[i].second, bold,
                  Qt::AlignCenter);
    m_useDefault = ui::button(this, "UseDefaultTable", tr("Use Default Table"), layout.useDefault, bold);
    m_close = ui::button(this, "CloseWindow", tr("Close Window"), layout.close, bold);
    connect(m_useDefault, &QPushButton::clicked, this, &WeightTableWindow::UseDefaultTable_Action);
    connect(m_close, &QPushButton::clicked, this, &WeightTableWindow::CloseWindow_Action);
    // Each in-place edit refreshes indicators and writes the file right away.
    connect(m_table, &WeightTableModel::weightEdited, this, &WeightTableWindow::weightEdited);

    // Places the window far above the screen until showAt() moves it into view.
    move(20, -1000);
    getPlist();
}

void WeightTableWindow::getPlist()
{
    const core::FileRead read = m_file.read(this, WeightTables::path(m_table->kind()));
    // Only a missing file falls back to the defaults; any other status parses whatever was read.
    if (read.status == core::FileRead::Missing)
        resetToDefaults();
    else
        m_table->setRows(WeightTables::parse(read.data));
}

bool WeightTableWindow::savePlist()
{
    // Callers here ignore the result.
    return m_file.write(this, WeightTables::path(m_table->kind()), WeightTables::format(m_table->rows()));
}

void WeightTableWindow::resetToDefaults()
{
    m_table->resetToDefaults();
    // Returns the view to the top after the row reset.
    m_view->scrollToTop();
}

void WeightTableWindow::UseDefaultTable_Action()
{
    // Written by the next edit, "Close Window" or the end of the run.
    resetToDefaults();
    // Indicators are refreshed only while the member window is visible, unlike after an edit.
    if (Window1* memberData = Window1::existing(); memberData && memberData->isVisible())
        memberData->updateIndicators();
    show();
    m_view->setFocus();
}

void WeightTableWindow::weightEdited()
{
    // Refreshes indicators whenever the member window exists, visible or not.
    if (Window1* memberData = Window1::existing())
        memberData->updateIndicators();
    show();
    m_view->setFocus();
    savePlist();
}

void WeightTableWindow::CloseWindow_Action()
{
    // Written before hiding, so the file matches what was on screen. Focus then returns to the
    // members list.
    savePlist();
    m_view->clearSelection();
    hide();
    Accounts* members = Accounts::instance();
    ui::bringToFront(members);
    members->listBox()->setFocus();
}

void WeightTableWindow::showAt(int left, int top)
{
    move(left, top);
    ui::bringToFront(this);
    // Clears the selection, so any highlight comes only from a later selectRow().
    m_view->clearSelection();
}

void WeightTableWindow::selectRow(int row)
{
    // Selecting does not scroll: where the list stands is the highlight's own choice.
    m_view->selectionModel()->select(m_table->index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

const MemberRecord* WeightTableWindow::selectedMember()
{
    Accounts* members = Accounts::existing();
    const int row = members ? members->selectedRow() : -1;
    // Returns nullptr when there is no Accounts window or nothing is selected (row -1).
    return row < 0 ? nullptr : &members->members()->member(row);
}

void WeightTable1::showForSelectedMember()
{
    // The window is shown first, so with no member it still opens, with nothing selected.
    showAt(50, 70);
    const MemberRecord* m = selectedMember();
    if (!m)
        return;
    // A negative selected row or scroll position means that part is left as it is.
    const Highlight::Adult h = Highlight::adult(*table(), (*m)[MemberRecord::Ft], (*m)[MemberRecord::In],
                                                Accounts::existing()->formYouthChecked());
    if (h.selected >= 0)
        selectRow(h.selected);
    // The scroll position is set directly, because selectRow() does not scroll.
    if (h.scrollTop >= 0)
        tableView()->verticalScrollBar()->setValue(h.scrollTop);
}

void WeightTable2::showForSelectedMember()
{
    showAt(50, 90);
    const MemberRecord* m = selectedMember();
    if (!m)
        return;
    // The youth row depends on the birthday and today's date, so the same member can land on
    // another row later.
    const int selected = Highlight::youth(*table(), (*m)[MemberRecord::Youth], (*m)[MemberRecord::Birthday],
                                          core::Clock::today());
    if (selected >= 0)
        selectRow(selected);
}

void WeightTableWindow::closeEvent(QCloseEvent* event)
{
    // Saves on any close, not only through the Close Window button.
    savePlist();
    QWidget::closeEvent(event);
}

WeightTable1::WeightTable1()
    : SingleWindow(TableKind::Adult, Layout{"Height/Weight Table",
                                            {440, 494},
                                            {18, 35, 402, 402},
                                            {{tr("Height"), {19, 13, 100, 20}},
                                             {tr("Inches"), {119, 13, 100, 20}},
                                             {tr("Women lb"), {219, 13, 100, 20}},
                                             {tr("Men lb"), {319, 13, 82, 20}}},
                                            {21, 452, 125, 22},
                                            {295, 452, 125, 22},
                                            true})
{
    setObjectName(QStringLiteral("WeightTable1"));
}

// This layout has no scroll bar, so all nineteen default rows share the 306-pixel table height.
WeightTable2::WeightTable2()
    : SingleWindow(TableKind::Youth, Layout{"Age/Weight Table",
                                            {372, 402},
                                            {18, 36, 334, 306},
                                            {{tr("Years"), {17, 13, 84, 20}},
                                             {tr("Months"), {102, 13, 84, 20}},
                                             {tr("Girls lb"), {187, 13, 84, 20}},
                                             {tr("Boys lb"), {272, 13, 84, 20}}},
                                            {18, 360, 125, 22},
                                            {227, 360, 125, 22},
                                            false})
{
    setObjectName(QStringLiteral("WeightTable2"));
}
