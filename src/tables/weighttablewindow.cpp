#include "weighttablewindow.h"

#include "app/dialogs.h"
#include "app/ui.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

WeightTableWindow::WeightTableWindow(TableKind kind, const Layout& layout)
{
    setWindowTitle(tr(layout.title));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(layout.size);

    m_table = new WeightTableModel(kind, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("Table1"));
    m_view->setModel(m_table);
    m_view->setGeometry(layout.table);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->setShowGrid(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(layout.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 2);

    const QFont bold = ui::font({}, -1, true);
    const char* const captionNames[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4"};
    for (int i = 0; i < layout.captions.size(); ++i)
        ui::label(this, captionNames[i], layout.captions[i].first, layout.captions[i].second, bold, Qt::AlignCenter);
    m_useDefault = ui::button(this, "UseDefaultTable", tr("Use Default Table"), layout.useDefault, bold);
    m_close = ui::button(this, "CloseWindow", tr("Close Window"), layout.close, bold);

    move(20, -1000);
    getPlist();
}

void WeightTableWindow::getPlist()
{
    const QString path = WeightTables::path(m_table->kind());
    const WeightTables::Loaded loaded = WeightTables::load(path);
    if (loaded.failed)
        reportReadError(this, path, loaded.error);
    if (!loaded.exists)
        UseDefaultTable_Action();
    else
        m_table->setRows(loaded.rows);
}

bool WeightTableWindow::savePlist()
{
    const QString path = WeightTables::path(m_table->kind());
    const QString error = WeightTables::save(path, m_table->rows());
    if (error.isEmpty())
        return true;
    reportSaveError(this, path, error);
    return false;
}

void WeightTableWindow::UseDefaultTable_Action()
{
    m_table->resetToDefaults();
}

void WeightTableWindow::closeEvent(QCloseEvent* event)
{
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
