/*
 * Draws a member's report onto a paged device in two stages. draw first builds the heading, the
 * member's facts, the chart and the statistics as a QTextDocument and hands it to Pages::Writer.
 * TableWriter then starts at the y that drawDocument returns and paints the monthly summary, the
 * listed readings and, for the whole log, the rows without a readable weight directly with the
 * painter. TableWriter keeps the current y, breaks pages itself and draws the headings again at
 * the top of each new page. The progress callback is asked every 500 listed rows and can cancel
 * drawing; pages.finish gives the final result.
 */
#include "log/ui/report.h"

#include "gui/pages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {

constexpr double padding = 1; // above and below a cell's text
constexpr double across = 3;  // beside it
// More of one cell than a page can show is never laid out.
constexpr qsizetype longestCell = 8000;

// The desktop's locale, grouping thousands even where it is told not to
// (the C locale): "10,000 readings".
QLocale groupingLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

// A translated "%n ..." text with its number grouped.
QString grouped(QString text, qsizetype n)
{
    // tr with %n writes the number without separators, for example "10000 readings". Only the
    // first place where those digits occur is replaced by the grouped form. If the translation
    // lacks the digits, the text is returned unchanged.
    const QString plain = QString::number(n);
    const qsizetype at = text.indexOf(plain);
    if (at >= 0)
        text.replace(at, plain.size(), groupingLocale().toString(n));
    return text;
}

// Rows of cells drawn straight onto the pages, each cell wrapped within its
// column (a word longer than the column is broken anywhere) and each row as
// tall as its tallest cell. The headings start every page the table is on.
// A cell taller than a page is cut after its last whole line that fits,
// which ends in "…".
class TableWriter {
public:
    // The metrics use the paint device's resolution, so measured widths match what the painter
    // draws. m_line is one line's spacing in those units.
    TableWriter(Pages::Writer& pages, double y, const QFont& font, const QFont& bold)
        : m_pages(pages)
        , m_p(pages.painter())
        , m_font(font)
        , m_bold(bold)
        , m_metrics(font, m_p.device())
        , m_line(m_metrics.lineSpacing())
        , m_y(y)
    {
    }
    double y() const { return m_y; }

    // A new table: its columns (fractions of the column width, adding up to
    // 1), which of them hold numbers (right-aligned) and the headings.
    void start(const QList<double>& fractions, const QList<bool>& numbers, const QStringList& headings)
    {
        m_widths.clear();
        for (double f : fractions)
            m_widths << Pages::columnWidth * f;
        m_numbers = numbers;
        m_headings = headings;
        // This is the most lines one cell may have. It is the block height less room for two
        // one-line padded rows, divided by the line spacing, and never below 1. Such a cell plus
        // the headings row thus fits on a fresh page.
        m_maxLines = std::max(1, int((Pages::blockHeight - 2 * (m_line + 2 * padding)) / m_line));
        // A cleared m_headed makes the new table's first row draw the headings.
        m_headed = false;
    }

    // A bold line of its own before a table, on the page the table starts on.
    void title(const QString& text)
    {
        // Half a line of space goes above the title. If the title, the headings and one row (three
        // padded lines) would not fit, the title moves to a new page, so it never ends a page
        // alone.
        m_y += m_line / 2;
        if (m_y + 3 * (m_line + 2 * padding) > bottom())
            newPage();
        m_p.setFont(m_bold);
        m_p.setPen(Qt::black);
        m_p.drawText(QRectF(Pages::left, m_y, Pages::columnWidth, m_line), Qt::AlignLeft | Qt::AlignTop, text);
        m_y += m_line + padding;
    }

    void row(const QStringList& cells)
    {
        QList<QStringList> lines;
        int most = 1;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // Each cell is wrapped to its column width less the side margins. cells must have no
            // more entries than the fractions given to start. most starts at 1, so a row of empty
            // cells is still one line high.
            lines << wrap(cells[c], m_widths[c] - 2 * across);
            most = std::max(most, int(lines.last().size()));
        }
        const double height = most * m_line + 2 * padding;
        // Headings are drawn before a table's first row and again whenever a row does not fit. A
        // new page is started only when the headings plus the row would not fit. A table starting
        // with enough room therefore puts its headings on the current page. A row that overflows
        // always triggers the inner condition too.
        if (!m_headed || m_y + height > bottom()) {
            if (m_y + height + m_line + 2 * padding > bottom())
                newPage();
            drawHeadings();
        }
        drawCells(lines, height, m_font);
        m_y += height;
    }

private:
    // This is the lowest y on a page that content may reach.
    static double bottom() { return Pages::top + Pages::blockHeight; }
    void newPage()
    {
        m_pages.newPage();
        // A new page starts at the top; drawing the headings is left to row.
        m_y = Pages::top;
    }
    void drawHeadings()
    {
        QList<QStringList> lines;
        for (const QString& h : std::as_const(m_headings))
            lines << QStringList{h};
        // Headings are one bold line each and are never wrapped.
        drawCells(lines, m_line + 2 * padding, m_bold);
        m_y += m_line + 2 * padding;
        m_headed = true;
    }
    void drawCells(const QList<QStringList>& lines, double height, const QFont& font)
    {
        m_p.setFont(font);
        m_p.setPen(QPen(Qt::black, 0.5));
        m_p.setBrush(Qt::NoBrush);
        double x = Pages::left;
        for (qsizetype c = 0; c < lines.size(); ++c) {
            m_p.drawRect(QRectF(x, m_y, m_widths[c], height));
            // value() gives false past the end of m_numbers, so a column without a flag is
            // left-aligned.
            const Qt::Alignment align = (m_numbers.value(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
            double y = m_y + padding;
            for (const QString& text : lines[c]) {
                m_p.drawText(QRectF(x + across, y, m_widths[c] - 2 * across, m_line), int(align), text);
                y += m_line;
            }
            x += m_widths[c];
        }
    }
    // The lines of a cell's text in `width`.
    QStringList wrap(const QString& text, double width) const
    {
        // A text under 200 characters that fits on one line is returned whole, without building a
        // layout.
        if (text.size() < 200 && m_metrics.horizontalAdvance(text) <= width)
            return {text};
        // Only the first longestCell characters are laid out, and a longer text counts as cut from
        // the start.
        const QString shown = text.left(longestCell);
        QTextLayout layout(shown, m_font, m_p.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        bool cut = shown.size() < text.size();
        layout.beginLayout();
        // The loop stops when a line beyond m_maxLines is created. Such a line exists only when
        // text remains, so cut becomes true exactly when text is lost. For example, with a limit
        // of 3 and text needing 5 lines, the fourth line sets cut.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (lines.size() == m_maxLines) {
                cut = true;
                break;
            }
            // A line's text comes from its start and length in the layout. Trimming removes the
            // space left at a word break.
            lines << shown.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        // A cut cell gets "…" on its last line. elidedText shortens that line again if the added
        // ellipsis pushes it past the width.
        if (cut && !lines.isEmpty())
            lines.last() = m_metrics.elidedText(lines.last() + u'\u2026', Qt::ElideRight, width);
        return lines;
    }

    Pages::Writer& m_pages;
    QPainter& m_p;
    QFont m_font, m_bold;
    QFontMetricsF m_metrics;
    double m_line;
    double m_y;
    QList<double> m_widths;
    QList<bool> m_numbers;
    QStringList m_headings;
    int m_maxLines = 1;
    bool m_headed = false;
};

} // namespace

QString Report::title() const
{
    return tr("Weight report for %1: %2").arg(member, range);
}

bool Report::draw(QPagedPaintDevice* device, const QString& stamp,
                  const std::function<bool(qsizetype, qsizetype)>& progress) const
{
    // The default locale; every date and weight below is formatted with it.
    const QLocale locale;
    const auto longDate = [&](QDate date) { return locale.toString(date, QLocale::LongFormat); };
    const auto weight = [&](double pounds) { return Units::showTenths(pounds, unit, locale); };
    // A plus sign is added only when the change rounds to more than zero. A change that rounds to
    // zero or below gets no plus.
    const auto signedWeight = [&](double pounds) {
        return (Units::roundToTenth(pounds) > 0 ? QStringLiteral("+") : QString()) + weight(pounds);
    };
    // A reading without a valid date shows only its weight.
    const auto weightOn = [&](double pounds, QDate date) {
        return date.isValid() ? tr("%1 on %2").arg(weight(pounds), longDate(date)) : weight(pounds);
    };

    // covered holds the readings inside the selected range. anyCounts is true when at least one of
    // them is not doubtful; only then are figures such as first, last and BMI given.
    const QList<ChartMath::Reading> covered = ReportContent::pick(readings, selection.range);
    const ChartMath::Statistics s = ChartMath::statistics(covered);
    const bool anyCounts = s.count > s.doubtful;

    // The summary: a short document laid out by the text engine.
    QTextDocument doc;
    doc.setDefaultFont(Pages::font(QStringLiteral("Arial"), 10, false));
    QTextCursor cursor(&doc);
    QTextCharFormat plain;
    plain.setFont(Pages::font(QStringLiteral("Arial"), 10, false));
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat heading = plain;
    heading.setFont(Pages::font(QStringLiteral("Arial"), 16, true));

    cursor.insertText(tr("Weight report for %1").arg(member), heading);
    cursor.insertBlock();
    cursor.insertText(tr("Made on %1").arg(longDate(made)), plain);
    cursor.insertBlock();
    // Without a valid first date, the range line says there are no dated readings instead of
    // giving dates.
    cursor.insertText(s.from.isValid() ? tr("Range: %1, from %2 to %3").arg(range, longDate(s.from), longDate(s.to))
                                       : tr("Range: %1, no dated readings").arg(range),
                      plain);
    cursor.insertBlock();

    QTextTableFormat facts;
    facts.setBorder(0);
    facts.setCellPadding(1);
    // Each list of facts becomes a borderless two-column table, with the label in bold and the
    // value plain. An empty list inserts nothing.
    const auto table = [&](const QList<std::pair<QString, QString>>& lines) {
        if (lines.isEmpty())
            return;
        QTextTable* t = cursor.insertTable(int(lines.size()), 2, facts);
        for (int r = 0; r < lines.size(); ++r) {
            t->cellAt(r, 0).firstCursorPosition().insertText(lines[r].first, bold);
            t->cellAt(r, 1).firstCursorPosition().insertText(lines[r].second, plain);
        }
        // insertTable leaves the cursor in the table's first cell. Moving to the end puts the next
        // text after the table.
        cursor.movePosition(QTextCursor::End);
    };

    // The member, in the member's units.
    QList<std::pair<QString, QString>> about;
    if (person.months > 0) {
        const ReportContent::Age age = ReportContent::age(person.months);
        // The years are always shown. Months are added only for a youth with a remainder above
        // zero, giving, for example, "14 years, 3 months".
        QString years = grouped(tr("%n years", nullptr, age.years), age.years);
        if (person.youth && age.months > 0)
            years = tr("%1, %2").arg(years, tr("%n months", nullptr, age.months));
        about.append({tr("Age"), years});
    }
    if (!person.sex.trimmed().isEmpty()) {
        const QString sex = person.sex.trimmed();
        // "M" or "F" in either case is translated as male or female; any other value is shown as
        // typed.
        about.append({tr("Sex"), sex.compare(u"M", Qt::CaseInsensitive) == 0   ? tr("male")
                                 : sex.compare(u"F", Qt::CaseInsensitive) == 0 ? tr("female")
                                                                                : sex});
    }
    if (person.heightInches > 0) {
        QString shown;
        if (height == Units::Height::Centimetres) {
            shown = tr("%1 cm").arg(Units::showCentimetres(person.heightInches, locale));
        } else {
            // The height is rounded to a tenth before it is split, so 71.96 in becomes 72.0 and
            // shows as 6 ft 0 in rather than 5 ft 12 in. The tiny epsilon keeps floor from landing
            // just under a whole number of feet. Inches show a decimal only when not whole, as in
            // 5 ft 7.5 in.
            const double inches = Units::roundToTenth(person.heightInches);
            const double feet = std::floor(inches / 12 + 1e-9);
            const double rest = Units::roundToTenth(inches - feet * 12);
            shown = tr("%1 ft %2 in").arg(locale.toString(qint64(feet)),
                                          locale.toString(rest, 'f', rest == std::trunc(rest) ? 0 : 1));
        }
        about.append({tr("Height"), shown});
    }
    // A goal of 0 means none, and the ideal weight appears only when it is known.
    about.append({tr("Goal"), person.goal > 0 ? Units::showWeight(person.goal, unit, locale, true) : tr("none")});
    about.append({tr("Ideal weight"), person.ideal ? Units::showWeight(*person.ideal, unit, locale, true)
                                                   : tr("not known")});
    // For a youth the BMI line is always the explanation. For anyone else, the value from the last
    // reading and the height is shown when anyCounts holds and bmi gives one; otherwise it reads
    // "not known".
    if (person.youth) {
        about.append({tr("BMI"), tr("For a child or teenager the BMI is read against percentiles for age and sex, "
                                    "which the program's tables do not give; the ideal weight above comes from "
                                    "the youth table.")});
    } else if (const auto bmi = anyCounts ? ReportContent::bmi(s.last, person.heightInches) : std::nullopt) {
        about.append({tr("BMI"), tr("%1 (from the last reading, %2, and the height)")
                                     .arg(locale.toString(*bmi, 'f', 1), weightOn(s.last, s.lastDate))});
    } else {
        about.append({tr("BMI"), tr("not known (it needs the height and a reading)")});
    }
    table(about);
    cursor.insertBlock();

    if (!chart.isNull()) {
        // The chart is added as a document resource under a fixed name and then inserted as an
        // image that refers to that name.
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), chart);
        QTextImageFormat image;
        image.setName(QStringLiteral("chart.png"));
        image.setWidth(Pages::columnWidth);
        // The image is scaled to the column width and keeps its aspect ratio, so a 1200 by 600
        // chart becomes half a column width tall. qMax guards against a zero width.
        image.setHeight(Pages::columnWidth * chart.height() / qMax(1, chart.width()));
        cursor.insertImage(image);
        cursor.insertBlock();
    }

    // The count is grouped; a doubtful count is appended only when there are doubtful readings.
    QString counted = grouped(tr("%n readings", nullptr, s.count), s.count);
    if (s.doubtful > 0)
        counted = tr("%1; %2").arg(counted, grouped(tr("%n doubtful, left out of the figures", nullptr, s.doubtful),
                                                    s.doubtful));
    QList<std::pair<QString, QString>> stats = {{tr("Readings"), counted}};
    // First, last, lowest, highest and change appear only when some reading is not doubtful.
    if (anyCounts) {
        stats.append({{tr("First"), weightOn(s.first, s.firstDate)},
                      {tr("Last"), weightOn(s.last, s.lastDate)},
                      {tr("Lowest"), weightOn(s.lowest, s.lowestDate)},
                      {tr("Highest"), weightOn(s.highest, s.highestDate)},
                      {tr("Change"), signedWeight(s.change)}});
    }
    // The weekly rate is always listed as the caller gave it; the projection is listed only when
    // it is not empty.
    stats.append({tr("Weekly rate"), weeklyRate});
    if (!projection.isEmpty())
        stats.append({tr("Projection"), projection});
    table(stats);

    // The device's title is set before the Writer is made.
    Pages::setTitle(device, title());
    Pages::Writer pages(device, stamp);
    // If the Writer cannot start painting, draw returns false and draws nothing.
    if (!pages.isActive())
        return false;
    // The tables start where the drawn summary document ends, in 9-point Arial.
    TableWriter tables(pages, pages.drawDocument(doc), Pages::font(QStringLiteral("Arial"), 9, false),
                       Pages::font(QStringLiteral("Arial"), 9, true));

    // The months of the range.
    const QList<ReportContent::Month> months = ReportContent::monthly(covered);
    if (!months.isEmpty()) {
        tables.title(tr("Monthly summary"));
        // There are six columns whose fractions add up to 1; every column except the month is
        // right-aligned.
        tables.start({0.22, 0.18, 0.15, 0.15, 0.15, 0.15}, {false, true, true, true, true, true},
                     {tr("Month"), tr("Readings"), tr("Mean"), tr("Lowest"), tr("Highest"), tr("Change")});
        for (const ReportContent::Month& m : months) {
            // Figures stay blank for a month whose readings are all doubtful. The change appears
            // only when the month has one.
            const bool figures = m.count > m.doubtful;
            QString count = groupingLocale().toString(m.count);
            if (m.doubtful > 0)
                count = tr("%1 (%2 doubtful)").arg(count, groupingLocale().toString(m.doubtful));
            // The standalone month name is used with the year as plain digits, so the year is not
            // grouped.
            tables.row({QStringLiteral("%1 %2").arg(locale.standaloneMonthName(m.month), QString::number(m.year)),
                        count, figures ? weight(m.mean) : QString(), figures ? weight(m.lowest) : QString(),
                        figures ? weight(m.highest) : QString(), m.change ? signedWeight(*m.change) : QString()});
        }
    }

    // The readings listed, by date; in the whole log also the rows without
    // a weight that could be read.
    QList<int> unread;
    // Marks each log row that some reading came from, ignoring row numbers outside the log. The
    // unmarked rows are the unread ones, and they are collected only for the whole log.
    if (wholeLog) {
        QList<bool> read(rows.size(), false);
        for (const ChartMath::Reading& r : readings)
            if (r.row >= 0 && r.row < rows.size())
                read[r.row] = true;
        for (int i = 0; i < rows.size(); ++i)
            if (!read[i])
                unread << i;
    }
    // total counts every row to be listed. progress(0, total) is asked before any reading row is
    // drawn, and a false answer stops there.
    const qsizetype total = selection.listed.size() + unread.size();
    if (progress && !progress(0, total))
        return false;
    const QList<double> fractions = {0.30, 0.18, 0.52};
    const QList<bool> numbers = {false, true, false};
    // The weight heading names the unit; stones are labelled as "st lb".
    const QStringList headings = {
        tr("Date"),
        tr("Weight (%1)").arg(unit == Units::Weight::Stones ? tr("st lb") : Units::Texts::weightUnit(unit)),
        tr("Comment")};
    qsizetype done = 0;
    // Every listed row is counted, but progress is asked only at each 500th row, for example at
    // 500 and 1000. Without a callback, drawing always goes on; a false answer makes draw return
    // false.
    const auto tick = [&] {
        ++done;
        return !progress || done % 500 != 0 || progress(done, total);
    };
    if (!selection.listed.isEmpty()) {
        tables.title(selection.shortened
                         ? tr("Readings of the last twelve months; the monthly summary covers the earlier ones")
                         : tr("Readings"));
        tables.start(fractions, numbers, headings);
        for (int i : selection.listed) {
            // Each listed index points into readings, and each reading's row points back into the
            // log.
            const ChartMath::Reading& r = readings[i];
            const LogRow& row = rows[r.row];
            // The weight shown is the log's own cell converted to the unit, not the reading's
            // value.
            QString shown = Units::showWeightCell(row.cell(LogRow::Weight), unit, locale);
            if (r.doubtful)
                shown = tr("%1 (doubtful)").arg(shown);
            // A dated reading shows its long date; an undated one shows the date cell as typed.
            // The comment is passed with up to longestCell + 1 characters, so wrap can tell a cut
            // text from one that exactly fills longestCell.
            tables.row({r.dated ? longDate(ChartMath::dateOfDay(r.day)) : row.cell(LogRow::Date), shown,
                        row.cellStart(LogRow::Comment, longestCell + 1)});
            if (!tick())
                return false;
        }
    }
    if (!unread.isEmpty()) {
        tables.title(tr("Rows without a weight that could be read"));
        tables.start(fractions, numbers, headings);
        for (int i : std::as_const(unread)) {
            const LogRow& row = rows[i];
            // Unread rows show their raw cells, each limited the same way.
            tables.row({row.cellStart(LogRow::Date, longestCell + 1), row.cellStart(LogRow::Weight, longestCell + 1),
                        row.cellStart(LogRow::Comment, longestCell + 1)});
            if (!tick())
                return false;
        }
    }
    // A last report at the total; its answer is not checked, as every row has been drawn.
    if (progress)
        progress(total, total);
    // The result of finishing the pages is the result of draw.
    return pages.finish();
}
