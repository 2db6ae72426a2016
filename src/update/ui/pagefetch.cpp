/*
 * Loads the fetch module on demand and hands each start to the PageFetcher it provides; start and
 * modulePath share the module's file name.
 */
#include "update/ui/pagefetch.h"

#include "core/modules.h"

namespace {
const QString moduleFile = QStringLiteral("tarnwell_fetch.so");
} // namespace

QString PageFetch::modulePath(const QString& programFolder)
{
    return core::modulePath(programFolder, moduleFile);
}

std::unique_ptr<PageFetch> PageFetch::start(const QUrl& url, int maxRedirects, qint64 maxBytes, QObject* owner,
                                            Finished finished, QString* why)
{
    // When the module cannot load, no fetch starts and why holds the reason.
    PageFetcher* f = core::module<PageFetcher>(moduleFile, why);
    if (!f)
        return nullptr;
    return f->start(url, maxRedirects, maxBytes, owner, std::move(finished));
}
