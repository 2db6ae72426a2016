/*
 * Compares a reading with the one before it and with averages of the last 7 and 30 readings,
 * truncated to integers. averageTrend needs r >= count, so row 7 is the first with a seven-row
 * trend.
 */
#include "log/trend.h"

#include "core/numbers.h"

namespace {

Trend compare(double reading, double against)
{
    if (reading < against)
        return Trend::Down;
    if (reading == against)
        return Trend::Stable;
    return Trend::Up;
}

Trend averageTrend(const std::function<double(int)>& weight, int r, int count)
{
    if (r < count)
        return Trend::Unavailable;
    qint32 sum = 0;
    for (int k = 0; k < count; ++k)
        sum = core::truncToInt32(double(sum) + weight(r - k));
    const qint32 average = core::truncToInt32(double(sum) / count);
    return compare(weight(r), average);
}

} // namespace

Trends trendsAt(const std::function<double(int)>& weight, int r)
{
    Trends t;
    if (r >= 1)
        t.lastRow = compare(weight(r), weight(r - 1));
    t.sevenRows = averageTrend(weight, r, 7);
    t.thirtyRows = averageTrend(weight, r, 30);
    return t;
}
