// The member log reader: every line becomes one row of three cells that a
// save and a second load reproduce; the weights read as finite numbers.
#include "fuzzcheck.h"
#include "log/logfile.h"
#include "log/trend.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<LogRow> loaded = LogFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray saved = LogFile::format(loaded);
    const QList<LogRow> again = LogFile::parse(saved);
    FUZZ_CHECK(again.size() == loaded.size());
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        for (int c = 0; c < LogRow::CellCount; ++c)
            FUZZ_CHECK(again[i].cell(c) == loaded[i].cell(c));
        FUZZ_CHECK(std::isfinite(loaded[i].weight()));
    }
    FUZZ_CHECK(LogFile::format(again) == saved);
    if (!loaded.isEmpty())
        trendsAt([&](int i) { return loaded[i].weight(); }, int(loaded.size() - 1));
    return 0;
}
