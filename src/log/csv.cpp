/*
 * Imports weight logs from CSV files and other trackers' exports, and writes the log out as CSV.
 * importLog decodes the bytes and detectFormat turns them into Raw fields, using a tracker reader,
 * a header starting "#date;" or "#Date weight", or else a header that names the columns. A
 * FileDates built from every date text settles the day/month order once for the whole file before
 * each row is read. readNumber then reads the weight, and the unit comes from the file or from
 * guessUnit. exportLog writes ISO dates and guards formulas with a quote mark, which importLog
 * strips again for its own format.
 */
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
#include <algorithm>
#include <cmath>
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
    // A plain signed number such as "-5" or "+1,5" is not treated as a formula even though it
    // starts with a sign, so negative numbers are written without a guard.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    // Formula-like means the first character is one of = + - @ tab CR and the field is not a plain
    // number: "=SUM(A1)" and "-x" qualify, "-3,5" does not.
    return !field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()) &&
           !number.match(field).hasMatch();
}

// A field written with a quote mark before it: one a spreadsheet would run
// as a formula, and one that starts with quote marks before such text (so
// that reading it back takes exactly one mark away).
bool needsQuoteMark(QStringView field)
{
    // Leading quote marks are skipped before the test, so "'=1" gets one more mark and is written
    // "''=1". The import strips exactly one mark, which gives back "'=1".
    while (!field.isEmpty() && field.front() == u'\'')
        field = field.sliced(1);
    return startsLikeFormula(field);
}

QString quoted(QStringView value)
{
    QString field = value.toString();
    // The quote mark goes on before CSV quoting so that it ends up inside the double quotes.
    if (needsQuoteMark(field))
        field.prepend(u'\'');
    // Fields holding a semicolon are quoted as well as those with commas, quotes or line breaks,
    // so readers that split on ";" keep them whole. For example a"b becomes "a""b".
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r') &&
        !field.contains(u';'))
        return field;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString normalName(QString name)
{
    name = name.trimmed();
    // Only one pair of surrounding double quotes is removed, and trimming is done before and after
    // it: ` "Weight (kg)" ` becomes `weight (kg)`.
    if (name.size() >= 2 && name.front() == u'"' && name.back() == u'"')
        name = name.mid(1, name.size() - 2);
    return name.trimmed().toLower();
}

struct Number {
    double value = 0;
    int decimals = 0;
    QString text;             // as written, without its unit
    std::optional<Unit> unit; // when written after it
};

// A number as people write it: "150", "150.5", "150,5", "1,234.5",
// "1.234,5", "1 234,5", with or without a unit after it. Never read in part.
std::optional<Number> readNumber(QString text)
{
    // Matches a trailing word such as "kg" or "lbs.". It is chopped off only when unitNamed knows
    // it; otherwise it stays and the shape test below rejects the text.
    static const QRegularExpression wordAfter(QStringLiteral("\\s*(\\p{L}+\\.?)$"));
    std::optional<Unit> unit;
    text = text.trimmed();
    if (const auto m = wordAfter.match(text); m.hasMatch())
        if ((unit = TrackerFormats::unitNamed(m.captured(1))))
            text.chop(m.capturedLength());
    // Number::text keeps the text as typed, minus its unit, with no-break spaces and a leading "+"
    // still in it.
    const QString written = text;
    // No-break and narrow no-break spaces are dropped outright rather than read as grouping.
    // Ordinary spaces stay and are checked as grouping below.
    text.remove(QChar(0x00A0)).remove(QChar(0x202F));
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    static const QRegularExpression shape(QStringLiteral("^[0-9][0-9., ]*$"));
    // The text must start and end with a digit and hold only digits, dots, commas and spaces. So
    // "-5", ".5" and "5." are all refused.
    if (text.isEmpty() || !shape.match(text).hasMatch() || !text.back().isDigit())
        return std::nullopt;
    const qsizetype dots = text.count(u'.'), commas = text.count(u','), spaces = text.count(u' ');
    QChar decimal, grouping;
    // With both dots and commas, the later one is the decimal mark: "1,234.5" gives decimal '.'
    // and grouping ','. Several of one kind means grouping with no decimals: "1.234.567" is
    // 1234567. A single mark is always decimal, so "1,234" reads as 1.234 with 3 decimals.
    if (dots && commas) {
        decimal = text.lastIndexOf(u'.') > text.lastIndexOf(u',') ? u'.' : u',';
        grouping = decimal == u'.' ? u',' : u'.';
    } else if (dots > 1 || commas > 1) {
        grouping = dots ? u'.' : u',';
    } else {
        decimal = dots ? u'.' : (commas ? u',' : QChar());
    }
    // Spaces can only be the grouping mark. "1.234 567" is refused because '.' was already chosen
    // as grouping.
    if (spaces) {
        if (!grouping.isNull() && grouping != u' ')
            return std::nullopt;
        grouping = u' ';
    }
    const qsizetype point = decimal.isNull() ? -1 : text.lastIndexOf(decimal);
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // No separator may follow the decimal mark. "1,5 6" takes ',' as decimal and ' ' as grouping,
    // and is refused because of its fraction "5 6".
    if (fraction.contains(u'.') || fraction.contains(u',') || fraction.contains(u' '))
        return std::nullopt;
    const QStringList groups = grouping.isNull() ? QStringList{whole} : whole.split(grouping);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype n = groups[i].size();
        // When there is grouping, the first group holds 1 to 3 digits and every later group
        // exactly 3. "12 34" and "1..234" are refused, while "1 234" passes.
        if (n == 0 || (groups.size() > 1 && (i == 0 ? n > 3 : n != 3)))
            return std::nullopt;
    }
    bool ok = false;
    const double value = (groups.join(QString()) + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                             .toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Number{value, int(fraction.size()), written, unit};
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
        // Dotted dates do not vote, since read() always takes them day first. A first number above
        // 12 anywhere wins over a second number above 12 elsewhere. With no numeric dates at all,
        // m_dayFirst stays false and decision() is empty.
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
        // In the locale's short format, 'd' before 'M' means day first: "dd.MM.yy" gives true and
        // "M/d/yy" gives false.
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
        // Forms are tried in this order: ISO, numeric, day–month name–year, month name–day–year,
        // Unix seconds, Unix milliseconds, and last the log's own form. The first one that matches
        // decides; a numeric match never falls through to later forms.
        if (const auto m = iso().match(text); m.hasMatch()) {
            // Capture 8 is the zone, and it is present only after a time. "+05:30" gives digits
            // "0530", so (5·60+30)·60 = 19800 s. "+05" gives 18000 s, and '-' negates the offset.
            if (!m.captured(8).isEmpty()) {
                // A moment with its time zone or offset: the day it was here.
                const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
                const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                                 m.captured(7).left(3).leftJustified(3, u'0').toInt());
                const QString zone = m.captured(8);
                int offset = 0;
                if (zone != u"Z") {
                    const QString digits = zone.sliced(1).remove(u':');
                    offset = (digits.left(2).toInt() * 60 + digits.mid(2, 2).toInt()) * 60;
                    if (zone.front() == u'-')
                        offset = -offset;
                }
                const QDateTime moment(day, time, QTimeZone(offset));
                if (moment.isValid())
                    return moment.toLocalTime().date();
            }
            // Without a zone, or when the moment is invalid, any time is ignored and the written
            // calendar date is used.
            return valid(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        }
        if (const auto m = numeric().match(text); m.hasMatch()) {
            const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
            const int year = fullYear(m.captured(4));
            // Dates written with a dot separator, such as "03.04.2026", are always day first,
            // whatever the file's decision.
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
        // Nine or ten digits are read as seconds since 1970 and twelve or thirteen as
        // milliseconds, each converted to a local date.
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
        // Year, month, day; hours, minutes, seconds, their fraction; the zone.
        static const QRegularExpression r(QStringLiteral(
            "^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:[T ](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?"
            "\\s*(Z|[+-]\\d{2}(?::?\\d{2})?)?)?$"));
        return r;
    }
    static const QRegularExpression& numeric()
    {
        // The backreference \2 forces the same separator on both sides, so "03/04-2026" does not
        // match. An optional trailing time, with or without am/pm, is allowed and ignored.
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
        // For each month in turn, the English three-letter prefix is tried first ("sept" gives 9),
        // then the locale's long and short names with dots removed. A local name matches when
        // equal to the text, or when the text is a prefix of it of at least 3 letters. 0 means no
        // month, which callers treat as no match.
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
        // Two-digit years are widened by LogDate::fullYear against today; other years are taken as
        // written.
        return digits.size() == 2 ? LogDate::fullYear(year, m_today) : year;
    }
    static std::optional<QDate> valid(int y, int m, int d)
    {
        const QDate date(y, m, d);
        // An impossible date such as 31 February makes QDate invalid, so the row is rejected as
        // unreadable.
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

    QLocale m_locale;
    QDate m_today;
    bool m_dayFirst = false;
    QString m_decision;
};

struct Columns {
    // -1 marks a column the header does not name.
    int date = -1, weight = -1, comment = -1;
    std::optional<Unit> unit; // when the header or the format says it
    QString format;
};

// The unit a column's name gives: "Weight (kg)", "weight_lb", "Gewicht in kg", "weight grams".
std::optional<Unit> unitInName(const QString& name)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    // Splitting on non-letters turns "weight_lb" into "weight" and "lb". The first word unitNamed
    // recognises decides the unit.
    for (const QString& word : name.split(notLetters, Qt::SkipEmptyParts))
        if (const std::optional<Unit> unit = TrackerFormats::unitNamed(word))
            return unit;
    return std::nullopt;
}

Columns columnsOf(const QStringList& header)
{
    Columns c;
    QStringList names;
    for (const QString& n : header)
        names << normalName(n);
    // In English and in the languages the program speaks, as other trackers
    // translate their exports.
    static const QStringList dateNames =
        QStringLiteral("date,time,timestamp,datetime,date time,date/time,ts,day,when,datum,zeit,tag,fecha,día,dia,"
                       "jour,heure,zeitpunkt")
            .split(u',');
    static const QStringList dateStarts = QStringLiteral("date,datum,fecha").split(u',');
    static const QStringList weightStarts = QStringLiteral("weight,gewicht,poids,peso").split(u',');
    static const QStringList commentNames =
        QStringLiteral("comment,comments,note,notes,log,description,memo,remark,remarks,kommentar,notiz,"
                       "bemerkung,bemerkungen,commentaire,commentaires,remarque,comentario,comentarios,nota,notas")
            .split(u',');
    const auto startsWithAny = [](const QString& n, const QStringList& starts) {
        return std::any_of(starts.begin(), starts.end(), [&](const QString& s) { return n.startsWith(s); });
    };
    // Each role takes the first matching column. Because of the else-if chain, a column taken as
    // the date is never also the weight. Weight columns whose names mention trend, goal or ziel
    // are passed over.
    for (int i = 0; i < names.size(); ++i) {
        const QString& n = names[i];
        if (c.date < 0 && (dateNames.contains(n) || startsWithAny(n, dateStarts)))
            c.date = i;
        else if (c.weight < 0 && startsWithAny(n, weightStarts) && !n.contains(QStringLiteral("trend")) &&
                 !n.contains(QStringLiteral("goal")) && !n.contains(QStringLiteral("ziel")))
            c.weight = i;
        else if (c.comment < 0 && commentNames.contains(n))
            c.comment = i;
    }
    if (c.weight >= 0)
        c.unit = unitInName(names[c.weight]);
    // isNames holds only when the header is exactly those two names, in that order.
    const auto isNames = [&](const char* a, const char* b) {
        return names == QStringList{QString::fromUtf8(a), QString::fromUtf8(b)};
    };
    // Formats are checked in this order. Only some branches force kilograms; the others keep the
    // unit read from the weight column's name, such as "weight_kg" or "weight (kg)".
    if ((names.contains(QStringLiteral("weight_lb")) || names.contains(QStringLiteral("weight_kg"))) &&
        names.contains(QStringLiteral("date"))) {
        c.format = QStringLiteral("Tarnwell");
    } else if (names.contains(QStringLiteral("datetime")) &&
               (names.contains(QStringLiteral("fat")) || names.contains(QStringLiteral("water")))) {
        c.format = QStringLiteral("openScale");
        c.unit = Unit::Kilograms;
    } else if (names.contains(QStringLiteral("weight (kg)")) && names.contains(QStringLiteral("fat mass (kg)"))) {
        c.format = QStringLiteral("Withings");
    } else if (names.contains(QStringLiteral("timestamp")) && names.contains(QStringLiteral("fatrate"))) {
        // Mi Fit and Zepp's BODY.csv: always kilograms.
        c.format = QStringLiteral("Mi Fit");
        c.unit = Unit::Kilograms;
    } else if (isNames("weight", "date") || isNames("gewicht", "datum") || isNames("poids", "date") ||
               isNames("peso", "fecha")) {
        // wger's export, in the language of its user: kilograms.
        c.format = QStringLiteral("wger");
        c.unit = Unit::Kilograms;
    }
    return c;
}

// Only when a fallback is used does this write to `encoding`. For plain UTF-8 the caller's value
// is left as it was.
QString decode(QByteArrayView content, QString* encoding)
{
    // A spreadsheet's "Unicode Text": UTF-16 with its byte-order mark.
    if (content.startsWith("\xFF\xFE") || content.startsWith("\xFE\xFF")) {
        *encoding = QStringLiteral("UTF-16");
        QStringDecoder utf16(content.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16.decode(content.sliced(2));
    }
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(content);
    // A single invalid UTF-8 sequence anywhere makes the whole content be decoded again as
    // Windows-1252, without its UTF-8 byte-order mark.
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
    // Every line is counted, blank ones too, so the numbers match the file. A CR is chopped for
    // CRLF files. Each record has the whole line as its only field.
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            out.append({number, {line.toString()}, line.toString()});
    }
    return out;
}

// One reading as the file writes it, before it is read.
struct Raw {
    int line = 0;
    QString when, weight, comment;
    std::optional<Unit> unit;
    QString text; // the whole line, to show when it cannot be read
};

// Which format a file is in and its readings as written.
struct Detected {
    QString format;
    std::optional<Unit> unit;
    QList<Raw> raws;
    QList<Rejected> rejected;
    QString error; // the whole file is unusable
};

Detected fromTracker(const TrackerFormats::File& file)
{
    Detected result{file.format, file.unit, {}, {}, {}};
    for (const TrackerFormats::Reading& r : file.readings)
        result.raws.append({r.line, r.when, r.weight, r.comment, r.unit, r.when + u' ' + r.weight});
    for (const TrackerFormats::Skipped& s : file.skipped)
        result.rejected.append({s.line, s.text, s.reason});
    return result;
}

// The readings of records whose columns a header named; fields past the
// header's last column belong to it when it is the comment (Libra does not
// quote a ";" in a comment).
void takeRecords(const QList<Record>& records, const Columns& columns, int headerSize, Detected* result)
{
    // Only the date and weight columns must be present; a comment column past a record's end is
    // read as empty.
    const int needed = std::max(columns.date, columns.weight) + 1;
    for (const Record& r : records) {
        QStringList f = r.fields;
        // When the comment is the header's last column, extra fields are joined back with ';'.
        // With header date;weight;comment, the line "1/2/2026;150;a;b" gives the comment "a;b".
        if (columns.comment == headerSize - 1 && f.size() > headerSize)
            f = f.mid(0, headerSize - 1) << f.mid(headerSize - 1).join(u';');
        if (f.size() < needed) {
            result->rejected.append(
                {r.line, f.join(u' '), tr("%1 fields instead of %2").arg(f.size()).arg(needed)});
            continue;
        }
        result->raws.append({r.line, f[columns.date], f[columns.weight],
                             columns.comment >= 0 && columns.comment < f.size() ? f[columns.comment] : QString(),
                             std::nullopt, f.join(u' ')});
    }
}

Detected detectFormat(const QString& text)
{
    // Tracker readers are tried first; the header-based forms below apply only when none of them
    // recognises the text.
    if (std::optional<TrackerFormats::File> tracker = TrackerFormats::read(text))
        return fromTracker(*tracker);
    Detected result;
    const QList<Record> all = lines(text);
    // Returns the line number of the first line starting with `start`, ignoring case. Line numbers
    // start at 1, so 0 means there is no such line.
    const auto headerAt = [&](const QString& start) {
        for (const Record& r : all)
            if (r.fields.first().trimmed().startsWith(start, Qt::CaseInsensitive))
                return r.line;
        return 0;
    };
    const QString noColumns = tr("The first line must name the columns: a date (date, time or timestamp) and a "
                                 "weight (weight, weight_lb or \"Weight (kg)\"), and may name a comment (comment "
                                 "or note).");
    if (const int libra = headerAt(QStringLiteral("#date;"))) {
        result.format = QStringLiteral("Libra");
        QList<Record> records;
        Columns columns;
        int headerSize = 0;
        for (const Record& r : all) {
            const QString l = r.fields.first().trimmed();
            if (l.startsWith(QStringLiteral("#units:"), Qt::CaseInsensitive)) {
                // A "#units:" value starting with k means kilograms and anything else means
                // pounds. With no such line, pounds apply.
                result.unit = l.mid(7).trimmed().toLower().startsWith(u'k') ? Unit::Kilograms : Unit::Pounds;
            } else if (r.line == libra) {
                const QStringList header = l.mid(1).split(u';');
                columns = columnsOf(header);
                headerSize = int(header.size());
            } else if (r.line > libra && !l.startsWith(u'#')) {
                records.append({r.line, l.split(u';'), l});
            }
        }
        if (!result.unit)
            result.unit = Unit::Pounds;
        if (columns.date < 0 || columns.weight < 0) {
            result.error = noColumns;
            return result;
        }
        takeRecords(records, columns, headerSize, &result);
    } else if (headerAt(QStringLiteral("#Date weight")) || headerAt(QStringLiteral("# This file was created with trale"))) {
        result.format = QStringLiteral("trale");
        result.unit = Unit::Kilograms;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (const Record& r : all) {
            const QString l = r.fields.first().trimmed();
            if (l.startsWith(u'#'))
                continue;
            const QStringList f = l.split(space);
            if (f.size() < 2)
                result.rejected.append({r.line, l, tr("%1 fields instead of %2").arg(f.size()).arg(2)});
            else
                result.raws.append({r.line, f[0], f[1], {}, std::nullopt, l});
        }
    } else {
        if (all.isEmpty()) {
            result.error = tr("The file is empty.");
            return result;
        }
        // The separator is chosen from the first non-blank line. The first parsed record is the
        // header and is removed before the rest are read.
        QList<Record> records = parse(text, separatorOf(all.first().fields.first()));
        const Columns columns = columnsOf(records.first().fields);
        const int headerSize = int(records.first().fields.size());
        records.removeFirst();
        result.format = columns.format.isEmpty() ? tr("a spreadsheet") : columns.format;
        result.unit = columns.unit;
        if (columns.date < 0 || columns.weight < 0) {
            result.error = noColumns;
            return result;
        }
        takeRecords(records, columns, headerSize, &result);
    }
    return result;
}

double toPounds(double amount, Unit unit)
{
    switch (unit) {
    case Unit::Pounds:
        return amount;
    case Unit::Kilograms:
        // A stone is 14 lb. Kilograms and grams are divided by kilograms-per-pound, grams after
        // dividing by 1000.
        return amount / Units::kilogramsPerPound;
    case Unit::Stones:
        return amount * 14;
    case Unit::Grams:
        return amount / 1000 / Units::kilogramsPerPound;
    }
    return amount;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    // For an even count this gives the upper middle value: {1,2,3,4} gives 3. The list is a copy,
    // so nth_element reorders only that. An empty list gives 0, which callers treat as having no
    // data.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The unit of a file's weights that do not name their own, when neither the
// format nor the header says it.
void guessUnit(Import* import, double usualPounds, const QLocale& locale)
{
    // Only readings without their own unit count toward the guess.
    QList<double> amounts;
    for (const Reading& r : std::as_const(import->readings))
        if (!r.unit)
            amounts.append(r.amount);
    const double typical = median(amounts);
    constexpr Unit all[] = {Unit::Pounds, Unit::Kilograms, Unit::Stones, Unit::Grams};
    // Against the member's own log: the unit that puts the file's weights
    // nearest the log's, when that is near at all (within a quarter).
    if (typical > 0 && usualPounds > 0) {
        std::optional<Unit> best;
        // The weights must come within a factor of 1.25 of the log's. For example, typical 70 with
        // usual 160: as kilograms 70 is 154.3 lb, distance |ln 0.964| = 0.036, under ln 1.25 =
        // 0.223, so kilograms wins. As pounds the distance is |ln(70/160)| = 0.83.
        double bestDistance = std::log(1.25);
        for (Unit u : all) {
            const double distance = std::abs(std::log(toPounds(typical, u) / usualPounds));
            if (distance < bestDistance) {
                best = u;
                bestDistance = distance;
            }
        }
        if (best) {
            import->unit = *best;
            import->unitBasis = tr("a guess: in that unit the weights sit near this log's");
            return;
        }
    }
    // Weights that are plausible in one unit only.
    if (typical > 0) {
        QList<Unit> plausible;
        // A unit is kept when the weight would be plausible and at least 20 lb. Typical 70000 fits
        // grams only (154 lb), so grams are chosen. Typical 70 fits both pounds and kilograms, so
        // the guess falls through to the locale.
        for (Unit u : all)
            if (ChartMath::isPlausible(toPounds(typical, u)) && toPounds(typical, u) >= 20)
                plausible << u;
        if (plausible.size() == 1) {
            import->unit = plausible.first();
            import->unitBasis = tr("a guess: in any other unit the weights would not be plausible");
            return;
        }
    }
    import->unit = locale.measurementSystem() == QLocale::ImperialUSSystem ? Unit::Pounds : Unit::Kilograms;
    import->unitBasis = tr("a guess: this computer measures in that unit");
}

bool looksLikeAppleHealth(QByteArrayView content)
{
    // Any ZIP archive counts, as does XML whose first 4096 bytes mention HealthData.
    if (content.startsWith("PK\x03\x04"))
        return true;
    const QByteArrayView start = content.first(std::min<qsizetype>(content.size(), 4096));
    return start.trimmed().startsWith("<") && start.contains("HealthData");
}

} // namespace

QByteArray exportLog(const QList<LogRow>& rows, const QLocale& locale, QDate today, Units::Weight unit)
{
    const bool kilograms = unit == Units::Weight::Kilograms;
    // A weight_lb or weight_kg column beside date is what columnsOf recognises as this program's
    // own format. So an exported file reads back with its unit taken from the header.
    QString out = kilograms ? QStringLiteral("date,weight_kg,comment\r\n") : QStringLiteral("date,weight_lb,comment\r\n");
    LogDate::Reader dates(locale, today);
    static const QRegularExpression startsWithNumber(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
    for (const LogRow& row : rows) {
        const QString cell = row.cell(LogRow::Date);
        // Dates the log can read are written as yyyy-MM-dd; other cells are written as typed.
        const auto date = dates(row.cellBytes(LogRow::Date));
        QString weight = row.cell(LogRow::Weight);
        // Only cells starting with a number are converted, to kilograms rounded to a tenth: 150 lb
        // becomes "68.0". Other text is written unchanged.
        if (kilograms && startsWithNumber.match(weight).hasMatch())
            weight = QString::number(Units::roundToTenth(row.weight() * Units::kilogramsPerPound), 'f', 1);
        out += quoted(date ? date->toString(Qt::ISODate) : cell) + u',' + quoted(weight) +
               u',' + quoted(row.cell(LogRow::Comment)) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

Import importLog(QByteArrayView content, const QLocale& locale, QDate today, double usualPounds,
                 const std::function<bool(qsizetype, qsizetype)>& progress)
{
    Import result;
    Detected detected;
    if (looksLikeAppleHealth(content)) {
        std::optional<TrackerFormats::File> apple = TrackerFormats::readAppleHealth(content);
        if (!apple) {
            result.error = tr("The file looks like an Apple Health export, but it cannot be read.");
            return result;
        }
        detected = fromTracker(*apple);
    } else {
        // decode fills result.encoding only when the file is not UTF-8.
        detected = detectFormat(decode(content, &result.encoding));
    }
    result.format = detected.format;
    result.error = detected.error;
    result.rejected = detected.rejected;
    if (!result.error.isEmpty())
        return result;
    const QList<Raw>& raws = detected.raws;

    QStringList dateTexts;
    for (const Raw& r : raws)
        dateTexts << r.when;
    // All date texts are judged together, so every row is read with the same day/month order.
    const FileDates dates(locale, today, dateTexts);
    const LogDate::Reader logDates(locale, today);
    result.dateOrder = dates.decision();

    for (qsizetype i = 0; i < raws.size(); ++i) {
        // Progress is reported every 2048 rows. Returning false cancels: the readings are cleared,
        // but the rejections found so far are kept.
        if (progress && i % 2048 == 0 && !progress(i, raws.size())) {
            result.error = tr("The import was cancelled.");
            result.readings.clear();
            return result;
        }
        const Raw& r = raws[i];
        const auto reject = [&](const QString& reason) { result.rejected.append({r.line, r.text, reason}); };
        const QString dateText = r.when.trimmed();
        if (dateText.isEmpty()) {
            reject(tr("there is no date"));
            continue;
        }
        const std::optional<QDate> date = dates.read(dateText);
        if (!date) {
            reject(tr("the date cannot be read"));
            continue;
        }
        // Checks run in this order: missing date, unreadable date, before 1900, after today, then
        // a weight that cannot be read or is not positive. The first failure rejects the row with
        // its reason.
        if (date->year() < 1900) {
            reject(tr("the date is before 1900"));
            continue;
        }
        if (*date > today) {
            reject(tr("the date is after today"));
            continue;
        }
        const std::optional<Number> number = readNumber(r.weight);
        if (!number || number->value <= 0) {
            reject(tr("the weight cannot be read"));
            continue;
        }
        QString comment = r.comment;
        // Our own export guards formulas with a quote mark.
        if (result.format == u"Tarnwell" && comment.size() > 1 && comment.front() == u'\'' &&
            needsQuoteMark(QStringView(comment).sliced(1)))
            comment.remove(0, 1);
        // In the log's own form, unless that form cannot tell the date (a
        // two-digit year more than a century back): then as yyyy-MM-dd.
        QString logDate = LogFile::dateText(locale.toString(*date, QLocale::ShortFormat));
        // The short form is parsed back; if it does not give the same date, the ISO form is stored
        // instead.
        if (logDates.parse(logDate) != date)
            logDate = date->toString(Qt::ISODate);
        // A unit given for the line by the file's format takes precedence over one written after
        // the number.
        result.readings.append({r.line, *date, logDate, number->text, number->value, number->decimals,
                                r.unit ? r.unit : number->unit, comment});
    }
    // Rejections come from detection first and from reading later, so they are put back into line
    // order.
    std::sort(result.rejected.begin(), result.rejected.end(),
              [](const Rejected& a, const Rejected& b) { return a.line < b.line; });
    if (detected.unit) {
        result.unit = *detected.unit;
        result.unitCertain = true;
        result.unitBasis = tr("the file says so");
    } else {
        guessUnit(&result, usualPounds, locale);
    }
    // The final progress call reports completion; its return value is ignored.
    if (progress)
        progress(raws.size(), raws.size());
    return result;
}

QString storedWeight(const Reading& reading, Unit unit)
{
    // The reading's own unit is used when it has one, else the file's unit.
    const Unit u = reading.unit.value_or(unit);
    const double pounds = toPounds(reading.amount, u);
    // A weight that is implausible once in pounds gives an empty string.
    if (!ChartMath::isPlausible(pounds))
        return {};
    // Pounds keep the file's digits; other units become pounds to a tenth,
    // as a weight typed in them does.
    if (u == Unit::Pounds)
        return QString::number(pounds, 'f', std::min(reading.decimals, 3));
    return Units::poundsCell(Units::roundToTenth(pounds));
}

bool sameWeight(double storedPounds, const Reading& reading, Unit unit)
{
    const Unit u = reading.unit.value_or(unit);
    // The stored pounds are converted back into the reading's unit and compared at its written
    // precision, at most 3 decimals. Stored 154.3 against "70.0" kg gives 69.989, which rounds to
    // 700 tenths, equal to 700, so they match.
    const double inUnit = storedPounds / toPounds(1, u);
    const double scale = std::pow(10.0, std::min(reading.decimals, 3));
    return std::llround(inUnit * scale) == std::llround(reading.amount * scale);
}

double usualPounds(const QList<LogRow>& log)
{
    QList<double> latest;
    // Takes the weights of the last 30 rows that have a positive weight, walking back from the
    // end. An empty result gives 0, which makes guessUnit skip comparing against the log.
    for (auto it = log.crbegin(); it != log.crend() && latest.size() < 30; ++it)
        if (const double w = it->weight(); w > 0)
            latest << w;
    return median(latest);
}

QString unitSymbol(Unit unit)
{
    switch (unit) {
    case Unit::Pounds:
        return QStringLiteral("lb");
    case Unit::Kilograms:
        return QStringLiteral("kg");
    case Unit::Stones:
        return QStringLiteral("st");
    case Unit::Grams:
        return QStringLiteral("g");
    }
    return {};
}

} // namespace Csv
