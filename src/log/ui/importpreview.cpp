#include "log/ui/importpreview.h"

#include "log/csv.h"
#include "log/logmerge.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImportPreview::ImportPreview(QWidget* parent, const Csv::Import& import, const LogMerge::Merged& merged,
                             Units::Weight unit)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CsvPreview"));
    setWindowTitle(tr("Import CSV"));
    auto* layout = new QVBoxLayout(this);
    QString text = tr("Read as: %1, weights in %2.")
                       .arg(import.format, import.kilograms ? tr("kilograms (converted to pounds)") : tr("pounds")) +
                   u'\n';
    if (!import.encoding.isEmpty())
        text += tr("The file is not UTF-8: it was read as %1.").arg(import.encoding) + u'\n';
    if (!import.dateOrder.isEmpty())
        text += import.dateOrder + u'\n';
    text += u'\n' + tr("%n readings will be added, each in its place by date.", nullptr, int(merged.added)) + u'\n';
    if (merged.duplicates > 0)
        text += tr("%n readings are in the log already (the same date and weight) and are left out.", nullptr,
                   int(merged.duplicates)) +
                u'\n';
    const QString gap = QStringLiteral("   ");
    for (const LogRow& r : import.rows)
        text += QStringLiteral("  ") + r.cell(LogRow::Date).toString() + gap +
                Units::showWeightCell(r.cell(LogRow::Weight), unit, QLocale()) + gap +
                r.cell(LogRow::Comment).toString() + u'\n';
    if (!import.rejected.isEmpty()) {
        text += u'\n' + tr("%n lines will not be imported:", nullptr, int(import.rejected.size())) + u'\n';
        for (const Csv::Rejected& r : import.rejected)
            text += tr("  line %1: %2 (%3)").arg(r.line).arg(r.reason, r.text) + u'\n';
    }
    auto* list = new QPlainTextEdit(text, this);
    list->setObjectName(QStringLiteral("PreviewText"));
    list->setReadOnly(true);
    list->setMinimumSize(520, 280);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* add = buttons->addButton(tr("Add %1 Readings").arg(merged.added), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("AddRows"));
    add->setEnabled(merged.added > 0);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
