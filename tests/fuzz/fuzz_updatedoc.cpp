// The update document reader: a value is the text that stands between its
// tags in the page, holds no end tag of its own, and reads the same whatever
// the letter case of the tags.
#include "fuzzcheck.h"
#include "update/updatedoc.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& tag :
         {QStringLiteral("CurrentVersion"), QStringLiteral("Description"), QStringLiteral("Free")}) {
        const QString value = UpdateDoc::returnValue(page, tag);
        if (value.isEmpty())
            continue;
        const QString start = UpdateDoc::startTag(tag);
        const qsizetype s = page.indexOf(start, 0, Qt::CaseInsensitive);
        FUZZ_CHECK(s >= 0);
        FUZZ_CHECK(QStringView(page).mid(s + start.size(), value.size()) == value);
        FUZZ_CHECK(!value.contains(UpdateDoc::endTag(tag), Qt::CaseInsensitive));
        FUZZ_CHECK(UpdateDoc::returnValue(page, tag.toLower()) == value);
    }
    const QString version = UpdateDoc::returnValue(page, QStringLiteral("CurrentVersion"));
    // Fields behind the third never matter.
    FUZZ_CHECK(UpdateDoc::isCurrent(version, 1, 1, 0) ==
               UpdateDoc::isCurrent(version.section(u'.', 0, 2), 1, 1, 0));
    UpdateDoc::isFree(UpdateDoc::returnValue(page, QStringLiteral("Free")));
    return 0;
}
