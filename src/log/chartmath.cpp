#include "log/chartmath.h"

#include "log/logfile.h"

#include <QCoreApplication>
#include <cmath>

namespace ChartMath {

namespace {
const QDate epoch(1970, 1, 1);
constexpr double steadyRate = 0.05; // lb/week
constexpr int projectionDays = 14;
} // namespace

QDate dateOfDay(double day)
{
    return epoch.addDays(qint64(std::floor(day)));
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
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double weight = rows[i].weight();
        if (!(weight > 0))
            continue;
        Reading r;
        r.row = int(i);
        r.weight = weight;
        if (const auto date = parseDate(rows[i].cell(LogRow::Date).toString(), locale, today)) {
            r.dated = true;
            r.day = dayOf(*date);
        }
        r.trend = out.isEmpty() ? weight : out.last().trend + 0.1 * (weight - out.last().trend);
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
    return out;
}

std::optional<double> weeklyRate(const QList<Reading>& readings)
{
    if (readings.size() < 4)
        return std::nullopt;
    const double lastDay = readings.last().day;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto it = readings.crbegin(); it != readings.crend() && it->day >= lastDay - projectionDays; ++it) {
        const double x = it->day - lastDay;
        n += 1;
        sx += x;
        sy += it->trend;
        sxx += x * x;
        sxy += x * it->trend;
    }
    const double spread = n * sxx - sx * sx;
    if (n < 4 || spread <= 0)
        return std::nullopt;
    return 7 * (n * sxy - sx * sy) / spread;
}

Projection project(const QList<Reading>& readings, double goal)
{
    Projection p;
    const std::optional<double> rate = weeklyRate(readings);
    if (!rate)
        return p;
    p.rate = *rate;
    const double trend = readings.last().trend;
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
        const double days = (goal - trend) / (*rate / 7);
        p.date = dateOfDay(readings.last().day + std::ceil(days));
    }
    return p;
}

QString describe(const Projection& p, const QLocale& locale)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ChartWindow", text); };
    switch (p.kind) {
    case Projection::TooFewReadings:
        return tr("Too few readings in the last 14 days for a projection.");
    case Projection::NoGoal:
        return tr("No weight goal is set.");
    case Projection::AtGoal:
        return tr("The trend is at the goal.");
    case Projection::Steady:
        return tr("The trend is steady; no goal date can be projected.");
    case Projection::AwayFromGoal:
        return tr("The trend is not moving toward the goal (%1 lb/week).")
            .arg(locale.toString(p.rate, 'f', 1));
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

} // namespace ChartMath
