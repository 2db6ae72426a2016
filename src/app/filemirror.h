#pragma once

#include "core/textfile.h"

class QWidget;

// The file a window mirrors its data into. A file that exists but cannot be
// read is never written over, so a list that failed to load cannot replace
// what is on disk; the user is told each time a save is refused. Every other
// failure to save is reported too, and the data stays in the window.
class FileMirror {
public:
    core::FileRead read(QWidget* parent, const QString& path);
    // True when the whole content was written.
    bool write(QWidget* parent, const QString& path, QByteArrayView content);

private:
    QString m_unreadable;
    QString m_readError;
};
