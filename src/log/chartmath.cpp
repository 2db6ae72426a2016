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

// Far beyond any calendar (or not a number): no date.
bool onCalendar(double day)
{
    return std::isfinite(day) && std::abs(day) <= 1e8;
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
    if (!onCalendar(day))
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
// reading. It goes on from where `check` stands, and leaves it where it
// stands before the last two readings.
void markDoubtful(QList<Reading>& out, DoubtfulCheck& check)
{
    constexpr double share = 0.10;   // of the trend's weight
    constexpr double deviations = 4; // median absolute deviations
    constexpr qsizetype recent = 30, fewest = 7;
    DoubtfulCheck now = check;
    const qsizetype keepAt = std::max(check.next, out.size() - 2);
    for (qsizetype i = check.next; i < out.size(); ++i) {
        if (i == keepAt) {
            check = now;
            check.next = i;
        }
        out[i].doubtful = false;
        const double w = out[i].weight();
        double bound = share * now.level;
        // A noisy log's own spread, when it is wider; worked out only for
        // a reading beyond the usual bound.
        if (now.started && std::abs(w - now.level) > bound && std::abs(w - now.lastWeight) > bound &&
            now.residuals.size() >= fewest) {
            const double middle = median(now.residuals);
            QList<double> spread;
            for (double r : std::as_const(now.residuals))
                spread << std::abs(r - middle);
            bound = std::max(bound, deviations * median(spread));
        }
        const auto near = [&](double a, double b) { return std::abs(a - b) <= bound; };
        if (!now.started) {
            // The first reading counts unless the two after it agree with
            // each other and not with it: a first reading mistyped.
            bound = share * w;
            if (i + 2 < out.size() && !near(out[i + 1].weight(), w) && !near(out[i + 2].weight(), w) &&
                std::abs(out[i + 1].weight() - out[i + 2].weight()) <= share * out[i + 1].weight())
                out[i].doubtful = true;
            else
                now.level = w;
        } else if (!near(w, now.level) && !near(w, now.lastWeight)) {
            const bool confirmed = i + 2 < out.size() && near(out[i + 1].weight(), w) && near(out[i + 2].weight(), w);
            if (!confirmed) {
                out[i].doubtful = true;
                continue;
            }
        }
        if (out[i].doubtful)
            continue;
        now.residuals << w - now.level;
        if (now.residuals.size() > recent)
            now.residuals.removeFirst();
        const qint64 day = whole(out[i].day);
        if (now.started) {
            // The days since the last reading lie on the line between them.
            for (qint64 d = now.lastDay + 1; d <= day; ++d)
                now.level += smoothing * (now.lastWeight + (w - now.lastWeight) * double(d - now.lastDay) /
                                                               double(day - now.lastDay) -
                                          now.level);
        }
        now.started = true;
        now.lastWeight = w;
        now.lastDay = day;
    }
}

// Row i of the log as a reading, its day still to be placed when it has no
// date; none when its weight is not plausible.
std::optional<Reading> readingOf(const QList<LogRow>& rows, qsizetype i, LogDate::Reader& dates)
{
    const double weight = rows[i].weight();
    if (!isPlausible(weight))
        return std::nullopt;
    Reading r;
    r.row = int(i);
    r.setWeight(weight);
    if (const std::optional<QDate> date = dates(rows[i].cellBytes(LogRow::Date))) {
        r.dated = true;
        r.day = dayOf(*date);
    }
    return r;
}

} // namespace

QList<Reading> readings(const QList<LogRow>& rows, const QLocale& locale, QDate today, DoubtfulCheck* check)
{
    QList<Reading> out;
    out.reserve(rows.size());
    LogDate::Reader dates(locale, today);
    bool inOrder = true;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (const std::optional<Reading> r = readingOf(rows, i, dates))
            out.append(*r);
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
    DoubtfulCheck fromTheStart;
    if (!check)
        check = &fromTheStart;
    *check = {};
    markDoubtful(out, *check);
    return out;
}

std::optional<qsizetype> extend(QList<Reading>& readings, DoubtfulCheck& check, const QList<LogRow>& rows,
                                qsizetype from, const QLocale& locale, QDate today)
{
    // Where every added row that is a reading has a date on or after the
    // last reading's, they simply follow; undated readings at the end would
    // be spread out again.
    LogDate::Reader dates(locale, today);
    QList<Reading> added;
    for (qsizetype i = from; i < rows.size(); ++i) {
        const std::optional<Reading> r = readingOf(rows, i, dates);
        if (!r)
            continue;
        const Reading* last = !added.isEmpty() ? &added.constLast() : !readings.isEmpty() ? &readings.constLast() : nullptr;
        if (!r->dated || (last && (!last->dated || last->day > r->day)))
            return std::nullopt;
        added.append(*r);
    }
    if (added.isEmpty())
        return readings.size();
    readings.append(added);
    // The last two readings before them may be confirmed now.
    const qsizetype changed = check.next;
    markDoubtful(readings, check);
    return changed;
}

namespace {

// A day's readings that count, added up in their order.
struct DaySum {
    qint64 day = 0;
    double sum = 0;
    int count = 0;
    double mean() const { return sum / count; }
};

// Adds up each day's readings that count, for readings that come by day.
void addUpDays(QList<DaySum>& days, QList<Reading>::const_iterator begin, QList<Reading>::const_iterator end)
{
    for (auto r = begin; r != end; ++r) {
        if (!counts(*r))
            continue;
        const qint64 day = whole(r->day);
        if (days.isEmpty() || days.last().day != day)
            days.append({day, 0.0, 0});
        days.last().sum += r->weight();
        days.last().count += 1;
    }
}

// The trend carried on from `previous`, the day its last value is for,
// through the days after it.
void carryOn(DailyTrend& trend, const DaySum& previous, QList<DaySum>::const_iterator next,
             QList<DaySum>::const_iterator end)
{
    if (next == end)
        return;
    const qint64 last = (end - 1)->day;
    trend.values.reserve(last - trend.firstDay + 1);
    qint64 previousDay = previous.day;
    double previousMean = previous.mean();
    double value = trend.values.last();
    for (qint64 day = previousDay + 1; day <= last; ++day) {
        double weight;
        if (next->day == day) {
            weight = next->mean();
            previousDay = day;
            previousMean = weight;
            ++next;
        } else {
            // A day without a reading: on the line between the readings around it.
            weight = previousMean + (next->mean() - previousMean) * double(day - previousDay) /
                                        double(next->day - previousDay);
        }
        value += smoothing * (weight - value);
        trend.values.append(value);
    }
}

} // namespace

DailyTrend dailyTrend(const QList<Reading>& readings)
{
    DailyTrend trend;
    // Each day with its mean weight, in day order.
    QList<DaySum> days;
    const auto byDay = [](const Reading& a, const Reading& b) { return whole(a.day) < whole(b.day); };
    if (std::is_sorted(readings.begin(), readings.end(), byDay)) {
        // Readings come by day: added up as they come.
        addUpDays(days, readings.cbegin(), readings.cend());
    } else {
        QList<Reading> sorted = readings;
        std::stable_sort(sorted.begin(), sorted.end(), byDay);
        addUpDays(days, sorted.cbegin(), sorted.cend());
    }
    if (days.isEmpty())
        return trend;
    trend.firstDay = days.first().day;
    trend.values.append(days.first().mean());
    carryOn(trend, days.first(), days.cbegin() + 1, days.cend());
    return trend;
}

void extendDailyTrend(DailyTrend& trend, const QList<Reading>& readings, qsizetype from)
{
    if (from >= readings.size())
        return;
    // From the last day before the changed readings' first one that has a
    // reading that counts: the trend up to that day stays as it is.
    const qint64 firstChanged = whole(readings[from].day);
    qsizetype start = from;
    while (start > 0 && whole(readings[start - 1].day) >= firstChanged)
        --start;
    qsizetype before = start;
    while (before > 0 && !counts(readings[before - 1]))
        --before;
    if (trend.isEmpty() || before == 0) {
        trend = dailyTrend(readings);
        return;
    }
    QList<DaySum> previous;
    qsizetype dayStart = before - 1;
    while (dayStart > 0 && whole(readings[dayStart - 1].day) == whole(readings[before - 1].day))
        --dayStart;
    addUpDays(previous, readings.cbegin() + dayStart, readings.cbegin() + before);
    trend.values.resize(previous.first().day - trend.firstDay + 1);
    QList<DaySum> days;
    addUpDays(days, readings.cbegin() + start, readings.cend());
    carryOn(trend, previous.first(), days.cbegin(), days.cend());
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

namespace {

qint64 mondayOf(qint64 day)
{
    // Day 0, January 1, 1970, was a Thursday.
    return day - (((day + 3) % 7) + 7) % 7;
}

// Adds the weeks of readings that come by day, each week after the last
// one in `out`.
void addWeeks(QList<WeekMean>& out, QList<Reading>::const_iterator begin, QList<Reading>::const_iterator end)
{
    double sum = 0, lowest = 0, highest = 0;
    qsizetype first = out.size();
    const auto close = [&] {
        // The rounded sum can put the mean a hair outside the week's readings
        // (three of 1.9 make 1.8999999999999997): it stays among them.
        if (out.size() > first)
            out.last().mean = std::clamp(sum / out.last().count, lowest, highest);
    };
    for (auto r = begin; r != end; ++r) {
        if (!counts(*r) || !onCalendar(r->day))
            continue;
        const qint64 monday = mondayOf(whole(r->day));
        if (out.size() == first || out.last().monday != monday) {
            close();
            out.append({monday, 0, 0});
            sum = 0;
            lowest = highest = r->weight();
        }
        sum += r->weight();
        lowest = std::min(lowest, r->weight());
        highest = std::max(highest, r->weight());
        out.last().count += 1;
    }
    close();
}

} // namespace

QList<WeekMean> weeklyMeans(const QList<Reading>& readings)
{
    // The readings come by day, so each week's come together.
    QList<WeekMean> out;
    addWeeks(out, readings.cbegin(), readings.cend());
    return out;
}

void extendWeeklyMeans(QList<WeekMean>& weeks, const QList<Reading>& readings, qsizetype from)
{
    if (from >= readings.size())
        return;
    // The changed readings' weeks are added up again.
    const qint64 monday = mondayOf(whole(readings[from].day));
    while (!weeks.isEmpty() && weeks.last().monday >= monday)
        weeks.removeLast();
    qsizetype start = from;
    while (start > 0 && whole(readings[start - 1].day) >= monday)
        --start;
    addWeeks(weeks, readings.cbegin() + start, readings.cend());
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
