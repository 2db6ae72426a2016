#pragma once

#include "log/logmodel.h"

#include <QDate>
#include <functional>
#include <optional>

namespace LogMerge {

using DateOf = std::function<std::optional<QDate>(const LogRow&)>;

// `incoming` put into `log` in date order: each row after the last row dated
// on or before it; a row whose date does not read goes at the end. Rows of
// one date keep their order, the rows already there first, so a log in date
// order stays in date order.
QList<LogRow> inDateOrder(QList<LogRow> log, const QList<LogRow>& incoming, const DateOf& dateOf);

// The same for readings from outside, leaving out every one that is already
// there (the same date and the same weight), so that importing a file twice
// adds nothing the second time.
struct Merged {
    QList<LogRow> rows;
    int added = 0;
    int duplicates = 0;
};
Merged mergeNew(const QList<LogRow>& log, const QList<LogRow>& incoming, const DateOf& dateOf);

} // namespace LogMerge
