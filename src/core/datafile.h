#pragma once

#include "core/textfile.h"

namespace core {

// What came of writing a file: the reason when it failed, nothing when it
// was written (or did not need to be).
struct FileResult {
    QString path;
    QString error;
    // The user chose not to go on without a snapshot: nothing was changed.
    bool refused = false;
    bool ok() const { return error.isEmpty(); }
};

// A file the program keeps its data in. A file that exists but could not be
// read is never written over, so data that failed to load cannot replace
// what is on disk.
class DataFile {
public:
    FileRead read(const QString& path);
    FileResult write(const QString& path, QByteArrayView content);

private:
    QString m_unreadable;
    QString m_readError;
};

} // namespace core
