#include "log/trackerformats.h"

#include "log/csvrecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <zip.h>

#include "core/sharedlibrary.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <memory>

namespace TrackerFormats {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TrackerFormats", text);
}

QString unreadableDate()
{
    return tr("the date or time cannot be read");
}
QString unreadableWeight()
{
    return tr("the weight cannot be read");
}
QString brokenHere()
{
    return tr("the file is damaged or cut off here; nothing after it is read");
}

// One record of a delimited text: its fields with quotes resolved, the line it
// starts on and its text as written. A blank line is a record without fields,
// since Fitbit ends its sections with one.
struct Row {
    int line = 0;
    QStringList fields;
    QString text;

    QString cell(qsizetype column) const
    {
        return column >= 0 && column < fields.size() ? fields[column].trimmed() : QString();
    }
    // The fields that hold something.
    qsizetype filled() const
    {
        return std::count_if(fields.cbegin(), fields.cend(), [](const QString& f) { return !f.trimmed().isEmpty(); });
    }
};

QList<Row> rowsOf(const QString& text)
{
    QList<Row> rows;
    for (Csv::Record& r : Csv::parse(text, Csv::separatorOf(QStringView(text).left(4096)), true)) {
        Row row{r.line, std::move(r.fields), std::move(r.text)};
        if (row.filled() == 0)
            row.fields.clear();
        rows << row;
    }
    return rows;
}

QString normalName(const QString& name)
{
    return name.simplified().toLower();
}

qsizetype columnNamed(const QStringList& header, QStringView name)
{
    for (qsizetype i = 0; i < header.size(); ++i)
        if (normalName(header[i]) == name)
            return i;
    return -1;
}

// The unit in a column's name: "Weight(kg)", "Weight (lbs)".
std::optional<Unit> unitInName(const QString& name)
{
    static const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
    const auto m = inBrackets.match(name);
    return m.hasMatch() ? unitNamed(m.captured(1)) : std::nullopt;
}

// A weight cell: a number with a decimal point or comma, maybe followed by
// its unit ("81.4 kg", "179.5 lbs"). Nothing when it is anything else.
struct WeightCell {
    QString number;
    std::optional<Unit> unit;
};
std::optional<WeightCell> weightCell(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d+(?:[.,]\\d+)?)\\s*(\\p{L}+\\.?)?$"));
    const auto m = shape.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    WeightCell cell{m.captured(1), std::nullopt};
    if (m.hasCaptured(2) && !m.captured(2).isEmpty()) {
        cell.unit = unitNamed(m.captured(2));
        if (!cell.unit)
            return std::nullopt;
    }
    return cell;
}

// Garmin and Renpho mark a missing value with dashes.
bool blankWeight(const QString& text)
{
    static const QRegularExpression dashes(QStringLiteral("^[-\u2013\u2014]*$"));
    return dashes.match(text.trimmed()).hasMatch();
}

// A moment as a file gives it: a day, maybe a time of day, and maybe its
// zone as "Z" or "+01:00".
struct Moment {
    QDate day;
    std::optional<QTime> time;
    QString zone;

    QString iso() const
    {
        if (!time)
            return day.toString(Qt::ISODate);
        return day.toString(Qt::ISODate) + u'T' + time->toString(QStringLiteral("HH:mm:ss")) + zone;
    }
};

// "+0100", "+01:00", "+1", "-05:30" as seconds ahead of UTC.
std::optional<int> offsetSeconds(QStringView text)
{
    static const QRegularExpression shape(QStringLiteral("^([+-])(\\d{1,2})(?::?(\\d{2}))?$"));
    const auto m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int hours = m.captured(2).toInt(), minutes = m.captured(3).toInt();
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    return (m.captured(1) == u"-" ? -1 : 1) * (hours * 3600 + minutes * 60);
}

QString offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

const QString& timePattern()
{
    // Hours, minutes, seconds with any fraction (dropped), AM or PM.
    static const QString p =
        QStringLiteral("(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,]\\d+)?)?\\s*([AaPp]\\.?[Mm]\\.?)?");
    return p;
}

const QString& zonePattern()
{
    static const QString p = QStringLiteral("\\s*(Z|UTC|GMT)?\\s*([+-]\\d{1,2}(?::?\\d{2})?)?");
    return p;
}

std::optional<QTime> timeOf(const QString& hours, const QString& minutes, const QString& seconds,
                            const QString& meridiem)
{
    int h = hours.toInt();
    if (!meridiem.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        const bool pm = meridiem.front().toLower() == u'p';
        h = (h % 12) + (pm ? 12 : 0);
    }
    const QTime t(h, minutes.toInt(), seconds.toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

std::optional<QString> zoneOf(const QString& name, const QString& offset)
{
    if (!offset.isEmpty()) {
        const auto seconds = offsetSeconds(offset);
        return seconds ? std::optional<QString>(offsetText(*seconds)) : std::nullopt;
    }
    return name.isEmpty() ? QString() : QStringLiteral("Z");
}

// Whether numeric dates like 03/04/2026 are day first in a file: a first
// number above 12 anywhere says so, a second one above 12 says not; without
// either, "/" is read month first (as the American apps write it) and "." or
// "-" day first.
bool dayFirstIn(const QStringList& texts)
{
    static const QRegularExpression numeric(QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2\\d{4}"));
    bool dayFirst = false, monthFirst = false;
    QString separator;
    for (const QString& t : texts) {
        const auto m = numeric.match(t);
        if (!m.hasMatch())
            continue;
        dayFirst = dayFirst || m.captured(1).toInt() > 12;
        monthFirst = monthFirst || m.captured(3).toInt() > 12;
        if (separator.isEmpty())
            separator = m.captured(2);
    }
    if (dayFirst != monthFirst)
        return dayFirst;
    return separator != u"/";
}

// A stamp as the CSV exports write it: "2026-03-01", "2026-03-01 08:30:00.000",
// "2026-03-01T07:30:00Z", "2019-06-07 08:43:12 +0200", "03/01/2026, 8:30 AM".
std::optional<Moment> momentOf(const QString& text, bool dayFirst)
{
    static const QRegularExpression isoShape(QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})(?:(?:T|,?\\s+)") +
                                             timePattern() + QStringLiteral(")?") + zonePattern() + u'$');
    static const QRegularExpression numericShape(QStringLiteral("^(\\d{1,2})([-/.])(\\d{1,2})\\2(\\d{4})(?:(?:T|,?\\s+)") +
                                                 timePattern() + QStringLiteral(")?") + zonePattern() + u'$');
    const QString t = text.trimmed();
    Moment moment;
    QRegularExpressionMatch m = isoShape.match(t);
    if (m.hasMatch()) {
        moment.day = QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    } else if (m = numericShape.match(t); m.hasMatch()) {
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt(), year = m.captured(4).toInt();
        moment.day = dayFirst ? QDate(year, b, a) : QDate(year, a, b);
    } else {
        return std::nullopt;
    }
    if (!moment.day.isValid())
        return std::nullopt;
    if (m.hasCaptured(5) && !m.captured(5).isEmpty()) {
        moment.time = timeOf(m.captured(5), m.captured(6), m.captured(7), m.captured(8));
        if (!moment.time)
            return std::nullopt;
        const auto zone = zoneOf(m.captured(9), m.captured(10));
        if (!zone)
            return std::nullopt;
        moment.zone = *zone;
    } else if (!m.captured(9).isEmpty() || !m.captured(10).isEmpty()) {
        return std::nullopt;
    }
    return moment;
}

// Month names as Garmin Connect writes its date lines, in the languages it
// is most used in; the short forms without their dot.
int monthNamed(const QString& word)
{
    static const QHash<QString, int> months = [] {
        QHash<QString, int> names;
        for (QLocale::Language language : {QLocale::English, QLocale::German, QLocale::French, QLocale::Spanish,
                                           QLocale::Italian, QLocale::Dutch, QLocale::Portuguese}) {
            const QLocale locale(language);
            for (int m = 1; m <= 12; ++m)
                for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
                    names.insert(locale.monthName(m, f).toLower().remove(u'.'), m);
                    names.insert(locale.standaloneMonthName(m, f).toLower().remove(u'.'), m);
                }
        }
        names.insert(QStringLiteral("sept"), 9);
        return names;
    }();
    return months.value(word.toLower().remove(u'.'), 0);
}

// A day written with its month's name: "Jul 18, 2026", "21 Sep 2023", "18. Juli 2026".
std::optional<QDate> namedDay(const QString& text)
{
    static const QRegularExpression monthFirst(QStringLiteral("^(\\p{L}+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})$"));
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})\\.?\\s+(\\p{L}+)\\.?,?\\s+(\\d{4})$"));
    const QString t = text.simplified();
    int year = 0, month = 0, day = 0;
    if (const auto m = monthFirst.match(t); m.hasMatch()) {
        month = monthNamed(m.captured(1));
        day = m.captured(2).toInt();
        year = m.captured(3).toInt();
    } else if (const auto d = dayFirst.match(t); d.hasMatch()) {
        day = d.captured(1).toInt();
        month = monthNamed(d.captured(2));
        year = d.captured(3).toInt();
    }
    const QDate date(year, month, day);
    if (month && date.isValid())
        return date;
    // Some Garmin languages write the day as numbers.
    if (const auto moment = momentOf(t, true); moment && !moment->time)
        return moment->day;
    return std::nullopt;
}

// Takes one row's reading, or lists it as skipped. A blank weight is a day
// without one and is passed over.
void take(File& file, const Row& row, const std::optional<Moment>& when, const QString& weightText,
          const QString& comment = {})
{
    if (blankWeight(weightText))
        return;
    if (!when) {
        file.skipped << Skipped{row.line, row.text, unreadableDate()};
        return;
    }
    const auto weight = weightCell(weightText);
    if (!weight) {
        file.skipped << Skipped{row.line, row.text, unreadableWeight()};
        return;
    }
    file.readings << Reading{row.line, when->iso(), weight->number, weight->unit, comment};
}

QStringList cellsOf(const QList<Row>& rows, qsizetype from, qsizetype column)
{
    QStringList cells;
    for (qsizetype i = from; i < rows.size(); ++i)
        cells << rows[i].cell(column);
    return cells;
}

// The first row that holds something.
qsizetype firstFilled(const QList<Row>& rows, qsizetype from = 0)
{
    while (from < rows.size() && rows[from].fields.isEmpty())
        ++from;
    return from;
}

// Samsung Health: a line naming the data type, then the header. Its start
// times are UTC and time_offset tells the phone's offset then, so each
// reading becomes the local moment with its offset.
std::optional<File> samsung(const QList<Row>& rows)
{
    const qsizetype meta = firstFilled(rows);
    if (meta >= rows.size() || !rows[meta].cell(0).startsWith(QStringLiteral("com.samsung.")) ||
        !rows[meta].cell(0).contains(QStringLiteral(".weight")))
        return std::nullopt;
    const qsizetype head = firstFilled(rows, meta + 1);
    if (head >= rows.size())
        return std::nullopt;
    // Some versions name the columns with the type before them.
    QStringList header;
    for (const QString& name : rows[head].fields)
        header << (name.trimmed().startsWith(QStringLiteral("com.samsung."))
                       ? name.trimmed().section(u'.', -1)
                       : name);
    const qsizetype start = columnNamed(header, u"start_time"), weight = columnNamed(header, u"weight");
    const qsizetype offset = columnNamed(header, u"time_offset"), comment = columnNamed(header, u"comment");
    if (start < 0 || weight < 0)
        return std::nullopt;
    File file{QStringLiteral("Samsung Health"), Unit::Kilograms, {}, {}};
    for (qsizetype i = head + 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.fields.isEmpty())
            continue;
        std::optional<Moment> when = momentOf(row.cell(start), false);
        if (when && (!when->time || !when->zone.isEmpty()))
            when.reset(); // always a UTC time of day without a zone
        if (when) {
            static const QRegularExpression offsetShape(QStringLiteral("^(?:UTC|GMT)?\\s*([+-]\\d{1,2}:?\\d{2})$"));
            const QString offsetCell = row.cell(offset);
            const auto m = offsetShape.match(offsetCell);
            const auto seconds = m.hasMatch() ? offsetSeconds(m.captured(1)) : std::nullopt;
            if (seconds) {
                const QDateTime local = QDateTime(when->day, *when->time, Qt::UTC).addSecs(*seconds);
                *when = Moment{local.date(), local.time(), offsetText(*seconds)};
            } else if (offsetCell.isEmpty()) {
                when->zone = QStringLiteral("Z");
            } else {
                when.reset();
            }
        }
        take(file, row, when, row.cell(weight), row.cell(comment));
    }
    return file;
}

// Google Fit's "Daily activity metrics.csv": one row a day, the day's
// average weight among many other measures, empty on days without one.
std::optional<File> googleFit(const QList<Row>& rows)
{
    const qsizetype head = firstFilled(rows);
    if (head >= rows.size())
        return std::nullopt;
    const qsizetype date = columnNamed(rows[head].fields, u"date");
    const qsizetype weight = columnNamed(rows[head].fields, u"average weight (kg)");
    if (date < 0 || weight < 0)
        return std::nullopt;
    File file{QStringLiteral("Google Fit"), Unit::Kilograms, {}, {}};
    for (qsizetype i = head + 1; i < rows.size(); ++i)
        if (!rows[i].fields.isEmpty())
            take(file, rows[i], momentOf(rows[i].cell(date), false), rows[i].cell(weight));
    return file;
}

// Google Health (Fitbit's data in Google Takeout): UTC stamps and grams.
// Every app that shares the reading with Google's store writes its own row,
// so the same stamp and weight from two sources is one reading.
std::optional<File> googleHealth(const QList<Row>& rows)
{
    const qsizetype head = firstFilled(rows);
    if (head >= rows.size())
        return std::nullopt;
    const qsizetype stamp = columnNamed(rows[head].fields, u"timestamp");
    const qsizetype weight = columnNamed(rows[head].fields, u"weight grams");
    if (stamp < 0 || weight < 0)
        return std::nullopt;
    File file{QStringLiteral("Google Health"), Unit::Grams, {}, {}};
    QSet<QPair<QString, double>> seen;
    for (qsizetype i = head + 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.fields.isEmpty())
            continue;
        const auto when = momentOf(row.cell(stamp), false);
        if (const auto w = weightCell(row.cell(weight)); when && w) {
            // "51" and "51.0" are the same weight.
            const QPair<QString, double> key{when->iso(), QString(w->number).replace(u',', u'.').toDouble()};
            if (seen.contains(key))
                continue;
            seen.insert(key);
        }
        take(file, row, when, row.cell(weight));
    }
    return file;
}

// A line that is only a word or two: one of Fitbit's section titles.
bool sectionTitle(const Row& row)
{
    static const QRegularExpression words(QStringLiteral("^\\p{L}[\\p{L} ]*$"));
    return row.filled() == 1 && words.match(row.cell(0)).hasMatch();
}

// Fitbit's account export: sections (Body, Foods, Activities, Sleep, ...),
// each a title line, a header and rows, a blank line after. Only Body holds
// weights, in the unit the account is set to, which the file does not say
// unless the column names it.
std::optional<File> fitbit(const QList<Row>& rows)
{
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].filled() != 1 || normalName(rows[i].cell(0)) != u"body")
            continue;
        const qsizetype head = firstFilled(rows, i + 1);
        if (head >= rows.size())
            return std::nullopt;
        const QStringList& header = rows[head].fields;
        const qsizetype date = columnNamed(header, u"date");
        qsizetype weight = -1;
        for (qsizetype c = 0; c < header.size(); ++c)
            if (normalName(header[c]).startsWith(u"weight"))
                weight = c;
        if (date != 0 || weight < 0)
            return std::nullopt;
        qsizetype end = head + 1;
        while (end < rows.size() && !rows[end].fields.isEmpty() && !sectionTitle(rows[end]))
            ++end;
        const QList<Row> body = rows.mid(head + 1, end - head - 1);
        const bool dayFirst = dayFirstIn(cellsOf(body, 0, date));
        File file{QStringLiteral("Fitbit"), unitInName(header[weight]), {}, {}};
        for (const Row& row : body)
            take(file, row, momentOf(row.cell(date), dayFirst), row.cell(weight));
        return file;
    }
    return std::nullopt;
}

// Renpho: one row a measurement, its moment in "Time of Measurement" (or a
// date and a time column), the unit in the weight column's name.
std::optional<File> renpho(const QList<Row>& rows)
{
    const qsizetype head = firstFilled(rows);
    if (head >= rows.size())
        return std::nullopt;
    const QStringList& header = rows[head].fields;
    const qsizetype moment = columnNamed(header, u"time of measurement");
    const qsizetype date = columnNamed(header, u"date"), time = columnNamed(header, u"time");
    qsizetype weight = -1;
    static const QRegularExpression weightName(QStringLiteral("^weight\\s*\\(([a-z]+)\\)$"));
    for (qsizetype c = 0; c < header.size() && weight < 0; ++c)
        if (weightName.match(normalName(header[c])).hasMatch() && unitInName(header[c]))
            weight = c;
    if (weight < 0 || (moment < 0 && (date < 0 || time < 0)))
        return std::nullopt;
    const qsizetype comment = columnNamed(header, u"remarks");
    auto stampOf = [&](const Row& row) {
        return moment >= 0 ? row.cell(moment) : row.cell(date) + u' ' + row.cell(time);
    };
    QStringList stamps;
    for (qsizetype i = head + 1; i < rows.size(); ++i)
        stamps << stampOf(rows[i]);
    const bool dayFirst = dayFirstIn(stamps);
    File file{QStringLiteral("Renpho"), unitInName(header[weight]), {}, {}};
    for (qsizetype i = head + 1; i < rows.size(); ++i)
        if (!rows[i].fields.isEmpty())
            take(file, rows[i], momentOf(stampOf(rows[i]), dayFirst), rows[i].cell(weight), rows[i].cell(comment));
    return file;
}

// Garmin Connect's weight export: a line with only the day (" Jul 18, 2026")
// before the rows of that day, each with its time of day and the weight with
// its unit ("80.0 kg", "179.5 lbs").
std::optional<File> garmin(const QList<Row>& rows)
{
    const qsizetype head = firstFilled(rows);
    if (head >= rows.size() || normalName(rows[head].cell(0)) != u"time" ||
        normalName(rows[head].cell(1)) != u"weight")
        return std::nullopt;
    auto dayLine = [](const Row& row) {
        return row.filled() == 1 && !row.cell(0).isEmpty() ? namedDay(row.cell(0)) : std::nullopt;
    };
    bool anyDay = false;
    for (qsizetype i = head + 1; i < rows.size() && !anyDay; ++i)
        anyDay = dayLine(rows[i]).has_value();
    if (!anyDay)
        return std::nullopt;
    static const QRegularExpression timeShape(u'^' + timePattern() + u'$');
    File file{QStringLiteral("Garmin Connect"), std::nullopt, {}, {}};
    std::optional<QDate> day;
    for (qsizetype i = head + 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.fields.isEmpty())
            continue;
        if (const auto d = dayLine(row)) {
            day = d;
            continue;
        }
        if (!day) {
            if (!blankWeight(row.cell(1)))
                file.skipped << Skipped{row.line, row.text, tr("no line with the day comes before this reading")};
            continue;
        }
        std::optional<Moment> when;
        if (const auto m = timeShape.match(row.cell(0)); m.hasMatch())
            if (const auto t = timeOf(m.captured(1), m.captured(2), m.captured(3), m.captured(4)))
                when = Moment{*day, *t, {}};
        take(file, row, when, row.cell(1));
    }
    return file;
}

// Apple's export.xml puts every element on lines of its own, and most of a
// large export is records of other kinds (steps, heart rate, routes). Such
// whole elements go to the XML reader as empty lines: that keeps its line
// numbers and the document well formed, and spares it most of the parsing.
// Whatever does not look like that goes through as it is.
class LineFilter {
public:
    QByteArray pass(QByteArrayView bytes, bool last)
    {
        QByteArray out;
        out.reserve(bytes.size() / 4);
        qsizetype at = 0;
        if (!m_partial.isEmpty()) {
            const qsizetype end = bytes.indexOf('\n');
            if (end < 0 && !last) {
                m_partial += bytes;
                // A line this long is not Apple's layout: let it through.
                if (m_partial.size() > longestLine) {
                    out = std::exchange(m_partial, QByteArray());
                    m_raw = true;
                }
                return out;
            }
            m_partial += bytes.first(end < 0 ? bytes.size() : end + 1);
            line(m_partial, out);
            m_partial.clear();
            at = end < 0 ? bytes.size() : end + 1;
        }
        while (at < bytes.size()) {
            const qsizetype end = bytes.indexOf('\n', at);
            if (end < 0) {
                if (last)
                    line(bytes.sliced(at), out);
                else
                    m_partial = bytes.sliced(at).toByteArray();
                break;
            }
            line(bytes.sliced(at, end + 1 - at), out);
            at = end + 1;
        }
        return out;
    }

private:
    static constexpr qsizetype longestLine = 1 << 20;

    static QByteArrayView trimmed(QByteArrayView text)
    {
        auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!text.isEmpty() && space(text.front()))
            text = text.sliced(1);
        while (!text.isEmpty() && space(text.back()))
            text.chop(1);
        return text;
    }

    // The name of an element whose start tag is the whole line.
    static QByteArrayView tagName(QByteArrayView t)
    {
        if (t.size() < 3 || t.front() != '<' || t.back() != '>' || !std::isalpha(static_cast<unsigned char>(t[1])) ||
            std::count(t.begin(), t.end(), '<') != 1)
            return {};
        qsizetype end = 1;
        while (end < t.size() && t[end] != ' ' && t[end] != '/' && t[end] != '>' && t[end] != '\t')
            ++end;
        return t.sliced(1, end - 1);
    }

    // Elements of the export that never hold a reading here.
    static bool otherKind(QByteArrayView name, QByteArrayView tag)
    {
        if (name == "Record") {
            const qsizetype type = tag.indexOf(" type=\"");
            return type >= 0 && !tag.sliced(type + 7).startsWith("HKQuantityTypeIdentifierBodyMass\"");
        }
        for (const char* other : {"Correlation", "Workout", "ActivitySummary", "ClinicalRecord", "Audiogram",
                                  "VisionPrescription", "ExportDate", "Me"})
            if (name == other)
                return true;
        return false;
    }

    void line(QByteArrayView text, QByteArray& out)
    {
        const bool newline = text.endsWith('\n');
        if (std::exchange(m_raw, false) || !m_inBody) {
            out += text;
            m_inBody = m_inBody || trimmed(text).startsWith("<HealthData");
            return;
        }
        const QByteArrayView t = trimmed(text);
        if (m_skipDepth > 0) {
            if (tagName(t) == m_skipName && !t.endsWith("/>"))
                ++m_skipDepth;
            else if (t == QByteArrayView(m_skipClose))
                --m_skipDepth;
            if (newline)
                out += '\n';
            return;
        }
        if (m_inRecord) {
            out += text;
            m_inRecord = t != "</Record>";
            return;
        }
        const QByteArrayView name = tagName(t);
        if (name.isEmpty() || !otherKind(name, t)) {
            out += text;
            m_inRecord = name == "Record" && !t.endsWith("/>");
            return;
        }
        if (!t.endsWith("/>")) {
            m_skipName = name.toByteArray();
            m_skipClose = "</" + m_skipName + '>';
            m_skipDepth = 1;
        }
        if (newline)
            out += '\n';
    }

    QByteArray m_partial;
    bool m_raw = false;      // the rest of an overlong line goes through too
    bool m_inBody = false;   // past the root's start tag
    bool m_inRecord = false; // inside a body mass record with children
    QByteArray m_skipName;   // of the element being passed over
    QByteArray m_skipClose;  // and its end tag
    int m_skipDepth = 0;
};

// Apple Health's export.xml, fed in pieces as they are read. Records of the
// body's mass are taken from the top level only: Apple repeats the records
// of a correlation inside it.
class AppleReader {
public:
    // False once it is clear that this is not Apple's export.
    bool feed(QByteArrayView bytes, bool last)
    {
        m_xml.addData(m_filter.pass(bytes, last));
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::Invalid)
                return m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError || m_root;
            if (token == QXmlStreamReader::StartElement) {
                ++m_depth;
                if (m_depth == 1) {
                    if (m_xml.name() != u"HealthData")
                        return false;
                    m_root = true;
                } else if (m_depth == 2 && m_xml.name() == u"Record") {
                    record();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --m_depth;
            }
        }
        return true;
    }

    // What was read, once the whole file has been fed; nothing when it was
    // not Apple's export. A file cut off or broken keeps the readings before
    // the break, and the break is listed.
    std::optional<File> finish(bool readToEnd = true)
    {
        if (!m_root)
            return std::nullopt;
        // Fed piece by piece, the reader cannot tell the end of the data from
        // a file cut short, so only an unclosed root or a real fault counts.
        const bool broken = m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError;
        if (!readToEnd || broken || m_depth > 0)
            m_file.skipped << Skipped{int(m_xml.lineNumber()), QString(), brokenHere()};
        return std::move(m_file);
    }

private:
    void record()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (attributes.value(QStringLiteral("type")) != u"HKQuantityTypeIdentifierBodyMass")
            return;
        const QString start = attributes.value(QStringLiteral("startDate")).toString();
        const QString value = attributes.value(QStringLiteral("value")).toString();
        const QString unitName = attributes.value(QStringLiteral("unit")).toString();
        const int line = int(m_xml.lineNumber());
        const QString text = QStringList{start, value, unitName}.join(u' ');
        const auto when = momentOf(start, false);
        const auto unit = unitNamed(unitName);
        const auto weight = weightCell(value);
        if (!when || !when->time)
            m_file.skipped << Skipped{line, text, unreadableDate()};
        else if (!unit || !weight || weight->unit)
            m_file.skipped << Skipped{line, text, unreadableWeight()};
        else
            m_file.readings << Reading{line, when->iso(), weight->number, unit, {}};
    }

    LineFilter m_filter;
    QXmlStreamReader m_xml;
    int m_depth = 0;
    bool m_root = false;
    File m_file{QStringLiteral("Apple Health"), std::nullopt, {}, {}};
};

constexpr qsizetype chunkSize = 1 << 20;

std::optional<File> appleXml(QByteArrayView content)
{
    AppleReader reader;
    for (qsizetype at = 0; at < content.size(); at += chunkSize) {
        const qsizetype size = std::min(chunkSize, content.size() - at);
        if (!reader.feed(content.sliced(at, size), at + size == content.size()))
            return std::nullopt;
    }
    return reader.finish();
}

// libzip, loaded when the first archive is read: most runs read none, and
// it would bring libcrypto into every start. Null when it cannot be loaded.
struct Zip {
    decltype(&::zip_error_init) error_init;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_source_buffer_create) source_buffer_create;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_open_from_source) open_from_source;
    decltype(&::zip_discard) discard;
    decltype(&::zip_get_num_entries) get_num_entries;
    decltype(&::zip_get_name) get_name;
    decltype(&::zip_fopen_index) fopen_index;
    decltype(&::zip_fread) fread;
    decltype(&::zip_fclose) fclose;

    static const Zip* get()
    {
        static const std::optional<Zip> loaded = []() -> std::optional<Zip> {
            core::SharedLibrary library(TARNWELL_LIBZIP_SONAME);
            Zip z{};
            library.resolve(z.error_init, "zip_error_init");
            library.resolve(z.error_fini, "zip_error_fini");
            library.resolve(z.source_buffer_create, "zip_source_buffer_create");
            library.resolve(z.source_free, "zip_source_free");
            library.resolve(z.open_from_source, "zip_open_from_source");
            library.resolve(z.discard, "zip_discard");
            library.resolve(z.get_num_entries, "zip_get_num_entries");
            library.resolve(z.get_name, "zip_get_name");
            library.resolve(z.fopen_index, "zip_fopen_index");
            library.resolve(z.fread, "zip_fread");
            library.resolve(z.fclose, "zip_fclose");
            if (!library.complete())
                return std::nullopt;
            return z;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

// The export.zip the Health app shares: export.xml in apple_health_export/
// (the folder's name follows the phone's language in some versions), read
// straight out of the archive.
std::optional<File> appleZip(QByteArrayView content)
{
    const Zip* zip = Zip::get();
    if (!zip)
        return std::nullopt;
    const auto closeArchive = [zip](zip_t* archive) { zip->discard(archive); };
    const auto closeEntry = [zip](zip_file_t* entry) { zip->fclose(entry); };
    zip_error_t error;
    zip->error_init(&error);
    zip_source_t* source = zip->source_buffer_create(content.data(), zip_uint64_t(content.size()), 0, &error);
    zip_t* opened = source ? zip->open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip->error_fini(&error);
    if (!opened) {
        if (source)
            zip->source_free(source);
        return std::nullopt;
    }
    const std::unique_ptr<zip_t, decltype(closeArchive)> archive(opened, closeArchive);
    std::optional<zip_uint64_t> found;
    const zip_int64_t count = zip->get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip->get_name(archive.get(), zip_uint64_t(i), 0);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (name == u"apple_health_export/export.xml") {
            found = zip_uint64_t(i);
            break;
        }
        if (!found && (name == u"export.xml" || name.endsWith(u"/export.xml")))
            found = zip_uint64_t(i);
    }
    if (!found)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(closeEntry)> entry(zip->fopen_index(archive.get(), *found, 0), closeEntry);
    if (!entry)
        return std::nullopt;
    AppleReader reader;
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    zip_int64_t n = 0;
    while ((n = zip->fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()))) > 0)
        if (!reader.feed(QByteArrayView(buffer).first(n), false))
            return std::nullopt;
    if (n == 0 && !reader.feed({}, true))
        return std::nullopt;
    return reader.finish(n == 0);
}

} // namespace

std::optional<Unit> unitNamed(QString word)
{
    static const QHash<QString, Unit> words = [] {
        QHash<QString, Unit> units;
        const std::pair<Unit, const char*> names[] = {
            {Unit::Kilograms, "kg kgs kilo kilos kilogram kilograms kilogramm kilogramme kilogrammes kilogramo kilogramos"},
            {Unit::Pounds, "lb lbs pound pounds pfund livre livres libra libras"},
            {Unit::Stones, "st stone stones"},
            {Unit::Grams, "g gram grams gramm gramme grammes gramo gramos"}};
        for (const auto& [unit, list] : names)
            for (const QString& name : QString::fromLatin1(list).split(u' '))
                units.insert(name, unit);
        return units;
    }();
    word = word.trimmed().toLower();
    if (word.endsWith(u'.'))
        word.chop(1);
    const auto found = words.constFind(word);
    return found == words.cend() ? std::nullopt : std::optional<Unit>(*found);
}

std::optional<File> read(const QString& text)
{
    // A byte order mark left in would hide the first column's name.
    const QList<Row> rows = rowsOf(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text);
    for (auto reader : {samsung, googleHealth, googleFit, fitbit, garmin, renpho})
        if (auto file = reader(rows))
            return file;
    return std::nullopt;
}

std::optional<File> readAppleHealth(QByteArrayView content)
{
    if (content.startsWith("PK\x03\x04"))
        return appleZip(content);
    return appleXml(content);
}

} // namespace TrackerFormats
