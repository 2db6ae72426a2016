#include "accounts/accountsfile.h"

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
    return core::dataFile(fileName());
}

QList<MemberRecord> parse(QByteArrayView content)
{
    QList<MemberRecord> members;
    core::forEachLine(content, [&](QByteArrayView line) {
        QString tail;
        MemberRecord m = MemberRecord::fromList(core::splitFields(line, MemberRecord::ColumnCount, &tail));
        m.tail = tail;
        // An empty password cell could never be matched by any entry, so the
        // member could never be opened or removed: it means no password.
        if (m[MemberRecord::PW].isEmpty())
            m[MemberRecord::PW] = Passwords::noPasswordMarker();
        members.append(m);
    });
    return members;
}

QByteArray format(const QList<MemberRecord>& members)
{
    QList<QStringList> rows;
    QStringList tails;
    rows.reserve(members.size());
    for (const MemberRecord& m : members) {
        rows.append(m.toList());
        tails.append(m.tail);
    }
    return core::joinRows(rows, tails);
}

} // namespace AccountsFile
