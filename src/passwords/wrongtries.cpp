/*
 * Keeps per-member wrong-entry counts in a tab-separated file that each call reads whole. load
 * keeps only lines with a name, a positive count and a last entry within rememberedSeconds; add
 * and clear rewrite the file from what load kept, so forgotten lines drop out at the next write.
 * secondsLeft turns a count and its time into the wait still owed.
 */
#include "passwords/wrongtries.h"

#include "core/textfile.h"

#include <QHash>

namespace {
// One line per member: the name, the count and the time of the last wrong
// entry, tab-separated.
constexpr int columns = 3;
} // namespace

WrongTries::WrongTries(QString path)
    : m_path(path.isEmpty() ? core::runtimeFile(QStringLiteral(".wrong-tries")) : std::move(path))
{
}

QHash<QString, WrongTries::Entry> WrongTries::load(const QDateTime& now) const
{
    QHash<QString, Entry> entries;
    const core::FileRead read = core::readFile(m_path);
    // Example: at now = 1,000,000 ms the cut is 700,000; an entry last made at 700,000 or earlier
    // is dropped.
    const qint64 forgotten = now.toMSecsSinceEpoch() - rememberedSeconds * 1000;
    core::forEachLine(read.data, [&](QByteArrayView line) {
        const QStringList fields = core::splitFields(line, columns);
        bool countOk = false, lastOk = false;
        const Entry entry{fields[1].toInt(&countOk), fields[2].toLongLong(&lastOk)};
        if (countOk && lastOk && entry.count > 0 && entry.last > forgotten && !fields[0].isEmpty())
            entries.insert(fields[0], entry);
    });
    return entries;
}

void WrongTries::save(const QHash<QString, Entry>& entries) const
{
    QList<QStringList> rows;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        rows.append({core::cleanCell(it.key()), QString::number(it->count), QString::number(it->last)});
    // Only a slower wait is lost when it cannot be written.
    (void)core::replaceFile(m_path, core::joinRows(rows));
}

int WrongTries::count(const QString& member, const QDateTime& now) const
{
    return load(now).value(member).count;
}

int WrongTries::add(const QString& member, const QDateTime& now)
{
    QHash<QString, Entry> entries = load(now);
    // A member not in the file gets a zero entry here, so the first wrong entry counts 1.
    Entry& entry = entries[member];
    ++entry.count;
    entry.last = now.toMSecsSinceEpoch();
    save(entries);
    return entry.count;
}

void WrongTries::clear(const QString& member, const QDateTime& now)
{
    QHash<QString, Entry> entries = load(now);
    // The file is written only when the member had a line.
    if (entries.remove(member))
        save(entries);
}

int WrongTries::secondsLeft(const QString& member, const QDateTime& now) const
{
    const Entry entry = load(now).value(member);
    const qint64 waitEnds = entry.last + qint64(waitAfter(entry.count)) * 1000;
    const qint64 left = waitEnds - now.toMSecsSinceEpoch();
    // Rounded up: 1,200 ms left gives 2 seconds. An unknown member has count 0 and so no wait.
    return left <= 0 ? 0 : int((left + 999) / 1000);
}
