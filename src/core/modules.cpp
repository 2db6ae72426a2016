/*
 * Finds and loads the program's modules, keeping one loader per file name for the whole run.
 */
#include "core/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace core {

QString modulePath(const QString& programFolder, const QString& fileName)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(TARNWELL_MODULE_FOLDER "/") + fileName));
}

QObject* loadedModule(const QString& fileName, QString* why)
{
    // Never deleted: a later call reuses the loader, so the module stays loaded and returns the
    // same instance.
    static QHash<QString, QPluginLoader*> loaders;
    QPluginLoader*& loader = loaders[fileName];
    if (!loader)
        loader = new QPluginLoader(modulePath(QCoreApplication::applicationDirPath(), fileName));
    QObject* instance = loader->instance();
    if (!instance)
        *why = loader->errorString();
    return instance;
}

} // namespace core
