#include "log/ui/report.h"

#include "gui/pages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextTable>
#include <cmath>

namespace {

void addRow(QTextTable* table, int row, const QStringList& cells, const QTextCharFormat& format)
{
    for (int c = 0; c < cells.size(); ++c) {
        QTextCursor cursor = table->cellAt(row, c).firstCursorPosition();
        cursor.insertText(cells[c], format);
    }
}

} // namespace

bool Report::draw(QPagedPaintDevice* device, const QString& stamp,
                  const std::function<bool(qsizetype, qsizetype)>& progress) const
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

    auto number = [&](double v) { return Units::showTenths(v, unit, locale); };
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

    Pages::Writer pages(device, stamp);
    if (!pages.isActive())
        return false;
    pages.drawDocument(doc);
    return drawRows(pages, progress) && pages.finish();
}

bool Report::drawRows(Pages::Writer& pages, const std::function<bool(qsizetype, qsizetype)>& progress) const
{
    // Every row of the log, drawn straight onto the pages: a table of a
    // hundred thousand rows would take the text layout minutes.
    QPainter& p = pages.painter();
    const QFont plain = Pages::font(QStringLiteral("Arial"), 10, false);
    const QFont bold = Pages::font(QStringLiteral("Arial"), 10, true);
    const QFontMetricsF metrics(plain, p.device());
    const double line = std::ceil(metrics.height()) + 4;
    const double widths[3] = {Pages::columnWidth * 0.16, Pages::columnWidth * 0.14, Pages::columnWidth * 0.70};
    const QString headings[3] = {tr("Date"), Units::Texts::weightCaption(unit), tr("Comment")};
    constexpr int maxCommentLines = 6;
    const auto rowHeight = [&](const LogRow& row) {
        const QStringView comment = row.cell(LogRow::Comment);
        if (metrics.horizontalAdvance(comment.toString()) <= widths[2] - 4)
            return line;
        const QRectF box = metrics.boundingRect(QRectF(0, 0, widths[2] - 4, 1e6), Qt::TextWordWrap,
                                                comment.left(2000).toString());
        return std::min(std::ceil(box.height()) + 4, line * maxCommentLines);
    };
    const auto drawRow = [&](double y, double height, const QString (&cells)[3]) {
        double x = Pages::left;
        for (int c = 0; c < 3; ++c) {
            const QRectF cell(x, y, widths[c], height);
            p.drawRect(cell);
            const Qt::Alignment align = c == 2 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop;
            p.drawText(cell.adjusted(2, 2, -2, -2), int(align) | (c == 2 ? Qt::TextWordWrap : 0), cells[c]);
            x += widths[c];
        }
    };
    const double bottom = Pages::top + Pages::blockHeight;
    double y = bottom; // a new page comes first
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (progress && i % 500 == 0 && !progress(i, rows.size()))
            return false;
        const LogRow& row = rows[i];
        const double height = rowHeight(row);
        if (y + height > bottom) {
            pages.newPage();
            p.setPen(QPen(Qt::black, 0.5));
            p.setBrush(Qt::NoBrush);
            p.setFont(bold);
            drawRow(Pages::top, line, headings);
            p.setFont(plain);
            y = Pages::top + line;
        }
        const QString cells[3] = {row.cell(LogRow::Date).toString(), Units::showWeightCell(row.cell(LogRow::Weight), unit, QLocale()),
                                  row.cell(LogRow::Comment).left(2000).toString()};
        drawRow(y, height, cells);
        y += height;
    }
    if (progress)
        progress(rows.size(), rows.size());
    return true;
}
