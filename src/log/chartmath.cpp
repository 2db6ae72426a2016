#include "log/chartmath.h"

#include "core/numbers.h"
#include "log/logfile.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace ChartMath {

namespace {
const QDate epoch(1970, 1, 1);
constexpr double steadyRate = 0.05; // lb/week
constexpr qint64 rateWindow = 28;   // days
constexpr int rateReadings = 3;
constexpr qint64 rateSpan = 10; // days
constexpr double smoothing = 0.1;

qint64 whole(double day)
{
    return qint64(std::floor(day));
}
} // namespace

QDate dateOfDay(double day)
{
    // Far beyond any calendar (or not a number): no date.
    if (!std::isfinite(day) || std::abs(day) > 1e8)
        return {};
    return epoch.addDays(whole(day));
}

double dayOf(QDate date)
{
    return double(epoch.daysTo(date));
}

std::optional<QDate> parseDate(const QString& cell, const QLocale& locale, QDate today)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QString& text : {LogFile::shortDateOf(cell), cell}) {
        QDate date = locale.toDate(text, format);
        if (!date.isValid())
            continue;
        if (!format.contains(QStringLiteral("yyyy")) && format.contains(QStringLiteral("yy"))) {
            while (date.year() < today.year() - 80)
                date = date.addYears(100);
            while (date.year() > today.year() + 20)
                date = date.addYears(-100);
        }
        return date;
    }
    const QDate iso = QDate::fromString(cell, Qt::ISODate);
    if (iso.isValid() && cell.size() == 10)
        return iso;
    return std::nullopt;
}

QList<Reading> readings(const QList<LogRow>& rows, const QLocale& locale, QDate today)
{
    QList<Reading> out;
    // Long logs repeat their dates: each text is parsed once.
    QHash<QStringView, std::optional<QDate>> dates;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double weight = rows[i].weight();
        if (!isPlausible(weight))
            continue;
        Reading r;
        r.row = int(i);
        r.weight = weight;
        const QStringView cell = rows[i].cell(LogRow::Date);
        auto known = dates.constFind(cell);
        if (known == dates.constEnd())
            known = dates.insert(cell, parseDate(cell.toString(), locale, today));
        if (*known) {
            r.dated = true;
            r.day = dayOf(**known);
        }
        out.append(r);
    }
    // Undated readings between their dated neighbours, spread evenly.
    qsizetype i = 0;
    while (i < out.size()) {
        if (out[i].dated) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < out.size() && !out[end].dated)
            ++end;
        const bool before = i > 0, after = end < out.size();
        const double start = before ? out[i - 1].day : (after ? out[end].day - double(end - i + 1) : 0);
        const double stop = after ? out[end].day : start + double(end - i + 1);
        const double step = (stop - start) / double(end - i + 1);
        for (qsizetype k = i; k < end; ++k)
            out[k].day = start + step * double(k - i + 1);
        i = end;
    }
    const DailyTrend trend = dailyTrend(out);
    for (Reading& r : out)
        r.trend = trend.at(whole(r.day));
    return out;
}

DailyTrend dailyTrend(const QList<Reading>& readings)
{
    DailyTrend trend;
    if (readings.isEmpty())
        return trend;
    std::map<qint64, std::pair<double, int>> days; // day: sum, count
    for (const Reading& r : readings) {
        auto& d = days[whole(r.day)];
        d.first += r.weight;
        d.second += 1;
    }
    trend.firstDay = days.begin()->first;
    const qint64 last = days.rbegin()->first;
    trend.values.reserve(last - trend.firstDay + 1);
    auto next = days.begin();
    qint64 previousDay = next->first;
    double previousMean = next->second.first / next->second.second;
    double value = previousMean;
    for (qint64 day = trend.firstDay; day <= last; ++day) {
        double weight;
        if (next != days.end() && next->first == day) {
            weight = next->second.first / next->second.second;
            previousDay = day;
            previousMean = weight;
            ++next;
        } else {
            // A day without a reading: on the line between the readings around it.
            const double nextMean = next->second.first / next->second.second;
            weight = previousMean + (nextMean - previousMean) * double(day - previousDay) /
                                        double(next->first - previousDay);
        }
        value = day == trend.firstDay ? weight : value + smoothing * (weight - value);
        trend.values.append(value);
    }
    return trend;
}

std::optional<double> weeklyRate(const QList<Reading>& readings)
{
    const DailyTrend trend = dailyTrend(readings);
    if (trend.isEmpty())
        return std::nullopt;
    const qint64 last = trend.lastDay();
    const qint64 from = std::max(trend.firstDay, last - rateWindow);
    int count = 0;
    qint64 earliest = last;
    for (const Reading& r : readings) {
        const qint64 day = whole(r.day);
        if (day >= from && day <= last) {
            ++count;
            earliest = std::min(earliest, day);
        }
    }
    if (count < rateReadings || last - earliest < rateSpan)
        return std::nullopt;
    return (trend.at(last) - trend.at(from)) / double(last - from) * 7;
}

Projection project(const QList<Reading>& readings, double goal)
{
    Projection p;
    const std::optional<double> rate = weeklyRate(readings);
    if (!rate)
        return p;
    p.rate = *rate;
    const DailyTrend daily = dailyTrend(readings);
    const double trend = daily.at(daily.lastDay());
    if (!(goal > 0)) {
        p.kind = Projection::NoGoal;
    } else if (std::abs(trend - goal) < 0.5) {
        p.kind = Projection::AtGoal;
    } else if (std::abs(*rate) < steadyRate) {
        p.kind = Projection::Steady;
    } else if ((goal - trend) * *rate < 0) {
        p.kind = Projection::AwayFromGoal;
    } else {
        p.kind = Projection::Reached;
        p.date = dateOfDay(double(daily.lastDay()) + std::ceil((goal - trend) / (*rate / 7)));
        if (!p.date.isValid())
            p.kind = Projection::Steady;
    }
    return p;
}

QString describe(const Projection& p, const QLocale& locale)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ChartWindow", text); };
    switch (p.kind) {
    case Projection::TooFewReadings:
        return tr("Too few readings for a projection: it needs three across at least ten days of the last "
                  "four weeks.");
    case Projection::NoGoal:
        return tr("No weight goal is set.");
    case Projection::AtGoal:
        return tr("The trend is at the goal.");
    case Projection::Steady:
        return tr("The trend is steady; no goal date can be projected.");
    case Projection::AwayFromGoal:
        return tr("The trend is not moving toward the goal (%1 lb/week).").arg(locale.toString(p.rate, 'f', 1));
    case Projection::Reached:
        break;
    }
    return tr("Goal reached around %1 at %2 lb/week")
        .arg(locale.toString(p.date, QLocale::LongFormat), locale.toString(p.rate, 'f', 1));
}

Statistics statistics(const QList<Reading>& readings)
{
    Statistics s;
    s.count = int(readings.size());
    if (readings.isEmpty())
        return s;
    s.first = readings.first().weight;
    s.last = readings.last().weight;
    s.lowest = s.highest = s.first;
    for (const Reading& r : readings) {
        s.lowest = std::min(s.lowest, r.weight);
        s.highest = std::max(s.highest, r.weight);
        if (r.dated) {
            const QDate d = dateOfDay(r.day);
            if (!s.from.isValid() || d < s.from)
                s.from = d;
            if (!s.to.isValid() || d > s.to)
                s.to = d;
        }
    }
    s.change = s.last - s.first;
    return s;
}

QList<WeekMean> weeklyMeans(const QList<Reading>& readings)
{
    std::map<qint64, std::pair<double, int>> weeks;
    for (const Reading& r : readings) {
        const QDate d = dateOfDay(r.day);
        if (!d.isValid())
            continue;
        auto& w = weeks[whole(dayOf(d.addDays(1 - d.dayOfWeek())))];
        w.first += r.weight;
        w.second += 1;
    }
    QList<WeekMean> out;
    for (const auto& [monday, sum] : weeks)
        out.append({monday, sum.first / sum.second, sum.second});
    return out;
}

Scale roundScale(double low, double high, int ticks)
{
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double rough = (high - low) / std::max(1, ticks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (step >= rough)
            break;
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

TimeTicks timeTicks(qint64 firstDay, qint64 lastDay)
{
    TimeTicks t;
    const qint64 span = std::max<qint64>(1, lastDay - firstDay);
    const QDate first = dateOfDay(double(firstDay)), last = dateOfDay(double(lastDay));
    if (!first.isValid() || !last.isValid())
        return t;
    if (span <= 14) {
        t.unit = TimeTicks::Days;
        for (qint64 d = firstDay; d <= lastDay; ++d)
            t.days << d;
    } else if (span <= 91) {
        t.unit = TimeTicks::Weeks;
        const int every = span <= 56 ? 1 : 2;
        for (QDate d = first.addDays((8 - first.dayOfWeek()) % 7); d <= last; d = d.addDays(7 * every))
            t.days << qint64(dayOf(d));
    } else if (span <= 3 * 366) {
        t.unit = TimeTicks::Months;
        const int every = span <= 366 ? 1 : 3;
        QDate d(first.year(), first.month(), 1);
        if (d < first)
            d = d.addMonths(1);
        for (; d <= last; d = d.addMonths(every))
            t.days << qint64(dayOf(d));
    } else {
        t.unit = TimeTicks::Years;
        const int years = last.year() - first.year();
        const int every = std::max(1, years / 10);
        for (QDate d(first.year() + 1, 1, 1); d <= last; d = d.addYears(every))
            t.days << qint64(dayOf(d));
    }
    return t;
}

} // namespace ChartMath
