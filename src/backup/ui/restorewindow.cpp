/*
 * Builds the restore dialog: a table of snapshots from SnapshotListModel, a read-only pane telling
 * what restoring the selected one would change, and Close and Restore buttons. Each change of
 * selection runs showChange, which asks Snapshots::compare and writes one line per difference.
 * Restore asks for confirmation and then accepts the dialog, but restores nothing itself. After
 * the dialog ends, the caller reads chosen(), which gives a snapshot only when the dialog was
 * accepted and a row is selected.
 */
#include "backup/ui/restorewindow.h"

#include "gui/dialogs.h"
#include "gui/ui.h"
#include "backup/snapshotlistmodel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

RestoreWindow::RestoreWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreWindow"));
    setWindowTitle(tr("Restore from Snapshot"));
    resize(720, 460);

    auto* intro = new QLabel(tr("Tarnwell keeps a snapshot of all its files before the first change of each day "
                                "and before every change that removes data.  Choose a snapshot to see what "
                                "restoring it would change."),
                             this);
    intro->setWordWrap(true);
    m_snapshots = new SnapshotListModel(this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("Snapshots"));
    m_list->setAccessibleName(tr("Snapshots"));
    m_list->setModel(m_snapshots);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the text and the buttons; the arrow keys move within the list.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setWordWrap(false);
    m_change = new QPlainTextEdit(this);
    m_change->setObjectName(QStringLiteral("Change"));
    m_change->setAccessibleName(tr("What restoring would change"));
    m_change->setReadOnly(true);
    m_change->setMaximumHeight(110);
    // This text is set once, for an empty list; otherwise the pane stays empty until showChange
    // fills it for a selected row.
    m_change->setPlainText(m_snapshots->rowCount() == 0 ? tr("There are no snapshots yet.") : QString());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_restore = buttons->addButton(tr("Restore"), QDialogButtonBox::ActionRole);
    m_restore->setObjectName(QStringLiteral("Restore"));
    // Restore stays off until a row is selected; showChange turns it on or off with each change of
    // selection.
    m_restore->setEnabled(false);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
    // Close rejects the dialog, so chosen() then gives nothing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_restore, &QPushButton::clicked, this, &RestoreWindow::restoreChosen);
    // setModel replaces the view's selection model, so this connection must come after it or it
    // would watch a model that is no longer used.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RestoreWindow::showChange);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_change);
    layout->addWidget(buttons);
    // The members column fills the rest: sizing it to its contents would read
    // the logs of every snapshot that does not record its readings.
    for (int column = SnapshotListModel::Date; column < SnapshotListModel::Members; ++column)
        m_list->resizeColumnToContents(column);
}

std::optional<Snapshots::Snapshot> RestoreWindow::chosen() const
{
    const int row = ui::selectedRow(m_list);
    // Both checks are needed: result() is Accepted only after restoreChosen's confirmed accept,
    // and the selection may be empty.
    if (result() != Accepted || row < 0)
        return std::nullopt;
    return m_snapshots->snapshot(row);
}

void RestoreWindow::showChange()
{
    const int row = ui::selectedRow(m_list);
    m_restore->setEnabled(row >= 0);
    if (row < 0)
        return;
    // compare runs again on every change of selection and may read the snapshot's files.
    const Snapshots::Change change = Snapshots::compare(m_snapshots->snapshot(row));
    QStringList lines;
    for (const QString& name : change.comeBack)
        lines << tr("%1 comes back.").arg(name);
    for (const QString& name : change.go)
        lines << tr("%1 is removed.").arg(name);
    for (const Snapshots::Change::Readings& r : change.readings)
        lines << tr("%1: %n readings now, %2 after restoring.", nullptr, r.now).arg(r.name).arg(r.then);
    for (const QString& name : change.passwordSet)
        lines << tr("%1: a password is set.").arg(name);
    for (const QString& name : change.passwordChanged)
        lines << tr("%1: the password changes.").arg(name);
    for (const QString& name : change.passwordRemoved)
        lines << tr("%1: the password is removed.").arg(name);
    // An empty goal cell is shown as "none", not as a blank.
    const auto goal = [](const QString& cell) { return cell.isEmpty() ? tr("none") : cell; };
    for (const Snapshots::Change::Goal& g : change.goals)
        lines << tr("%1: goal %2 now, %3 after restoring.").arg(g.name, goal(g.now), goal(g.then));
    // With no difference found, the pane still says that the rest of the data is put back.
    if (lines.isEmpty())
        lines << tr("The members and their readings are the same as now; the weight tables and the rest of "
                    "the data are put back as they were.");
    m_change->setPlainText(lines.join(u'\n'));
}

void RestoreWindow::restoreChosen()
{
    const int row = ui::selectedRow(m_list);
    if (row < 0)
        return;
    const QString when = QLocale().toString(m_snapshots->snapshot(row).when, QLocale::ShortFormat);
    // Declining leaves the dialog open with its selection unchanged.
    if (Dialogs::get().confirm(this, tr("Restore the snapshot of %1?  What is there now is kept in a new "
                                        "snapshot first, and any open log is closed.")
                                         .arg(when)))
        accept();
}
