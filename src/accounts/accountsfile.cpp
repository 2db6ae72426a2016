#include "accountsfile.h"

#include "core/textfile.h"

MemberRecord MemberRecord::fromList(const QStringList& fields)
{
    MemberRecord r;
    for (int c = 0; c < ColumnCount && c < fields.size(); ++c)
        r.cells[c] = fields[c];
    return r;
}

namespace AccountsFile {

QString fileName()
{
    return QStringLiteral("tarnwell-accounts.txt");
}

QString path()
{
    return core::preferencesFile(fileName());
}

Loaded load(const QString& path)
{
    Loaded result;
    const core::FileRead read = core::readFile(path);
    if (read.status == core::FileRead::Failed) {
        result.failed = true;
        result.error = read.error;
        return result;
    }
    core::forEachLine(read.data, [&](QByteArrayView line) {
        result.members.append(MemberRecord::fromList(core::splitFields(line, MemberRecord::ColumnCount)));
    });
    return result;
}

QByteArray format(const QList<MemberRecord>& members)
{
    QList<QStringList> rows;
    rows.reserve(members.size());
    for (const MemberRecord& m : members)
        rows.append(m.toList());
    return core::joinRows(rows);
}

QString save(const QString& path, const QList<MemberRecord>& members)
{
    return core::replaceFile(path, format(members));
}

} // namespace AccountsFile
