#include "core/filewatch.h"

#include "core/datafile.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace core {

FileWatch::FileWatch(DataFile* file, QObject* parent)
    : QObject(parent)
    , m_file(file)
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(100);
    connect(m_settle, &QTimer::timeout, this, &FileWatch::look);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
}

void FileWatch::watch(const QString& path)
{
    m_path = path;
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (path.isEmpty()) {
        m_settle->stop();
        return;
    }
    // The folder too: a file replaced by a rename, as sync tools and saves
    // do, is a new file the old watch does not see.
    const QFileInfo info(path);
    m_watcher->addPath(info.absolutePath());
    if (info.exists())
        m_watcher->addPath(info.absoluteFilePath());
}

void FileWatch::look()
{
    if (m_path.isEmpty())
        return;
    watch(m_path);
    if (!m_file->hasUnsaved() && QFileInfo::exists(m_path) && m_file->changedOnDisk(m_path))
        emit changedOutside();
}

} // namespace core
