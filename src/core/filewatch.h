#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace core {

class DataFile;

// Tells when another program changed a data file: a sync tool bringing
// another computer's change, an editor. The program's own writes, and a file
// only touched, are not told; nor is a change while the file holds one of
// the program's own not saved yet (its next save asks which version to keep),
// nor a file that went (left to that save too).
class FileWatch : public QObject {
    Q_OBJECT
public:
    // Watches what `file` reads and writes.
    explicit FileWatch(DataFile* file, QObject* parent = nullptr);

    // The file to watch from now on; empty for none.
    void watch(const QString& path);

signals:
    // Read it again.
    void changedOutside();

private:
    void look();

    DataFile* m_file;
    QString m_path;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle; // a burst of changes is looked at once
};

} // namespace core
