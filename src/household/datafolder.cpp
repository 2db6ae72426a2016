/*
 * Moves household data files between folders in two separate steps. copyHousehold copies and
 * verifies, and removeHousehold deletes from the source only when it is called afterwards. Both
 * work from householdFiles, which picks the data files out of a folder listing by name.
 */
#include "household/datafolder.h"

#include "accounts/accountsfile.h"
#include "backup/snapshots.h"
#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace DataFolder {

QStringList householdFiles(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    // Hidden entries are listed too, and names come back sorted, so copying happens in name order.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (Snapshots::isDataFileName(name))
            out << name;
    return out;
}

bool holdsHousehold(const QString& folder)
{
    return !householdFiles(folder).isEmpty();
}

QString copyHousehold(const QString& from, const QString& to)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(to))
        return QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(to));
    const QDir source(from), target(to);
    QStringList made;
    // Removes only the files this call wrote, as listed in made, and passes the reason through so
    // each failure returns in one line.
    const auto undo = [&](const QString& why) {
        for (const QString& name : std::as_const(made))
            QFile::remove(target.filePath(name));
        return why;
    };
    for (const QString& name : householdFiles(from)) {
        const core::FileRead read = core::readFile(source.filePath(name));
        // A file that vanishes between listing and reading is skipped rather than treated as a
        // failure.
        if (read.status == core::FileRead::Missing)
            continue;
        if (read.status == core::FileRead::Failed)
            return undo(QStringLiteral("%1: %2").arg(name, read.error));
        if (const QString error = core::replaceFile(target.filePath(name), read.data); !error.isEmpty())
            return undo(QStringLiteral("%1: %2").arg(name, error));
        // The name is recorded before the read-back, so a failed check also removes this copy.
        made << name;
        // Every byte is read back from the new place before the old one goes.
        const core::FileRead back = core::readFile(target.filePath(name));
        if (back.status != core::FileRead::Read || back.data != read.data)
            return undo(QStringLiteral("%1: %2").arg(name, back.status == core::FileRead::Failed
                                                               ? back.error
                                                               : QFile::tr("The copy differs from the original.")));
    }
    return {};
}

QString removeHousehold(const QString& from)
{
    const QDir dir(from);
    QStringList errors;
    for (const QString& name : householdFiles(from)) {
        QFile file(dir.filePath(name));
        if (!file.remove())
            errors << QStringLiteral("%1: %2").arg(name, file.errorString());
    }
    // Each failure is collected while the remaining files are still removed. The result has one
    // line per failed file and is empty when every removal succeeded.
    return errors.join(u'\n');
}

} // namespace DataFolder
