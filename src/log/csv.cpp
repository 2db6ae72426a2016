#include "log/csv.h"

#include "core/numbers.h"
#include "core/textfile.h"
#include "log/chartmath.h"
#include "log/logdate.h"
#include "log/logfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <optional>

namespace Csv {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Csv", text);
}


// Text a spreadsheet would run as a formula.
bool startsLikeFormula(QStringView field)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    return !field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()) &&
           !number.match(field).hasMatch();
}

// A field written with a quote mark before it: one a spreadsheet would run
// as a formula, and one that starts with quote marks before such text (so
// that reading it back takes exactly one mark away).
bool needsQuoteMark(QStringView field)
{
    while (!field.isEmpty() && field.front() == u'\'')
        field = field.sliced(1);
    return startsLikeFormula(field);
}

QString quoted(QStringView value)
{
    QString field = value.toString();
    if (needsQuoteMark(field))
        field.prepend(u'\'');
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r') &&
        !field.contains(u';'))
        return field;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString normalName(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && name.front() == u'"' && name.back() == u'"')
        name = name.mid(1, name.size() - 2);
    return name.trimmed().toLower();
}

// A number as people write it: "150", "150.5", "150,5", "1,234.5",
// "1.234,5", "1 234,5", with or without a unit after it. Never read in part.
std::optional<std::pair<double, int>> readNumber(QString text)
{
    static const QRegularExpression unit(QStringLiteral("\\s*(kgs?|lbs?|pounds?|kilograms?)\\.?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    text = text.trimmed().remove(unit);
    text.remove(QChar(0x00A0)).remove(QChar(0x202F));
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    static const QRegularExpression shape(QStringLiteral("^[0-9][0-9., ]*$"));
    if (text.isEmpty() || !shape.match(text).hasMatch() || !text.back().isDigit())
        return std::nullopt;
    const qsizetype dots = text.count(u'.'), commas = text.count(u','), spaces = text.count(u' ');
    QChar decimal, grouping;
    if (dots && commas) {
        decimal = text.lastIndexOf(u'.') > text.lastIndexOf(u',') ? u'.' : u',';
        grouping = decimal == u'.' ? u',' : u'.';
    } else if (dots > 1 || commas > 1) {
        grouping = dots ? u'.' : u',';
    } else {
        decimal = dots ? u'.' : (commas ? u',' : QChar());
    }
    if (spaces) {
        if (!grouping.isNull() && grouping != u' ')
            return std::nullopt;
        grouping = u' ';
    }
    const qsizetype point = decimal.isNull() ? -1 : text.lastIndexOf(decimal);
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    if (fraction.contains(u'.') || fraction.contains(u',') || fraction.contains(u' '))
        return std::nullopt;
    const QStringList groups = grouping.isNull() ? QStringList{whole} : whole.split(grouping);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype n = groups[i].size();
        if (n == 0 || (groups.size() > 1 && (i == 0 ? n > 3 : n != 3)))
            return std::nullopt;
    }
    bool ok = false;
    const double value = (groups.join(QString()) + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                             .toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::pair{value, int(fraction.size())};
}

// Reads the dates of one file. Dates like 03/04/2026 are read day first or
// month first for the whole file: a first number above 12 anywhere settles
// it, else a second one above 12, else the locale.
class FileDates {
    static QString tr(const char* text) { return QCoreApplication::translate("Csv::FileDates", text); }

public:
    FileDates(const QLocale& locale, QDate today, const QStringList& texts)
        : m_locale(locale)
        , m_today(today)
    {
        bool dayFirst = false, monthFirst = false, any = false;
        for (const QString& t : texts) {
            const auto m = numeric().match(t.trimmed());
            if (!m.hasMatch() || m.captured(2) == u".")
                continue;
            any = true;
            dayFirst = dayFirst || m.captured(1).toInt() > 12;
            monthFirst = monthFirst || m.captured(3).toInt() > 12;
        }
        if (!any)
            return;
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        const bool localeDayFirst = format.indexOf(u'd') < format.indexOf(u'M');
        if (dayFirst) {
            m_dayFirst = true;
            m_decision = tr("Dates like 03/04/2026 are read as day/month/year: the file has dates with a first "
                            "number above 12.");
        } else if (monthFirst) {
            m_dayFirst = false;
            m_decision = tr("Dates like 03/04/2026 are read as month/day/year: the file has dates with a "
                            "second number above 12.");
        } else {
            m_dayFirst = localeDayFirst;
            m_decision = localeDayFirst ? tr("Dates like 03/04/2026 are read as day/month/year, as this "
                                             "computer writes dates.")
                                        : tr("Dates like 03/04/2026 are read as month/day/year, as this "
                                             "computer writes dates.");
        }
    }

    QString decision() const { return m_decision; }

    std::optional<QDate> read(const QString& raw) const
    {
        const QString text = raw.trimmed();
        if (const auto m = iso().match(text); m.hasMatch()) {
            if (!m.captured(4).isEmpty() && !m.captured(7).isEmpty()) {
                // A moment with its time zone: the day it was here.
                const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
                if (moment.isValid())
                    return moment.toLocalTime().date();
            }
            return valid(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        }
        if (const auto m = numeric().match(text); m.hasMatch()) {
            const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
            const int year = fullYear(m.captured(4));
            const bool dayFirst = m.captured(2) == u"." || m_dayFirst;
            return dayFirst ? valid(year, b, a) : valid(year, a, b);
        }
        if (const auto m = dayMonthYear().match(text); m.hasMatch())
            if (const int month = monthNamed(m.captured(2)))
                return valid(fullYear(m.captured(3)), month, m.captured(1).toInt());
        if (const auto m = monthDayYear().match(text); m.hasMatch())
            if (const int month = monthNamed(m.captured(1)))
                return valid(fullYear(m.captured(4)), month, m.captured(2).toInt());
        static const QRegularExpression seconds(QStringLiteral("^\\d{9,10}$")), millis(QStringLiteral("^\\d{12,13}$"));
        if (seconds.match(text).hasMatch())
            return QDateTime::fromSecsSinceEpoch(text.toLongLong()).date();
        if (millis.match(text).hasMatch())
            return QDateTime::fromMSecsSinceEpoch(text.toLongLong()).date();
        // The log's own form (the locale's short date, "-" for "/").
        return LogDate::parse(text, m_locale, m_today);
    }

private:
    static const QRegularExpression& iso()
    {
        static const QRegularExpression r(QStringLiteral(
            "^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(([T ])\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?\\s*(Z|[+-]\\d{2}:?\\d{2})?)?$"));
        return r;
    }
    static const QRegularExpression& numeric()
    {
        static const QRegularExpression r(QStringLiteral(
            "^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})([T ,]+\\d{1,2}:\\d{2}(:\\d{2})?(\\s*[AaPp][Mm])?)?$"));
        return r;
    }
    static const QRegularExpression& dayMonthYear()
    {
        static const QRegularExpression r(
            QStringLiteral("^(\\d{1,2})[ .-]*(\\p{L}{3,})\\.?[ ,.-]*(\\d{4}|\\d{2})([T ,]+\\d{1,2}:\\d{2}.*)?$"));
        return r;
    }
    static const QRegularExpression& monthDayYear()
    {
        static const QRegularExpression r(QStringLiteral(
            "^(\\p{L}{3,})\\.? (\\d{1,2})(st|nd|rd|th)?,? (\\d{4})([T ,]+\\d{1,2}:\\d{2}.*)?$"));
        return r;
    }
    int monthNamed(const QString& name) const
    {
        static const char* const english[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                               "jul", "aug", "sep", "oct", "nov", "dec"};
        const QString n = name.toLower();
        for (int m = 1; m <= 12; ++m) {
            if (n.startsWith(QLatin1StringView(english[m - 1])))
                return m;
            for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
                const QString local = m_locale.monthName(m, f).toLower().remove(u'.');
                if (!local.isEmpty() && (n == local || (n.size() >= 3 && local.startsWith(n))))
                    return m;
            }
        }
        return 0;
    }
    int fullYear(const QString& digits) const
    {
        const int year = digits.toInt();
        return digits.size() == 2 ? LogDate::fullYear(year, m_today) : year;
    }
    static std::optional<QDate> valid(int y, int m, int d)
    {
        const QDate date(y, m, d);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

    QLocale m_locale;
    QDate m_today;
    bool m_dayFirst = false;
    QString m_decision;
};

struct Columns {
    int date = -1, weight = -1, comment = -1;
    bool kilograms = false, unitKnown = false;
    QString format;
};

Columns columnsOf(const QStringList& header)
{
    Columns c;
    QStringList names;
    for (const QString& n : header)
        names << normalName(n);
    static const QStringList dateNames =
        QStringLiteral("date,time,timestamp,datetime,date time,date/time,ts,day,when").split(u',');
    static const QStringList commentNames =
        QStringLiteral("comment,comments,note,notes,log,description,memo,remark,remarks").split(u',');
    for (int i = 0; i < names.size(); ++i) {
        const QString& n = names[i];
        if (c.date < 0 && (dateNames.contains(n) || n.startsWith(QStringLiteral("date"))))
            c.date = i;
        else if (c.weight < 0 && n.startsWith(QStringLiteral("weight")) && !n.contains(QStringLiteral("trend")) &&
                 !n.contains(QStringLiteral("goal")))
            c.weight = i;
        else if (c.comment < 0 && commentNames.contains(n))
            c.comment = i;
    }
    if (c.weight >= 0) {
        const QString& n = names[c.weight];
        if (n.contains(QStringLiteral("kg")) || n.contains(QStringLiteral("kilo"))) {
            c.kilograms = c.unitKnown = true;
        } else if (n.contains(QStringLiteral("lb")) || n.contains(QStringLiteral("pound"))) {
            c.unitKnown = true;
        }
    }
    if ((names.contains(QStringLiteral("weight_lb")) || names.contains(QStringLiteral("weight_kg"))) &&
        names.contains(QStringLiteral("date"))) {
        c.format = QStringLiteral("Tarnwell");
    } else if (names.contains(QStringLiteral("datetime")) &&
               (names.contains(QStringLiteral("fat")) || names.contains(QStringLiteral("water")))) {
        c.format = QStringLiteral("openScale");
        c.kilograms = c.unitKnown = true;
    } else if (names.contains(QStringLiteral("weight (kg)")) && names.contains(QStringLiteral("fat mass (kg)"))) {
        c.format = QStringLiteral("Withings");
    } else if (names == QStringList{QStringLiteral("weight"), QStringLiteral("date")}) {
        c.format = QStringLiteral("wger");
        c.kilograms = c.unitKnown = true;
    }
    return c;
}

QString decode(QByteArrayView content, QString* encoding)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(content);
    if (!utf8.hasError())
        return text;
    *encoding = QStringLiteral("Windows-1252");
    return core::fromWindows1252(content);
}

// The lines of a text with their numbers, for the formats that are line based.
QList<Record> lines(const QString& text)
{
    QList<Record> out;
    int number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            out.append({number, {line.toString()}});
    }
    return out;
}

// Which format a file is in, its records and which columns hold what.
struct Detected {
    QString format;
    QList<Record> records;
    Columns columns;
    QString error; // the whole file is unusable
};

Detected detectFormat(const QString& text, const QLocale& locale)
{
    Detected result;
    QList<Record>& records = result.records;
    Columns& columns = result.columns;
    const QList<Record> all = lines(text);
    const auto headerAt = [&](const QString& start) {
        for (const Record& r : all)
            if (r.fields.first().trimmed().startsWith(start, Qt::CaseInsensitive))
                return r.line;
        return 0;
    };
    if (const int libra = headerAt(QStringLiteral("#date;"))) {
        result.format = QStringLiteral("Libra");
        for (const Record& r : all) {
            const QString l = r.fields.first().trimmed();
            if (l.startsWith(QStringLiteral("#units:"), Qt::CaseInsensitive))
                columns.kilograms = l.mid(7).trimmed().toLower().startsWith(u'k');
            if (r.line == libra) {
                const Columns named = columnsOf(l.mid(1).split(u';'));
                columns.date = named.date;
                columns.weight = named.weight;
                columns.comment = named.comment;
            } else if (r.line > libra && !l.startsWith(u'#')) {
                records.append({r.line, r.fields.first().split(u';')});
            }
        }
        columns.unitKnown = true;
    } else if (headerAt(QStringLiteral("#Date weight")) || headerAt(QStringLiteral("# This file was created with trale"))) {
        result.format = QStringLiteral("trale");
        columns = {0, 1, -1, true, true, {}};
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (const Record& r : all)
            if (!r.fields.first().trimmed().startsWith(u'#'))
                records.append({r.line, r.fields.first().trimmed().split(space)});
    } else {
        if (all.isEmpty()) {
            result.error = tr("The file is empty.");
            return result;
        }
        const QString header = all.first().fields.first();
        QChar separator = u',';
        qsizetype most = header.count(u',');
        for (QChar s : {QChar(u';'), QChar(u'\t')})
            if (header.count(s) > most) {
                separator = s;
                most = header.count(s);
            }
        records = parse(text, separator);
        columns = columnsOf(records.first().fields);
        records.removeFirst();
        result.format = columns.format.isEmpty() ? tr("a spreadsheet") : columns.format;
        if (!columns.unitKnown) {
            columns.kilograms = locale.measurementSystem() == QLocale::MetricSystem;
            columns.unitKnown = true;
        }
    }
    if (columns.date < 0 || columns.weight < 0) {
        result.error = tr("The first line must name the columns: a date (date, time or timestamp) and a weight "
                          "(weight, weight_lb or \"Weight (kg)\"), and may name a comment (comment or note).");
        return result;
    }
    return result;
}

} // namespace

QByteArray exportLog(const QList<LogRow>& rows, const QLocale& locale, QDate today, Units::Weight unit)
{
    const bool kilograms = unit == Units::Weight::Kilograms;
    QString out = kilograms ? QStringLiteral("date,weight_kg,comment\r\n") : QStringLiteral("date,weight_lb,comment\r\n");
    LogDate::Reader dates(locale, today);
    static const QRegularExpression startsWithNumber(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
    for (const LogRow& row : rows) {
        const QString cell = row.cell(LogRow::Date).toString();
        const auto date = dates(row.cell(LogRow::Date));
        QString weight = row.cell(LogRow::Weight).toString();
        if (kilograms && startsWithNumber.match(weight).hasMatch())
            weight = QString::number(Units::roundToTenth(row.weight() * Units::kilogramsPerPound), 'f', 1);
        out += quoted(date ? date->toString(Qt::ISODate) : cell) + u',' + quoted(weight) +
               u',' + quoted(row.cell(LogRow::Comment)) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QList<Record> parse(const QString& text, QChar separator)
{
    QList<Record> records;
    QStringList record;
    QString field;
    bool inQuotes = false, fieldStarted = false;
    int line = 1, recordLine = 1;
    const auto endRecord = [&] {
        if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
            record << field;
            records.append({recordLine, record});
        }
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!fieldStarted && record.isEmpty() && field.isEmpty())
            recordLine = line;
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord();
            ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    endRecord();
    return records;
}

Import importLog(QByteArrayView content, const QLocale& locale, QDate today,
                 const std::function<bool(qsizetype, qsizetype)>& progress)
{
    Import result;
    const QString text = decode(content, &result.encoding);

    Detected detected = detectFormat(text, locale);
    result.format = detected.format;
    result.error = detected.error;
    if (!result.error.isEmpty())
        return result;
    const QList<Record>& records = detected.records;
    const Columns& columns = detected.columns;
    result.kilograms = columns.kilograms;

    QStringList dateTexts;
    for (const Record& r : std::as_const(records))
        if (columns.date < r.fields.size())
            dateTexts << r.fields[columns.date];
    const FileDates dates(locale, today, dateTexts);
    const LogDate::Reader logDates(locale, today);
    result.dateOrder = dates.decision();

    const int needed = std::max(columns.date, columns.weight) + 1;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (progress && i % 2048 == 0 && !progress(i, records.size())) {
            result.error = tr("The import was cancelled.");
            result.rows.clear();
            return result;
        }
        const Record& r = records[i];
        const QStringList& f = r.fields;
        const auto reject = [&](const QString& reason) { result.rejected.append({r.line, f.join(u' '), reason}); };
        if (f.size() < needed) {
            reject(tr("%1 fields instead of %2").arg(f.size()).arg(needed));
            continue;
        }
        const QString dateText = f[columns.date].trimmed();
        if (dateText.isEmpty()) {
            reject(tr("there is no date"));
            continue;
        }
        const std::optional<QDate> date = dates.read(dateText);
        if (!date) {
            reject(tr("the date cannot be read"));
            continue;
        }
        if (date->year() < 1900) {
            reject(tr("the date is before 1900"));
            continue;
        }
        if (*date > today) {
            reject(tr("the date is after today"));
            continue;
        }
        const auto number = readNumber(f[columns.weight]);
        if (!number) {
            reject(tr("the weight cannot be read"));
            continue;
        }
        // Kilograms become pounds to a tenth, as a weight typed in kilograms does.
        const double pounds =
            columns.kilograms ? Units::roundToTenth(number->first / Units::kilogramsPerPound) : number->first;
        const QString cell = columns.kilograms ? Units::poundsCell(pounds)
                                               : QString::number(pounds, 'f', std::min(number->second, 3));
        if (!ChartMath::isPlausible(pounds)) {
            reject(tr("the weight is outside 1 to 1,500 lb"));
            continue;
        }
        QString comment = columns.comment >= 0 && columns.comment < f.size() ? f[columns.comment] : QString();
        // Our own export guards formulas with a quote mark.
        if (result.format == u"Tarnwell" && comment.size() > 1 && comment.front() == u'\'' &&
            needsQuoteMark(QStringView(comment).sliced(1)))
            comment.remove(0, 1);
        // In the log's own form, unless that form cannot tell the date (a
        // two-digit year more than a century back): then as yyyy-MM-dd.
        QString logDate = LogFile::dateText(locale.toString(*date, QLocale::ShortFormat));
        if (logDates.parse(logDate) != date)
            logDate = date->toString(Qt::ISODate);
        result.rows.append(LogRow(logDate, cell, comment));
    }
    if (progress)
        progress(records.size(), records.size());
    return result;
}

} // namespace Csv
