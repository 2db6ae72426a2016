#include "log/chartmath.h"

#include "core/numbers.h"
#include "log/logdate.h"
#include "log/logfile.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ChartMath {

namespace {
const QDate epoch(1970, 1, 1);
constexpr double steadyRate = 0.05; // lb/week
constexpr qint64 rateWindow = 28;   // days
constexpr int rateReadings = 3;
constexpr qint64 rateSpan = 10; // days
constexpr qint64 maxGap = 14;   // days: the rate never reaches across a longer gap
constexpr double smoothing = 0.1;

qint64 whole(double day)
{
    return qint64(std::floor(day));
}
} // namespace

QString dayMonthFormat(const QLocale& locale)
{
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = date.indexOf(u'd'), month = date.indexOf(u'M');
    if (day < 0 || month < 0 || month < day)
        return QStringLiteral("MMM d");
    // "5. Okt." where the day carries a point ("05.10.26"), "5 oct." elsewhere.
    const qsizetype after = day + (date.mid(day).startsWith(QStringLiteral("dd")) ? 2 : 1);
    return after < date.size() && date[after] == u'.' ? QStringLiteral("d. MMM") : QStringLiteral("d MMM");
}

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

namespace {

double median(QList<double> values)
{
    const qsizetype mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    if (values.size() % 2 == 1)
        return values[mid];
    return (values[mid] + *std::max_element(values.begin(), values.begin() + mid)) / 2;
}

// Marks the readings (by day) that lie far from the trend so far and from
// the last reading that counted, unless the next two readings come near
// them. The trend followed here is the daily one, advanced reading by
// reading.
void markDoubtful(QList<Reading>& out)
{
    constexpr double share = 0.10;   // of the trend's weight
    constexpr double deviations = 4; // median absolute deviations
    constexpr qsizetype recent = 30, fewest = 7;
    double level = 0;
    bool started = false;
    double lastWeight = 0;
    qint64 lastDay = 0;
    QList<double> residuals;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const double w = out[i].weight();
        double bound = share * level;
        // A noisy log's own spread, when it is wider; worked out only for
        // a reading beyond the usual bound.
        if (started && std::abs(w - level) > bound && std::abs(w - lastWeight) > bound &&
            residuals.size() >= fewest) {
            const double middle = median(residuals);
            QList<double> spread;
            for (double r : std::as_const(residuals))
                spread << std::abs(r - middle);
            bound = std::max(bound, deviations * median(spread));
        }
        const auto near = [&](double a, double b) { return std::abs(a - b) <= bound; };
        if (!started) {
            // The first reading counts unless the two after it agree with
            // each other and not with it: a first reading mistyped.
            bound = share * w;
            if (i + 2 < out.size() && !near(out[i + 1].weight(), w) && !near(out[i + 2].weight(), w) &&
                std::abs(out[i + 1].weight() - out[i + 2].weight()) <= share * out[i + 1].weight())
                out[i].doubtful = true;
            else
                level = w;
        } else if (!near(w, level) && !near(w, lastWeight)) {
            const bool confirmed = i + 2 < out.size() && near(out[i + 1].weight(), w) && near(out[i + 2].weight(), w);
            if (!confirmed) {
                out[i].doubtful = true;
                continue;
            }
        }
        if (out[i].doubtful)
            continue;
        residuals << w - level;
        if (residuals.size() > recent)
            residuals.removeFirst();
        const qint64 day = whole(out[i].day);
        if (started) {
            // The days since the last reading lie on the line between them.
            for (qint64 d = lastDay + 1; d <= day; ++d)
                level += smoothing * (lastWeight + (w - lastWeight) * double(d - lastDay) / double(day - lastDay) - level);
        }
        started = true;
        lastWeight = w;
        lastDay = day;
    }
}

} // namespace

QList<Reading> readings(const QList<LogRow>& rows, const QLocale& locale, QDate today)
{
    QList<Reading> out;
    out.reserve(rows.size());
    LogDate::Reader dates(locale, today);
    bool inOrder = true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double weight = rows[i].weight();
        if (!isPlausible(weight))
            continue;
        Reading r;
        r.row = int(i);
        r.setWeight(weight);
        if (const std::optional<QDate> date = dates(rows[i].cellBytes(LogRow::Date))) {
            r.dated = true;
            r.day = dayOf(*date);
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
        // With no dated reading at all, they end today.
        const double start = before ? out[i - 1].day
                             : after ? out[end].day - double(end - i + 1)
                                     : dayOf(today) - double(end - i);
        const double stop = after ? out[end].day : start + double(end - i + 1);
        const double step = (stop - start) / double(end - i + 1);
        for (qsizetype k = i; k < end; ++k)
            out[k].day = start + step * double(k - i + 1);
        i = end;
    }
    for (qsizetype k = 1; k < out.size() && inOrder; ++k)
        inOrder = out[k - 1].day <= out[k].day;
    // (Rows come in order: by day, then row, is by day keeping their
    // order, and needs no second list as a stable sort would.)
    if (!inOrder)
        std::sort(out.begin(), out.end(),
                  [](const Reading& a, const Reading& b) { return a.day < b.day || (a.day == b.day && a.row < b.row); });
    markDoubtful(out);
    return out;
}

DailyTrend dailyTrend(const QList<Reading>& readings)
{
    DailyTrend trend;
    if (readings.isEmpty())
        return trend;
    // Each day with its mean weight, in day order.
    QList<std::pair<qint64, std::pair<double, int>>> days;
    const auto add = [&days](qint64 day, double weight) {
        if (days.isEmpty() || days.last().first != day)
            days.append({day, {0.0, 0}});
        days.last().second.first += weight;
        days.last().second.second += 1;
    };
    const auto byDay = [](const Reading& a, const Reading& b) { return whole(a.day) < whole(b.day); };
    if (std::is_sorted(readings.begin(), readings.end(), byDay)) {
        // Readings come by day: added up as they come.
        for (const Reading& r : readings)
            if (counts(r))
                add(whole(r.day), r.weight());
    } else {
        QList<std::pair<qint64, double>> sorted;
        sorted.reserve(readings.size());
        for (const Reading& r : readings)
            if (counts(r))
                sorted.append({whole(r.day), r.weight()});
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [day, weight] : std::as_const(sorted))
            add(day, weight);
    }
    if (days.isEmpty())
        return trend;
    trend.firstDay = days.first().first;
    const qint64 last = days.last().first;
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

double rangeStart(const QList<Reading>& readings, int days, QDate today)
{
    if (days <= 0)
        return -1e300;
    double lastDay = readings.isEmpty() ? dayOf(today) : readings.first().day;
    for (const Reading& r : readings)
        lastDay = std::max(lastDay, r.day);
    return lastDay - days;
}

int firstFrom(const QList<Reading>& readings, double from)
{
    return int(std::lower_bound(readings.begin(), readings.end(), from,
                                [](const Reading& r, double day) { return r.day < day; }) -
               readings.begin());
}

QList<int> thinned(const QList<Reading>& readings, int first, int most)
{
    qsizetype count = 0;
    for (qsizetype i = first; i < readings.size(); ++i)
        count += counts(readings[i]) ? 1 : 0;
    const qsizetype stretch = qMax<qsizetype>(1, (count + most / 2 - 1) / (most / 2));
    QList<int> drawn;
    drawn.reserve(std::min<qsizetype>(count, most + 2));
    qsizetype inStretch = 0;
    int lo = -1, hi = -1;
    const auto flush = [&] {
        if (lo < 0)
            return;
        drawn << std::min(lo, hi);
        if (hi != lo)
            drawn << std::max(lo, hi);
        lo = hi = -1;
        inStretch = 0;
    };
    for (int i = first; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (!counts(r))
            continue;
        if (lo < 0 || r.weight() < readings[lo].weight())
            lo = i;
        if (hi < 0 || r.weight() > readings[hi].weight())
            hi = i;
        if (++inStretch == stretch)
            flush();
    }
    flush();
    return drawn;
}

QList<std::pair<qint64, double>> trendPoints(const DailyTrend& daily, qint64 firstDay, int most)
{
    QList<std::pair<qint64, double>> points;
    if (daily.isEmpty())
        return points;
    firstDay = std::max(daily.firstDay, firstDay);
    const qint64 step = std::max<qint64>(1, (daily.lastDay() - firstDay) / most + 1);
    for (qint64 d = firstDay; d <= daily.lastDay(); d += step)
        points.append({d, daily.at(d)});
    if (points.isEmpty() || points.last().first < daily.lastDay())
        points.append({daily.lastDay(), daily.at(daily.lastDay())});
    return points;
}

std::optional<double> weeklyRate(const QList<Reading>& readings)
{
    // Each day's mean weight, from the last reading's day back. Only
    // readings with a date of their own count: a rate over days that were
    // guessed would be made up.
    QList<std::pair<qint64, std::pair<double, int>>> days; // newest first
    int count = 0;
    for (qsizetype i = readings.size() - 1; i >= 0; --i) {
        const Reading& r = readings[i];
        if (!r.dated || !counts(r))
            continue;
        const qint64 day = whole(r.day);
        if (!days.isEmpty() && days.last().first != day) {
            if (days.last().first - day > maxGap || days.first().first - day >= rateWindow)
                break;
        }
        if (days.isEmpty() || days.last().first != day)
            days.append({day, {0.0, 0}});
        days.last().second.first += r.weight();
        days.last().second.second += 1;
        ++count;
    }
    if (count < rateReadings || days.first().first - days.last().first < rateSpan)
        return std::nullopt;
    // The least-squares line through the days' means, each day weighed by
    // its readings.
    double n = 0, sx = 0, sy = 0;
    for (const auto& [day, sum] : std::as_const(days)) {
        const double x = double(day - days.last().first);
        n += sum.second;
        sx += x * sum.second;
        sy += sum.first;
    }
    const double mx = sx / n, my = sy / n;
    double sxy = 0, sxx = 0;
    for (const auto& [day, sum] : std::as_const(days)) {
        const double x = double(day - days.last().first) - mx;
        sxy += x * (sum.first - my * sum.second);
        sxx += x * x * sum.second;
    }
    return sxy / sxx * 7;
}

Projection project(const QList<Reading>& readings, const DailyTrend& daily, double goal, QDate today)
{
    Projection p;
    if (daily.isEmpty())
        return p;
    // A log left for weeks says when its last reading was, not where it
    // would have led.
    if (today.isValid() && dayOf(today) - double(daily.lastDay()) > double(rateWindow)) {
        p.kind = Projection::Stale;
        p.date = dateOfDay(double(daily.lastDay()));
        return p;
    }
    const std::optional<double> rate = weeklyRate(readings);
    if (!rate)
        return p;
    p.rate = *rate;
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
        const double days = std::ceil((goal - trend) / (*rate / 7));
        p.kind = Projection::Reached;
        p.date = dateOfDay(double(daily.lastDay()) + days);
        const QDate from = today.isValid() ? today : dateOfDay(double(daily.lastDay()));
        if (!p.date.isValid() || p.date > from.addYears(2)) {
            p.kind = Projection::BeyondTwoYears;
            p.date = {};
        }
    }
    return p;
}

QString describe(const Projection& p, const QLocale& locale, Units::Weight unit)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ChartMath", text); };
    switch (p.kind) {
    case Projection::TooFewReadings:
        return tr("Too few readings for a projection: it needs three across at least ten days of the last "
                  "four weeks.");
    case Projection::Stale:
        return tr("No projection: the last reading was on %1.").arg(locale.toString(p.date, QLocale::LongFormat));
    case Projection::BeyondTwoYears:
        return tr("Goal reached in more than two years at this rate (%1/week).")
            .arg(Units::showRate(p.rate, unit, locale));
    case Projection::NoGoal:
        return tr("No weight goal is set.");
    case Projection::AtGoal:
        return tr("The trend is at the goal.");
    case Projection::Steady:
        return tr("The trend is steady; no goal date can be projected.");
    case Projection::AwayFromGoal:
        return tr("The trend is not moving toward the goal (%1/week).").arg(Units::showRate(p.rate, unit, locale));
    case Projection::Reached:
        break;
    }
    return tr("Goal reached around %1 at %2/week")
        .arg(locale.toString(p.date, QLocale::LongFormat), Units::showRate(p.rate, unit, locale));
}

Statistics statistics(const QList<Reading>& readings)
{
    Statistics s;
    s.count = int(readings.size());
    const auto dateOf = [](const Reading& r) { return r.dated ? dateOfDay(r.day) : QDate(); };
    bool any = false;
    for (const Reading& r : readings) {
        if (r.dated) {
            const QDate d = dateOfDay(r.day);
            if (!s.from.isValid() || d < s.from)
                s.from = d;
            if (!s.to.isValid() || d > s.to)
                s.to = d;
        }
        if (!counts(r)) {
            ++s.doubtful;
            continue;
        }
        // By day, so the last reading of the list is the latest.
        if (!any) {
            s.first = s.lowest = s.highest = r.weight();
            s.firstDate = s.lowestDate = s.highestDate = dateOf(r);
            any = true;
        }
        if (r.weight() < s.lowest) {
            s.lowest = r.weight();
            s.lowestDate = dateOf(r);
        }
        if (r.weight() > s.highest) {
            s.highest = r.weight();
            s.highestDate = dateOf(r);
        }
        s.last = r.weight();
        s.lastDate = dateOf(r);
    }
    s.change = s.last - s.first;
    return s;
}

QList<WeekMean> weeklyMeans(const QList<Reading>& readings)
{
    // The readings come by day, so each week's come together.
    QList<WeekMean> out;
    double sum = 0, lowest = 0, highest = 0;
    const auto close = [&] {
        // The rounded sum can put the mean a hair outside the week's readings
        // (three of 1.9 make 1.8999999999999997): it stays among them.
        if (!out.isEmpty())
            out.last().mean = std::clamp(sum / out.last().count, lowest, highest);
    };
    for (const Reading& r : readings) {
        if (!counts(r) || !dateOfDay(r.day).isValid())
            continue;
        // Day 0, January 1, 1970, was a Thursday.
        const qint64 day = whole(r.day);
        const qint64 monday = day - (((day + 3) % 7) + 7) % 7;
        if (out.isEmpty() || out.last().monday != monday) {
            close();
            out.append({monday, 0, 0});
            sum = 0;
            lowest = highest = r.weight();
        }
        sum += r.weight();
        lowest = std::min(lowest, r.weight());
        highest = std::max(highest, r.weight());
        out.last().count += 1;
    }
    close();
    return out;
}

namespace {
// The multiples of `step` just around [low, high]. A product can round past
// the end it should hold (95 × 0.02 is 1.9000000000000001, above 1.9): the
// end is then the range's own, which is that multiple to within rounding.
std::pair<double, double> onSteps(double low, double high, double step)
{
    return {std::min(std::floor(low / step) * step, low), std::max(std::ceil(high / step) * step, high)};
}
} // namespace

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
    const auto [from, to] = onSteps(low, high, step);
    return {from, to, step};
}

WeightScale weightScale(double lowPounds, double highPounds, Units::Weight unit, int ticks)
{
    const double factor = unit == Units::Weight::Kilograms ? Units::kilogramsPerPound : 1.0;
    Scale s;
    if (unit == Units::Weight::Stones) {
        // Whole pounds, half stones or stones, the smallest step that gives
        // at most 8 ticks; a narrow range is widened to 4.
        constexpr int most = 8, fewest = 4;
        double step = 1;
        for (double m : {1.0, 2.0, 7.0, 14.0, 28.0, 70.0, 140.0, 280.0, 700.0, 1400.0}) {
            step = m;
            const auto [from, to] = onSteps(lowPounds, highPounds, step);
            if (std::llround((to - from) / step) + 1 <= most)
                break;
        }
        auto [from, to] = onSteps(lowPounds, highPounds, step);
        while (std::llround((to - from) / step) + 1 < fewest) {
            from = std::max(0.0, from - step);
            to += step;
        }
        s = {from, to, step};
    } else {
        s = roundScale(lowPounds * factor, highPounds * factor, ticks);
    }
    // Back in pounds the ends hold the range still, whatever the division rounds to.
    WeightScale w{std::min(s.low / factor, lowPounds), std::max(s.high / factor, highPounds), s.step, {}};
    const qint64 count = std::min<qint64>(qint64(std::llround((s.high - s.low) / s.step)), 100);
    for (qint64 i = 0; i <= count; ++i)
        w.ticks << (s.low + double(i) * s.step) / factor;
    return w;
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
        const int every = span <= 7 ? 1 : 2;
        for (qint64 d = firstDay; d <= lastDay; d += every)
            t.days << d;
    } else if (span <= 91) {
        t.unit = TimeTicks::Weeks;
        const int every = span <= 56 ? 1 : 2;
        for (QDate d = first.addDays((8 - first.dayOfWeek()) % 7); d <= last; d = d.addDays(7 * every))
            t.days << qint64(dayOf(d));
    } else if (span <= 3 * 366) {
        t.unit = TimeTicks::Months;
        // A month's label holds its year: at most about seven fit.
        const int every = span <= 183 ? 1 : span <= 366 ? 2 : span <= 2 * 366 ? 4 : 6;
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
