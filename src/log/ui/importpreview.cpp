/*
 * Shows an ImportPlan before anything from the file is added. The dialog holds a summary of how
 * the file was read, a unit chooser, a table that uses the plan itself as its model, a line of
 * counts for each status, an optional read-only list of rejected lines, and Cancel beside an add
 * button. Choosing a unit goes to the plan through setUnit. The plan's unitChanged signal then
 * refits the columns and calls showCounts, which rewrites the counts and the add button's text and
 * enabled state. Accepting only closes the dialog; nothing here adds readings.
 */
#include "log/ui/importpreview.h"

#include "log/importplan.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ImportPreview::ImportPreview(QWidget* parent, ImportPlan* plan)
    : QDialog(parent)
    , m_plan(plan)
{
    setObjectName(QStringLiteral("CsvPreview"));
    setWindowTitle(tr("Import CSV"));
    const Csv::Import& import = plan->import();
    auto* layout = new QVBoxLayout(this);

    // Each part of the summary is its own line; the encoding and date-order lines appear only when
    // the import filled them in.
    QStringList read{tr("Read as: %1.").arg(import.format)};
    if (!import.encoding.isEmpty())
        read << tr("The file is not UTF-8: it was read as %1.").arg(import.encoding);
    if (!import.dateOrder.isEmpty())
        read << import.dateOrder;
    auto* how = new QLabel(read.join(u'\n'), this);
    how->setObjectName(QStringLiteral("PreviewSummary"));
    how->setWordWrap(true);
    layout->addWidget(how);

    auto* unitRow = new QHBoxLayout;
    auto* unit = new QComboBox(this);
    unit->setObjectName(QStringLiteral("ImportUnit"));
    // Each item carries its unit as an int in its data. The item matching the plan's unit becomes
    // current; if none matches, the combo keeps its first item.
    const std::pair<Csv::Unit, QString> units[] = {{Csv::Unit::Pounds, tr("pounds")},
                                                   {Csv::Unit::Kilograms, tr("kilograms")},
                                                   {Csv::Unit::Stones, tr("stones")},
                                                   {Csv::Unit::Grams, tr("grams")}};
    for (const auto& [value, name] : units) {
        unit->addItem(name, int(value));
        if (value == plan->unit())
            unit->setCurrentIndex(unit->count() - 1);
    }
    auto* unitLabel = new QLabel(tr("Weights in the &file:"), this);
    unitLabel->setBuddy(unit);
    // m_basis shows the import's reason for the unit until the user picks one; after that it reads
    // "as you chose".
    m_basis = new QLabel(QStringLiteral("(%1)").arg(import.unitBasis), this);
    m_basis->setObjectName(QStringLiteral("UnitBasis"));
    unitRow->addWidget(unitLabel);
    unitRow->addWidget(unit);
    unitRow->addWidget(m_basis, 1);
    layout->addLayout(unitRow);
    // activated fires only on a user's choice, not on the setCurrentIndex above, so building the
    // combo never calls setUnit on the plan.
    connect(unit, &QComboBox::activated, this, [this, unit] {
        m_plan->setUnit(Csv::Unit(unit->currentData().toInt()));
        m_basis->setText(QStringLiteral("(%1)").arg(tr("as you chose")));
    });

    auto* rows = new QTableView(this);
    rows->setObjectName(QStringLiteral("PreviewRows"));
    // The plan serves directly as the table's model, so the rows shown are the plan's own data.
    rows->setModel(plan);
    // Tab leaves the table for the next widget instead of moving from cell to cell.
    rows->setTabKeyNavigation(false);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->verticalHeader()->hide();
    rows->horizontalHeader()->setStretchLastSection(true);
    rows->resizeColumnsToContents();
    rows->setMinimumSize(560, 240);
    layout->addWidget(rows, 1);

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("PreviewCounts"));
    m_counts->setWordWrap(true);
    layout->addWidget(m_counts);

    if (!import.rejected.isEmpty()) {
        // %n picks the singular or plural form. For each line, the two-argument arg fills %2 and
        // %3 in one pass, so a % sign inside the reason is not taken for a placeholder.
        QString text = tr("%n lines will not be imported:", nullptr, int(import.rejected.size())) + u'\n';
        for (const Csv::Rejected& r : import.rejected)
            text += tr("  line %1: %2 (%3)").arg(r.line).arg(r.reason, r.text) + u'\n';
        auto* rejected = new QPlainTextEdit(text, this);
        rejected->setObjectName(QStringLiteral("PreviewRejected"));
        rejected->setReadOnly(true);
        rejected->setTabChangesFocus(true);
        // The height is capped, so a long list of rejected lines scrolls inside its box instead of
        // growing the dialog.
        rejected->setMaximumHeight(120);
        layout->addWidget(rejected);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The add button starts without text; showCounts gives it its text with the count of new
    // readings.
    m_add = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_add->setObjectName(QStringLiteral("AddRows"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This is connected only after m_add and m_counts exist, because showCounts writes to both of
    // them.
    connect(plan, &ImportPlan::unitChanged, this, [this, rows] {
        rows->resizeColumnsToContents();
        showCounts();
    });
    showCounts();
}

void ImportPreview::showCounts()
{
    using Status = ImportPlan::Status;
    // Only New readings are added. Each other status gets a line only when its count is not zero,
    // because the if-initialisers skip zero.
    const int added = m_plan->count(Status::New);
    QStringList lines{tr("%n readings will be added, each in its place by date.", nullptr, added)};
    if (const int n = m_plan->count(Status::InLog))
        lines << tr("%n readings are in the log already (the same day and weight) and are left out.", nullptr, n);
    if (const int n = m_plan->count(Status::RepeatInFile))
        lines << tr("%n readings repeat an earlier one of the file and are left out.", nullptr, n);
    if (const int n = m_plan->count(Status::NotPlausible))
        lines << tr("%n readings are not plausible weights in this unit and are left out.", nullptr, n);
    m_counts->setText(lines.join(u'\n'));
    m_add->setText(tr("Add %n Readings", nullptr, added));
    // With no new readings the add button is disabled, so the dialog can then only be cancelled.
    m_add->setEnabled(added > 0);
}
