#include "core/datafile.h"

#include <QCoreApplication>

namespace core {

FileRead DataFile::read(const QString& path)
{
    FileRead result = readFile(path);
    if (result.status == FileRead::Failed) {
        m_unreadable = path;
        m_readError = result.error;
    } else if (path == m_unreadable) {
        m_unreadable.clear();
    }
    return result;
}

FileResult DataFile::write(const QString& path, QByteArrayView content)
{
    if (!m_unreadable.isEmpty() && path == m_unreadable)
        return {path, QCoreApplication::translate("Dialogs", "It could not be read when it was opened (%1), so "
                                                             "Tarnwell does not write over it.")
                          .arg(m_readError)};
    return {path, replaceFile(path, content)};
}

} // namespace core
