#include "update/ui/pagefetch.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {
PageFetcher* fetcher(QString* why)
{
    for (QObject* built : QPluginLoader::staticInstances())
        if (auto* f = qobject_cast<PageFetcher*>(built))
            return f;
    // Loaded once and kept for the run.
    static QPluginLoader* loader = nullptr;
    if (!loader)
        loader = new QPluginLoader(PageFetch::modulePath(QCoreApplication::applicationDirPath()));
    auto* f = qobject_cast<PageFetcher*>(loader->instance());
    if (!f)
        *why = loader->isLoaded() ? QStringLiteral("%1 is no page fetcher").arg(loader->fileName())
                                  : loader->errorString();
    return f;
}
} // namespace

QString PageFetch::modulePath(const QString& programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(TARNWELL_MODULE_FOLDER "/tarnwell_fetch.so")));
}

std::unique_ptr<PageFetch> PageFetch::start(const QUrl& url, int maxRedirects, qint64 maxBytes, QObject* owner,
                                            Finished finished, QString* why)
{
    PageFetcher* f = fetcher(why);
    if (!f)
        return nullptr;
    return f->start(url, maxRedirects, maxBytes, owner, std::move(finished));
}
