// The accounts file reader: whatever it loads, saved and read again, gives
// the same cells, and saving that again gives the same bytes.
#include "accounts/accountsfile.h"
#include "fuzzcheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<MemberRecord> loaded = AccountsFile::parse(QByteArrayView(data, qsizetype(size)));
    const QByteArray saved = AccountsFile::format(loaded);
    const QList<MemberRecord> again = AccountsFile::parse(saved);
    FUZZ_CHECK(again == loaded);
    FUZZ_CHECK(AccountsFile::format(again) == saved);
    return 0;
}
