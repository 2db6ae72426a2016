#include "log/ui/report.h"

#include "app/ui/pages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Report", text);
}

void addRow(QTextTable* table, int row, const QStringList& cells, const QTextCharFormat& format)
{
    for (int c = 0; c < cells.size(); ++c) {
        QTextCursor cursor = table->cellAt(row, c).firstCursorPosition();
        cursor.insertText(cells[c], format);
    }
}

} // namespace

bool Report::draw(QPagedPaintDevice* device, const QString& stamp) const
{
    const QLocale locale;
    QTextDocument doc;
    doc.setDefaultFont(Pages::font(QStringLiteral("Arial"), 10, false));
    QTextCursor cursor(&doc);
    QTextCharFormat plain;
    plain.setFont(Pages::font(QStringLiteral("Arial"), 10, false));
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat title = plain;
    title.setFont(Pages::font(QStringLiteral("Arial"), 16, true));

    cursor.insertText(member, title);
    cursor.insertBlock();
    const auto& s = statistics;
    const QString range = s.from.isValid() ? tr("Readings from %1 to %2")
                                                 .arg(locale.toString(s.from, QLocale::LongFormat),
                                                      locale.toString(s.to, QLocale::LongFormat))
                                           : tr("No dated readings");
    cursor.insertText(range + (s.count == 1 ? tr(" (1 reading)") : tr(" (%1 readings)").arg(s.count)), plain);
    cursor.insertBlock();
    if (!chart.isNull()) {
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), chart);
        QTextImageFormat image;
        image.setName(QStringLiteral("chart.png"));
        image.setWidth(Pages::columnWidth);
        image.setHeight(Pages::columnWidth * chart.height() / qMax(1, chart.width()));
        cursor.insertImage(image);
        cursor.insertBlock();
    }

    auto number = [&](double v) { return locale.toString(v, 'f', 1) + tr(" lb"); };
    const QList<QStringList> stats = {
        {tr("First"), number(s.first)},   {tr("Last"), number(s.last)},
        {tr("Lowest"), number(s.lowest)}, {tr("Highest"), number(s.highest)},
        {tr("Change"), number(s.change)}, {tr("Weekly rate"), weeklyRate},
        {tr("Projection"), projection},
    };
    QTextTableFormat statsFormat;
    statsFormat.setBorder(0);
    statsFormat.setCellPadding(2);
    QTextTable* statsTable = cursor.insertTable(int(stats.size()), 2, statsFormat);
    for (int r = 0; r < stats.size(); ++r) {
        addRow(statsTable, r, {stats[r][0]}, bold);
        QTextCursor value = statsTable->cellAt(r, 1).firstCursorPosition();
        value.insertText(stats[r][1], plain);
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();

    QTextTableFormat logFormat;
    logFormat.setBorder(0.5);
    logFormat.setCellPadding(2);
    logFormat.setCellSpacing(0);
    logFormat.setHeaderRowCount(1);
    logFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    logFormat.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 16),
                                         QTextLength(QTextLength::PercentageLength, 14),
                                         QTextLength(QTextLength::PercentageLength, 70)});
    QTextTable* log = cursor.insertTable(int(rows.size()) + 1, 3, logFormat);
    addRow(log, 0, {tr("Date"), tr("Weight (lbs)"), tr("Comment")}, bold);
    for (int r = 0; r < rows.size(); ++r)
        addRow(log, r + 1,
               {rows[r].cell(LogRow::Date).toString(), rows[r].cell(LogRow::Weight).toString(),
                rows[r].cell(LogRow::Comment).toString()},
               plain);
    return Pages::draw(device, doc, stamp);
}
