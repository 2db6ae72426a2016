#pragma once

#include <functional>

// Whether a reading is below, equal to or above what came before it.
enum class Trend { Unavailable, Down, Stable, Up };

struct Trends {
    Trend lastRow = Trend::Unavailable;
    Trend sevenRows = Trend::Unavailable;
    Trend thirtyRows = Trend::Unavailable;
    bool operator==(const Trends&) const = default;
};

// The three trends of reference row r, where weight(i) is the reading of row
// i. Only rows 0..r are read. The averages are of the last 7 and 30 readings,
// r included, summed as a 32-bit integer that drops its fraction after every
// addition; they need at least 8 and 31 rows up to r.
Trends trendsAt(const std::function<double(int)>& weight, int r);
