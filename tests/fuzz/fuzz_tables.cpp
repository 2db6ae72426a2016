// The weight table reader: four cells a row, reproduced by a save and a
// second load.
#include "fuzzcheck.h"
#include "tables/weighttable.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<WeightRow> loaded = WeightTables::parse(QByteArrayView(data, qsizetype(size)));
    const QByteArray saved = WeightTables::format(loaded);
    const QList<WeightRow> again = WeightTables::parse(saved);
    FUZZ_CHECK(again == loaded);
    FUZZ_CHECK(WeightTables::format(again) == saved);
    return 0;
}
