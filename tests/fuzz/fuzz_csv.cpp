// The CSV importer: whatever the file, every row it takes is a plausible
// weight on a date between 1900 and today in the log's own date form, with
// no cell that could break a log line; every line it leaves out is named.
// Exported again and read back, the rows come back the same.
#include "fuzzcheck.h"
#include "log/chartmath.h"
#include "log/logdate.h"
#include "log/csv.h"
#include "log/importplan.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 13);
    const QByteArrayView content(data, qsizetype(size));
    const Csv::Import import = Csv::importLog(content, us, today);
    const auto rowsOf = [&](const Csv::Import& in) {
        return ImportPlan(in, {}, [](const LogRow&) { return std::optional<QDate>(); }, Units::Weight::Pounds)
            .newRows();
    };
    const QList<LogRow> rows = rowsOf(import);
    const qsizetype lines = content.count('\n') + content.count('\r') + 1;
    for (const LogRow& row : rows) {
        for (int c = 0; c < LogRow::CellCount; ++c)
            for (const QChar ch : row.cell(c))
                FUZZ_CHECK(ch != u'\t' && ch != u'\n' && ch != u'\r');
        FUZZ_CHECK(ChartMath::isPlausible(row.weight()));
        const std::optional<QDate> date = LogDate::parse(row.cell(LogRow::Date), us, today);
        FUZZ_CHECK(date && date->year() >= 1900 && *date <= today);
    }
    for (const Csv::Rejected& r : import.rejected)
        FUZZ_CHECK(r.line >= 1 && r.line <= lines && !r.reason.isEmpty());
    if (!import.error.isEmpty())
        FUZZ_CHECK(import.readings.isEmpty());

    const Csv::Import again = Csv::importLog(Csv::exportLog(rows, us, today), us, today);
    const QList<LogRow> back = rowsOf(again);
    FUZZ_CHECK(again.rejected.isEmpty());
    FUZZ_CHECK(back.size() == rows.size());
    for (qsizetype i = 0; i < back.size(); ++i) {
        FUZZ_CHECK(back[i].cell(LogRow::Date) == rows[i].cell(LogRow::Date));
        FUZZ_CHECK(back[i].weight() == rows[i].weight());
        FUZZ_CHECK(back[i].cell(LogRow::Comment) == rows[i].cell(LogRow::Comment));
    }
    return 0;
}
