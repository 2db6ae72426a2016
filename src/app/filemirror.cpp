/*
 * Reads and writes a window's file and remembers the last path that failed to read, so that a
 * later write to that path is refused and reported instead of replacing content that was never
 * loaded.
 */
#include "filemirror.h"

#include "dialogs.h"

#include <QCoreApplication>

core::FileRead FileMirror::read(QWidget* parent, const QString& path)
{
    core::FileRead result = core::readFile(path);
    if (result.status == core::FileRead::Failed) {
        // Only one path is remembered: a failed read of another file replaces it, and this one is
        // guarded no more.
        m_unreadable = path;
        m_readError = result.error;
        reportReadError(parent, path, result.error);
    } else if (path == m_unreadable) {
        // A later good read of the same path lifts the refusal.
        m_unreadable.clear();
    }
    return result;
}

bool FileMirror::write(QWidget* parent, const QString& path, QByteArrayView content)
{
    if (!m_unreadable.isEmpty() && path == m_unreadable) {
        reportSaveError(parent, path,
                        QCoreApplication::translate("Dialogs",
                                                    "It could not be read when it was opened (%1), so "
                                                    "Tarnwell does not write over it.")
                            .arg(m_readError));
        return false;
    }
    const QString error = core::replaceFile(path, content);
    if (error.isEmpty())
        return true;
    reportSaveError(parent, path, error);
    return false;
}
