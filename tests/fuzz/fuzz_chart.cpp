// The chart's arithmetic over any log: the trend, the rate and the
// projection stay finite, the scales hold what they are asked to, and no
// date or day number leaves the calendar.
#include "fuzzcheck.h"
#include "log/chartmath.h"
#include "log/logfile.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first four bytes are the goal; the rest is the log.
    if (size < 4)
        return 0;
    float goal = 0;
    std::memcpy(&goal, data, sizeof goal);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 13);
    const QList<LogRow> log = LogFile::parse(QByteArray(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4)));
    const QList<ChartMath::Reading> readings = ChartMath::readings(log, us, today);
    for (const ChartMath::Reading& r : readings) {
        FUZZ_CHECK(ChartMath::isPlausible(r.weight()));
        FUZZ_CHECK(std::isfinite(r.day));
    }
    const ChartMath::DailyTrend trend = ChartMath::dailyTrend(readings);
    for (double value : trend.values)
        FUZZ_CHECK(value >= ChartMath::lowestWeight && value <= ChartMath::highestWeight);
    const ChartMath::Projection projection = ChartMath::project(readings, trend, double(goal), today);
    FUZZ_CHECK(std::isfinite(projection.rate));
    if (projection.kind == ChartMath::Projection::Reached)
        FUZZ_CHECK(projection.date.isValid() && projection.date > QDate(1900, 1, 1));
    FUZZ_CHECK(!ChartMath::describe(projection, us).contains(QStringLiteral("nan")));
    if (const auto rate = ChartMath::weeklyRate(readings))
        FUZZ_CHECK(std::isfinite(*rate));

    const ChartMath::Statistics s = ChartMath::statistics(readings);
    for (const ChartMath::WeekMean& w : ChartMath::weeklyMeans(readings))
        FUZZ_CHECK(w.count > 0 && w.mean >= s.lowest && w.mean <= s.highest);
    if (!readings.isEmpty()) {
        const ChartMath::Scale scale = ChartMath::roundScale(s.lowest, s.highest);
        FUZZ_CHECK(scale.step > 0 && scale.low <= s.lowest && scale.high >= s.highest);
        FUZZ_CHECK((scale.high - scale.low) / scale.step <= 20);
        for (const Units::Weight unit :
             {Units::Weight::Pounds, Units::Weight::Kilograms, Units::Weight::Stones}) {
            const ChartMath::WeightScale axis = ChartMath::weightScale(s.lowest, s.highest, unit);
            FUZZ_CHECK(axis.low <= s.lowest && axis.high >= s.highest && !axis.ticks.isEmpty());
        }
        const qint64 first = qint64(std::floor(readings.first().day)), last = qint64(std::floor(readings.last().day));
        const ChartMath::TimeTicks ticks = ChartMath::timeTicks(std::min(first, last), std::max(first, last));
        FUZZ_CHECK(ticks.days.size() <= 31);
        for (qint64 day : ticks.days)
            FUZZ_CHECK(day >= std::min(first, last) && day <= std::max(first, last));
    }
    ChartMath::dateOfDay(double(goal));
    return 0;
}
