/*
 * Builds a window around one of TableStore's shared models and keeps the file in step with it:
 * each weight edit is saved at once, Use Default Table resets through the store, and closing saves
 * first and settles what could not be saved. Each subclass's showFor sets the model's units and
 * captions from the member's units or the new-member ones, moves the window into place and selects
 * the row Highlight picks. A units change for the member on show is applied again through
 * MemberUnits. Each subclass constructor ends with loadTable, the one step that reads the file.
 */
#include "tables/ui/weighttablewindow.h"

#include "accounts/memberunits.h"
#include "gui/dialogs.h"
#include "gui/ui.h"
#include "gui/windowevents.h"
#include "core/clock.h"
#include "tables/highlight.h"
#include "tables/tablestore.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

WeightTableWindow::WeightTableWindow(TableKind kind, TableStore* tables, MemberUnits* units, const Layout& layout)
    : m_kind(kind)
    , m_tables(tables)
    , m_units(units)
{
    setWindowTitle(tr(layout.title));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(layout.size);

    // model(), not table(): building the window reads no file; loadTable does that.
    m_table = m_tables->model(kind);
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
    // Tab goes on to the buttons; the arrow keys move between cells.
    m_view->setTabKeyNavigation(false);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(layout.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (layout.scrollBar) {
        // With a scroll bar, rows are one font line plus 2 pixels high and the list scrolls.
        m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 2);
    } else {
        // Without a scroll bar every default row has to fit.
        const int rows = int(WeightTables::defaults(kind).size());
        // Lets the computed height go below the style's usual minimum row height.
        m_view->verticalHeader()->setMinimumSectionSize(1);
        // The inside height, less the frame on both sides, is shared evenly by the default rows;
        // for example 304 pixels over 16 rows gives 19 each, and any remainder is left empty.
        m_view->verticalHeader()->setDefaultSectionSize((layout.table.height() - 2 * m_view->frameWidth()) /
                                                        rows);
    }

    const QFont bold = ui::font({}, -1, true);
    // layout.captions can hold at most four entries, one per name here.
    const char* const captionNames[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4"};
    for (int i = 0; i < layout.captions.size(); ++i)
        m_captions << ui::label(this, captionNames[i], layout.captions[i].first, layout.captions[i].second, bold,
                                Qt::AlignCenter);
    auto* useDefault = ui::button(this, "UseDefaultTable", tr("Use Default Table"), layout.useDefault, bold);
    auto* close = ui::button(this, "CloseWindow", tr("Close Window"), layout.close, bold);
    connect(useDefault, &QPushButton::clicked, this, &WeightTableWindow::UseDefaultTable_Action);
    connect(close, &QPushButton::clicked, this, &WeightTableWindow::CloseWindow_Action);
    connect(m_table, &WeightTableModel::weightEdited, this, &WeightTableWindow::weightEdited);
    // Reapplies units only when the changed member is the one on show.
    connect(m_units, &MemberUnits::changed, this, [this](const QString& member) {
        if (m_member == member)
            showUnits();
    });

    // Placed far off screen until showAt moves it into view.
    move(20, -1000);
}

void WeightTableWindow::loadTable()
{
    core::FileRead loading;
    // table() reads the file only on its first call; when it was already read, loading keeps its
    // default value and that is what report gets.
    m_tables->table(m_kind, &loading);
    report(this, WeightTables::path(m_kind), loading);
}

bool WeightTableWindow::savePlist()
{
    return report(this, m_tables->save(m_kind));
}

void WeightTableWindow::UseDefaultTable_Action()
{
    // Written by the next edit, "Close Window" or the end of the run. The
    // Member Data window follows the table by itself.
    if (!m_tables->resetToDefaults(m_kind))
        return;
    // Reached only after the reset went through; the list goes back to its first row.
    m_view->scrollToTop();
    show();
    m_view->setFocus();
}

void WeightTableWindow::weightEdited()
{
    // Every edit is written to the file at once, and the window is shown and focused again.
    show();
    m_view->setFocus();
    savePlist();
}

void WeightTableWindow::CloseWindow_Action()
{
    // The table is saved before hiding; the result of the save does not keep the window open.
    savePlist();
    m_view->clearSelection();
    hide();
    emit WindowEvents::get().steppedBack(this);
}

void WeightTableWindow::showAt(int left, int top)
{
    move(left, top);
    ui::bringToFront(this);
    // The selection is cleared so the previous member's row does not stay highlighted; showFor
    // selects afresh after this.
    m_view->clearSelection();
}

void WeightTableWindow::showUnitsOf(const std::optional<MemberRecord>& member)
{
    // Only the name is kept; units are looked up by it on each showUnits, and the MemberUnits
    // hookup compares it with the changed member.
    m_member = member ? std::optional<QString>(member->name()) : std::nullopt;
    showUnits();
}

void WeightTableWindow::showUnits()
{
    const MemberUnits* units = m_units;
    const Units::Choice choice = m_member ? units->of(*m_member) : units->forNewMember();
    m_table->setUnits(choice);
    const QStringList texts = captions(choice);
    // Bounded by both lists, so extra labels or extra texts are left alone.
    for (int i = 0; i < m_captions.size() && i < texts.size(); ++i) {
        m_captions[i]->setText(texts[i]);
        ui::shrinkToFit(m_captions[i]);
    }
}

void WeightTableWindow::selectRow(int row)
{
    // Selecting does not scroll: where the list stands is the highlight's own choice.
    m_view->selectionModel()->select(m_table->index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void WeightTable1::showFor(const std::optional<MemberRecord>& member, bool formYouth)
{
    showUnitsOf(member);
    showAt(50, 70);
    if (!member)
        return;
    const Highlight::Adult h = Highlight::adult(*table(), *member, formYouth);
    if (h.selected >= 0)
        selectRow(h.selected);
    // Scroll values count rows, since scrolling is per item: a scrollTop of 8 puts row 8 at the
    // top and row 20 thirteenth.
    if (h.scrollTop >= 0)
        tableView()->verticalScrollBar()->setValue(h.scrollTop);
}

// The youth table ignores the form's Youth box, shows at (50, 90) and selects without scrolling.
void WeightTable2::showFor(const std::optional<MemberRecord>& member, bool)
{
    showUnitsOf(member);
    showAt(50, 90);
    if (!member)
        return;
    const int selected = Highlight::youth(*table(), *member, core::Clock::today());
    if (selected >= 0)
        selectRow(selected);
}

void WeightTableWindow::closeEvent(QCloseEvent* event)
{
    TableStore* tables = m_tables;
    // Saving is tried first; only when it fails and a change is still unsaved is settleUnsaved
    // asked, with a retry of the save and a snapshot as its ways out. When it answers false the
    // close is refused and the window stays.
    if (!savePlist() && tables->hasUnsaved(m_kind) &&
        !settleUnsaved(this, tr("A change to the %1").arg(windowTitle()), [this, tables] { return tables->save(m_kind); },
                       [this, tables] { return tables->setAsideUnsaved(m_kind); })) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The adult window has a scroll bar, so its rows keep font height; the youth one fits every
// default row instead.
WeightTable1::WeightTable1(TableStore* tables, MemberUnits* units)
    : SingleWindow(TableKind::Adult, tables, units, Layout{QT_TRANSLATE_NOOP("WeightTableWindow", "Height/Weight Table"),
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
    loadTable();
}

WeightTable2::WeightTable2(TableStore* tables, MemberUnits* units)
    : SingleWindow(TableKind::Youth, tables, units, Layout{QT_TRANSLATE_NOOP("WeightTableWindow", "Age/Weight Table"),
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
    loadTable();
}

QStringList WeightTable1::captions(const Units::Choice& units) const
{
    // Centimetres change only the second caption; the youth captions never depend on height units.
    const bool cm = units.height == Units::Height::Centimetres;
    QStringList texts = {tr("Height"), cm ? tr("Centimetres") : tr("Inches")};
    switch (units.weight) {
    case Units::Weight::Pounds:
        return texts << tr("Women lb") << tr("Men lb");
    case Units::Weight::Kilograms:
        return texts << tr("Women kg") << tr("Men kg");
    case Units::Weight::Stones:
        return texts << tr("Women st lb") << tr("Men st lb");
    }
    // Reached only for a weight value outside the three cases; the two captions returned leave the
    // weight captions as they were, since showUnits stops at the shorter list.
    return texts;
}

QStringList WeightTable2::captions(const Units::Choice& units) const
{
    QStringList texts = {tr("Years"), tr("Months")};
    switch (units.weight) {
    case Units::Weight::Pounds:
        return texts << tr("Girls lb") << tr("Boys lb");
    case Units::Weight::Kilograms:
        return texts << tr("Girls kg") << tr("Boys kg");
    case Units::Weight::Stones:
        return texts << tr("Girls st lb") << tr("Boys st lb");
    }
    return texts;
}
