/*
 * Turns a day-ordered list of readings into what a member report shows. select picks the index
 * range for a span, using daysOf, and trims the listed part to twelve months before the last
 * reading. pick copies the readings at those indexes. monthly groups consecutive readings by
 * calendar month, and age splits a month count into years and months.
 */
#include "log/reportcontent.h"

#include <algorithm>
#include <cmath>

namespace ReportContent {

int daysOf(Span span)
{
    switch (span) {
    case Span::FourWeeks:
        return 28;
    case Span::ThreeMonths:
        return 91;
    case Span::OneYear:
        return 365;
    case Span::Whole:
        break;
    }
    return 0;
}

QList<Month> monthly(const QList<ChartMath::Reading>& readings)
{
    QList<Month> months;
    double sum = 0;
    int counted = 0;
    std::optional<double> previousMean;
    // A month keeps mean 0 and no change unless it has a counted reading, and previousMean then
    // skips it: January 80, February doubtful only, March 79 gives March a change of -1.
    const auto close = [&] {
        if (months.isEmpty())
            return;
        Month& m = months.last();
        if (counted == 0)
            return;
        m.mean = sum / counted;
        if (previousMean)
            m.change = m.mean - *previousMean;
        previousMean = m.mean;
    };
    for (const ChartMath::Reading& r : readings) {
        const QDate date = ChartMath::dateOfDay(std::floor(r.day));
        if (!date.isValid())
            continue;
        // A month starts whenever the month differs from the previous reading's, so readings out
        // of day order would give one month two entries.
        if (months.isEmpty() || months.last().year != date.year() || months.last().month != date.month()) {
            close();
            Month m;
            m.year = date.year();
            m.month = date.month();
            months.append(m);
            sum = 0;
            counted = 0;
        }
        Month& m = months.last();
        ++m.count;
        if (!ChartMath::counts(r)) {
            ++m.doubtful;
            continue;
        }
        // Because lowest and highest start at 0, the first counted reading of each month seeds
        // them.
        if (counted == 0 || r.weight() < m.lowest)
            m.lowest = r.weight();
        if (counted == 0 || r.weight() > m.highest)
            m.highest = r.weight();
        sum += r.weight();
        ++counted;
    }
    close();
    return months;
}

std::optional<double> bmi(double pounds, double inches)
{
    // The negated tests also reject NaN.
    if (!(pounds > 0) || !(inches > 0))
        return std::nullopt;
    // For example, 160 lb at 64 in gives 703 × 160 / 4096 ≈ 27.46.
    return 703.0 * pounds / (inches * inches);
}

Selection select(const QList<ChartMath::Reading>& readings, Span span, QDate today, bool listAll)
{
    Selection s;
    // The range is always the tail from the first reading at or after the range start.
    for (int i = ChartMath::firstFrom(readings, ChartMath::rangeStart(readings, daysOf(span), today));
         i < readings.size(); ++i)
        s.range << i;
    s.listed = s.range;
    if (listAll || s.range.isEmpty())
        return s;
    // Twelve calendar months back from the last reading's day.
    const QDate last = ChartMath::dateOfDay(std::floor(readings[s.range.last()].day));
    if (!last.isValid())
        return s;
    // For example, a last reading on 2025-03-15 lists from 2024-03-15.
    const double from = ChartMath::dayOf(last.addMonths(-12));
    const auto firstListed = std::find_if(s.range.cbegin(), s.range.cend(),
                                          [&](int i) { return readings[i].day >= from; });
    if (firstListed == s.range.cbegin())
        return s;
    s.listed = QList<int>(firstListed, s.range.cend());
    s.shortened = true;
    return s;
}

QList<ChartMath::Reading> pick(const QList<ChartMath::Reading>& readings, const QList<int>& indexes)
{
    QList<ChartMath::Reading> picked;
    picked.reserve(indexes.size());
    for (int i : indexes)
        picked << readings.at(i);
    return picked;
}

Age age(qint32 months)
{
    // Negative ages clamp to 0, and 27 months gives 2 years and 3 months.
    const qint32 m = std::max<qint32>(0, months);
    return {int(m / 12), int(m % 12)};
}

} // namespace ReportContent
