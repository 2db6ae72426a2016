#include "log/logdate.h"

#include "core/textfile.h"
#include "log/logfile.h"

#include <QRegularExpression>
#include <QSet>

namespace LogDate {

namespace {
// A log holds what was weighed: the latest such year not after `latest`.
int fullYear(int twoDigits, int latest)
{
    return latest - ((latest % 100 - twoDigits) % 100 + 100) % 100;
}
} // namespace

int fullYear(int twoDigits, QDate today)
{
    return fullYear(twoDigits, today.year() + 1);
}

namespace {
// The usual short date formats (M/d/yy, dd.MM.yy, d MMM yyyy, ...) read
// directly: the general parser is slow for a long log. `months` holds the
// short and the long month names when the format has them. The log writes
// "-" for "/", so either is taken.
std::optional<QDate> readFormat(QStringView text, QStringView format, const QStringList& months, int latestYear)
{
    int day = -1, month = -1, year = -1, yearDigits = 0;
    qsizetype t = 0;
    for (qsizetype f = 0; f < format.size();) {
        const QChar c = format[f];
        qsizetype run = 1;
        while (f + run < format.size() && format[f + run] == c)
            ++run;
        if (c == u'M' && run >= 3) {
            month = -1;
            for (int m = 0; m < months.size() && month < 0; ++m) {
                const QString& name = months[m];
                if (!name.isEmpty() && text.mid(t).startsWith(name, Qt::CaseInsensitive)) {
                    month = m % 12 + 1;
                    t += name.size();
                }
            }
            if (month < 0)
                return std::nullopt;
        } else if (c == u'd' || c == u'M' || c == u'y') {
            const qsizetype most = c == u'y' ? run : 2, least = c == u'y' ? run : 1;
            int value = 0;
            qsizetype digits = 0;
            while (t < text.size() && digits < most && text[t].isDigit() && text[t].unicode() < 128) {
                value = value * 10 + (text[t].unicode() - u'0');
                ++t;
                ++digits;
            }
            if (digits < least)
                return std::nullopt;
            (c == u'd' ? day : c == u'M' ? month : year) = value;
            if (c == u'y')
                yearDigits = int(run);
        } else {
            for (qsizetype k = 0; k < run; ++k, ++t)
                if (t >= text.size() || (text[t] != c && !(c == u'/' && text[t] == u'-')))
                    return std::nullopt;
        }
        f += run;
    }
    if (t != text.size() || day < 0 || month < 0 || year < 0)
        return std::nullopt;
    if (yearDigits == 2)
        year = fullYear(year, latestYear);
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}
} // namespace

Reader::Reader(const QLocale& locale, QDate today)
    : m_locale(locale)
    , m_today(today)
    , m_latestYear(today.year() + 1)
    , m_format(locale.dateFormat(QLocale::ShortFormat))
{
    // Days, months and years, as numbers or month names, between marks that
    // are not letters: the quick reader knows these.
    static const QRegularExpression simple(
        QStringLiteral("^(d{1,2}|M{1,4}|yy|yyyy)([^\\w']+(d{1,2}|M{1,4}|yy|yyyy))*$"));
    m_quick = simple.match(m_format).hasMatch();
    if (m_format.contains(QStringLiteral("MMM"))) {
        // The longer names first, so that "June" is not read as "Jun" and a rest.
        for (int m = 1; m <= 12; ++m)
            m_months << locale.monthName(m, QLocale::LongFormat);
        for (int m = 1; m <= 12; ++m)
            m_months << locale.monthName(m, QLocale::ShortFormat);
        for (int m = 1; m <= 12; ++m)
            m_months << locale.standaloneMonthName(m, QLocale::ShortFormat);
    }
    m_twoDigitYears = !m_format.contains(QStringLiteral("yyyy")) && m_format.contains(QStringLiteral("yy"));
}

std::optional<QDate> Reader::operator()(QByteArrayView cell)
{
    // A log's rows mostly come in date order: the same text again is the
    // same date. Formats the quick reader does not know are slow to parse,
    // so each of their texts is parsed once.
    if (m_hasLast && cell == m_lastText)
        return m_last;
    m_hasLast = true;
    m_lastText = cell;
    const auto read = [this](QByteArrayView utf8) {
        return core::withUtf16(utf8, [this](QStringView text) { return parse(text); });
    };
    if (m_quick)
        return m_last = read(cell);
    auto known = m_known.constFind(cell);
    if (known == m_known.constEnd())
        known = m_known.insert(cell, read(cell));
    return m_last = *known;
}

std::optional<QDate> Reader::parse(QStringView cell) const
{
    QDate date;
    if (m_quick) {
        // Two-digit years come in the right century already.
        if (const auto quick = readFormat(cell, m_format, m_months, m_latestYear))
            return quick;
    } else {
        const QString whole = cell.toString();
        for (const QString& text : {LogFile::shortDateOf(whole), whole})
            if (!date.isValid())
                date = m_locale.toDate(text, m_format);
    }
    if (date.isValid()) {
        if (m_twoDigitYears)
            date = QDate(fullYear(date.year() % 100, m_today), date.month(), date.day());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    if (cell.size() == 10) {
        const QDate iso = QDate::fromString(cell.toString(), Qt::ISODate);
        if (iso.isValid())
            return iso;
    }
    return std::nullopt;
}

std::optional<QDate> parse(const QString& cell, const QLocale& locale, QDate today)
{
    return Reader(locale, today).parse(cell);
}

QList<QLocale> forms(const QLocale& desktop)
{
    static const QLocale others[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),       QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Spanish, QLocale::Spain),        QLocale(QLocale::Italian, QLocale::Italy),
        QLocale(QLocale::Dutch, QLocale::Netherlands),    QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::Japanese, QLocale::Japan),       QLocale::c(),
    };
    QList<QLocale> out{desktop};
    QStringList seen{desktop.dateFormat(QLocale::ShortFormat)};
    for (const QLocale& l : others) {
        const QString format = l.dateFormat(QLocale::ShortFormat);
        if (!seen.contains(format)) {
            seen << format;
            out << l;
        }
    }
    return out;
}

QLocale formOf(const QList<QStringView>& cells, const QLocale& desktop, QDate today)
{
    return formOf(cells.size(), [&cells](qsizetype i) { return cells[i].toString(); }, desktop, today);
}

QLocale formOf(qsizetype count, const std::function<QString(qsizetype)>& cell, const QLocale& desktop, QDate today)
{
    // A long log is judged by its distinct cells, at most a few thousand
    // of them spread over it: enough to tell the forms apart quickly.
    constexpr qsizetype most = 4000;
    QStringList texts;
    {
        QSet<QString> seen;
        const qsizetype step = std::max<qsizetype>(1, count / (most * 4));
        for (qsizetype i = 0; i < count && texts.size() < most; i += step) {
            const QString text = cell(i).trimmed();
            if (!text.isEmpty() && !seen.contains(text)) {
                seen.insert(text);
                texts << text;
            }
        }
    }
    struct Score {
        qsizetype read = 0;
        qsizetype inOrder = 0;
        qint64 span = 0;
    };
    const QList<QLocale> candidates = forms(desktop);
    int best = 0;
    Score bestScore;
    for (int c = 0; c < candidates.size(); ++c) {
        const Reader reader(candidates[c], today);
        Score score;
        QDate previous, first, last;
        for (const QString& text : std::as_const(texts)) {
            const std::optional<QDate> date = reader.parse(text);
            if (!date)
                continue;
            ++score.read;
            if (previous.isValid() && *date >= previous)
                ++score.inOrder;
            previous = *date;
            if (!first.isValid() || *date < first)
                first = *date;
            if (!last.isValid() || *date > last)
                last = *date;
        }
        score.span = first.isValid() ? first.daysTo(last) : 0;
        const bool better = c == 0 || score.read > bestScore.read ||
                            (score.read == bestScore.read &&
                             (score.inOrder > bestScore.inOrder ||
                              (score.inOrder == bestScore.inOrder && score.span < bestScore.span)));
        if (better) {
            best = c;
            bestScore = score;
        }
    }
    return candidates[best];
}

QString cellOf(QDate date, const QLocale& form, QDate today)
{
    const QString cell = LogFile::dateText(form.toString(date, QLocale::ShortFormat));
    return Reader(form, today).parse(cell) == date ? cell : date.toString(Qt::ISODate);
}

} // namespace LogDate
