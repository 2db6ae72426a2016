/*
 * Lists every log row as a checkable item and offers the target members in a combo. rows() reports
 * the ticked row numbers and target() the chosen member. Item r of the list model is built from
 * log row r, so rows() gives log row indices. target() maps the combo's current index back into
 * m_targets, which keeps the same order as the combo's items. The Move button is enabled only
 * while at least one row is ticked and there is a target, and this is checked again on every item
 * change.
 */
#include "log/ui/movedialog.h"

#include "core/textfile.h"
#include "log/logmodel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

MoveDialog::MoveDialog(QWidget* parent, const LogModel* log, int selectedRow, const QList<MemberRecord>& targets)
    : QDialog(parent)
    , m_targets(targets)
{
    setObjectName(QStringLiteral("MoveDialog"));
    setWindowTitle(tr("Move Readings"));
    resize(480, 420);

    m_rows = new QStandardItemModel(this);
    // One item per log row, in log order, so an item's index equals its log row.
    for (int r = 0; r < log->rowCount(); ++r) {
        const LogRow& row = log->row(r);
        // The weight as the log shows it: in the member's unit, with the desktop's decimal mark.
        QString text = row.cell(LogRow::Date) + QStringLiteral("   ") +
                       log->index(r, LogRow::Weight).data().toString();
        // The comment is appended only when its raw bytes are not empty, and then only as the
        // start cellStart gives for a limit of 80.
        if (!row.cellBytes(LogRow::Comment).isEmpty())
            text += QStringLiteral("   ") + row.cellStart(LogRow::Comment, 80);
        auto* item = new QStandardItem(text);
        item->setCheckable(true);
        item->setEditable(false);
        // Only the row selected in the log starts ticked; with selectedRow -1, no row is ticked.
        item->setCheckState(r == selectedRow ? Qt::Checked : Qt::Unchecked);
        m_rows->appendRow(item);
    }
    auto* list = new QListView(this);
    list->setObjectName(QStringLiteral("Readings"));
    list->setAccessibleName(tr("Readings to move"));
    list->setModel(m_rows);
    // The view scrolls to the preselected row; with none, it scrolls to the newest rows at the
    // bottom.
    if (selectedRow >= 0)
        list->scrollTo(m_rows->index(selectedRow, 0));
    else if (m_rows->rowCount() > 0)
        list->scrollToBottom();

    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("Target"));
    m_target->setAccessibleName(tr("Member to move them to"));
    // Names are shortened only for display; target() returns the full record by index.
    for (const MemberRecord& m : targets)
        m_target->addItem(core::shortened(m.name(), 80));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* move = buttons->addButton(tr("Move"), QDialogButtonBox::AcceptRole);
    move->setObjectName(QStringLiteral("Move"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    // ticked runs once now, so the button has the right state before any itemChanged arrives;
    // ticking or unticking a box emits itemChanged.
    const auto ticked = [this, move] { move->setEnabled(!rows().isEmpty() && m_target->count() > 0); };
    connect(m_rows, &QStandardItemModel::itemChanged, this, ticked);
    ticked();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Move to:"), m_target);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Tick the readings that belong to another member:"), this));
    layout->addWidget(list, 1);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QList<int> MoveDialog::rows() const
{
    QList<int> out;
    for (int r = 0; r < m_rows->rowCount(); ++r)
        if (m_rows->item(r)->checkState() == Qt::Checked)
            out << r;
    return out;
}

MemberRecord MoveDialog::target() const
{
    // An empty combo gives index -1 and, from that, a default MemberRecord.
    const int i = m_target->currentIndex();
    return i >= 0 ? m_targets.at(i) : MemberRecord();
}
