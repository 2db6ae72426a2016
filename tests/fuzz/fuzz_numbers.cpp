// The leading-number rule: always a finite number, and only the start of the
// text counts.
#include "core/numbers.h"
#include "fuzzcheck.h"

#include <QString>

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = core::leadingNumber(text);
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(core::leadingNumber(text + QStringLiteral("x1")) == value);
    if (!text.isEmpty() && text[0].isLetter())
        FUZZ_CHECK(value == 0);
    core::truncToInt32(value);
    core::roundHalfAway(value);
    core::truncToInt32(value * 100 / 3);
    core::monthsOld(text, 2026, 12);
    return 0;
}
