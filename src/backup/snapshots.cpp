#include "backup/snapshots.h"

#include "accounts/accountsfile.h"
#include "core/textfile.h"
#include "log/logfile.h"
#include "tables/weighttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <map>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Snapshots {

namespace {

const QString reasonFile = QStringLiteral("reason.txt");
const QString nameFormat = QStringLiteral("yyyy-MM-dd'T'HH-mm-ss");

QDateTime timeOf(const QString& folderName)
{
    return QDateTime::fromString(folderName.left(19), nameFormat);
}

bool sameBytes(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == content.size() && core::readFile(path).data == content;
}

// A second name for an existing file; false where the file system has none.
bool hardLink(const QString& existing, const QString& name)
{
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData()) == 0;
#else
    Q_UNUSED(existing);
    Q_UNUSED(name);
    return false;
#endif
}

QString firstLine(const QByteArray& text)
{
    QString line;
    core::forEachLine(text, [&](QByteArrayView l) {
        if (line.isEmpty())
            line = QString::fromUtf8(l);
    });
    return line;
}

QList<Member> membersIn(const QString& folder)
{
    QList<Member> out;
    const QDir dir(folder);
    for (const MemberRecord& m : AccountsFile::parse(core::readFile(dir.filePath(AccountsFile::fileName())).data)) {
        const QString log = dir.filePath(LogFile::fileName(m.name()));
        const int readings =
            LogFile::isUsableName(m.name()) ? int(LogFile::parse(core::readFile(log).data).size()) : 0;
        out.append({m.name(), readings});
    }
    return out;
}

} // namespace

QString folder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tarnwell/backups"));
}

QStringList dataFiles()
{
    QStringList names = {AccountsFile::fileName(), WeightTables::fileName(TableKind::Adult),
                         WeightTables::fileName(TableKind::Youth)};
    const QDir prefs(core::preferencesFolder());
    names += prefs.entryList({LogFile::fileName(QStringLiteral("*"))}, QDir::Files | QDir::Hidden, QDir::Name);
    QStringList out;
    for (const QString& name : std::as_const(names)) {
        const QFileInfo info(prefs.filePath(name));
        if (info.isFile() && !info.isSymLink())
            out << name;
    }
    return out;
}

QList<Member> Snapshot::members() const
{
    return membersIn(path);
}

QList<Snapshot> list()
{
    QList<Snapshot> out;
    const QDir dir(folder());
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QDateTime when = timeOf(name);
        if (!when.isValid())
            continue; // not a snapshot (one being made, or the user's own)
        out.append({dir.filePath(name), when, firstLine(core::readFile(dir.filePath(name + u'/' + reasonFile)).data)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Snapshot& a, const Snapshot& b) { return a.when > b.when; });
    return out;
}

Taken take(const QString& reason, const QDateTime& now, const QHash<QString, QByteArray>& replacing)
{
    const QDir base(folder());
    if (!QDir().mkpath(base.path()))
        return {{}, QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(base.path()))};
    QString name = now.toString(nameFormat);
    for (int n = 2; base.exists(name); ++n)
        name = now.toString(nameFormat) + u'-' + QString::number(n);
    const QString building = base.filePath(u'.' + name + QStringLiteral(".incomplete"));
    QDir(building).removeRecursively();
    if (!QDir().mkpath(building))
        return {{}, QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(building))};
    const auto fail = [&](const QString& error) {
        QDir(building).removeRecursively();
        return Taken{{}, error};
    };

    const QList<Snapshot> earlier = list();
    const QDir prefs(core::preferencesFolder());
    QStringList files = dataFiles();
    for (auto it = replacing.cbegin(); it != replacing.cend(); ++it)
        if (!files.contains(it.key()))
            files << it.key();
    for (const QString& file : std::as_const(files)) {
        core::FileRead live;
        if (replacing.contains(file))
            live = {core::FileRead::Read, replacing.value(file), {}};
        else
            live = core::readFile(prefs.filePath(file));
        if (live.status == core::FileRead::Missing)
            continue;
        if (live.status == core::FileRead::Failed)
            return fail(QStringLiteral("%1: %2").arg(file, live.error));
        const QString copy = QDir(building).filePath(file);
        if (!earlier.isEmpty()) {
            const QString previous = QDir(earlier.first().path).filePath(file);
            if (sameBytes(previous, live.data) && hardLink(previous, copy))
                continue;
        }
        if (const QString error = core::replaceFile(copy, live.data); !error.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(file, error));
    }
    if (const QString error = core::replaceFile(QDir(building).filePath(reasonFile), reason.toUtf8() + '\n');
        !error.isEmpty())
        return fail(error);
    const QString made = base.filePath(name);
    if (!QDir().rename(building, made))
        return fail(QFile::tr("The folder %1 cannot be renamed.").arg(QDir::toNativeSeparators(building)));
    prune(now);
    return {made, {}};
}

QList<QDateTime> pruned(const QList<QDateTime>& times, const QDateTime& now)
{
    const QDateTime recent = now.addDays(-14), weekly = now.addMonths(-3), monthly = now.addYears(-2);
    // The newest time of each week and of each month of the older bands.
    std::map<std::pair<int, int>, QDateTime> newestOfWeek, newestOfMonth;
    for (const QDateTime& t : times) {
        if (t >= recent || t < monthly)
            continue;
        int year = 0;
        const int week = t.date().weekNumber(&year);
        auto& newest = t >= weekly ? newestOfWeek[{year, week}] : newestOfMonth[{t.date().year(), t.date().month()}];
        if (!newest.isValid() || t > newest)
            newest = t;
    }
    QList<QDateTime> out;
    for (const QDateTime& t : times) {
        if (t >= recent)
            continue;
        int year = 0;
        const int week = t.date().weekNumber(&year);
        const bool kept = t >= weekly ? newestOfWeek[{year, week}] == t
                          : t >= monthly ? newestOfMonth[{t.date().year(), t.date().month()}] == t
                                         : false;
        if (!kept)
            out << t;
    }
    return out;
}

void prune(const QDateTime& now)
{
    const QList<Snapshot> all = list();
    QList<QDateTime> times;
    for (const Snapshot& s : all)
        times << s.when;
    const QList<QDateTime> gone = pruned(times, now);
    for (const Snapshot& s : all)
        if (gone.contains(s.when))
            QDir(s.path).removeRecursively();
}

Change compare(const Snapshot& snapshot)
{
    const QList<Member> then = snapshot.members(), now = membersIn(core::preferencesFolder());
    Change change;
    const auto find = [](const QList<Member>& in, const QString& name) -> const Member* {
        for (const Member& m : in)
            if (m.name == name)
                return &m;
        return nullptr;
    };
    for (const Member& m : then)
        if (!find(now, m.name))
            change.comeBack << m.name;
    for (const Member& m : now) {
        const Member* old = find(then, m.name);
        if (!old)
            change.go << m.name;
        else if (old->readings != m.readings)
            change.readings.append({m.name, m.readings, old->readings});
    }
    return change;
}

QString restore(const Snapshot& snapshot)
{
    const QDir from(snapshot.path), prefs(core::preferencesFolder());
    QStringList held = from.entryList(QDir::Files | QDir::Hidden);
    held.removeOne(reasonFile);
    for (const QString& file : std::as_const(held)) {
        const core::FileRead copy = core::readFile(from.filePath(file));
        if (copy.status != core::FileRead::Read)
            return QStringLiteral("%1: %2").arg(file, copy.error);
        if (const QString error = core::replaceFile(prefs.filePath(file), copy.data); !error.isEmpty())
            return QStringLiteral("%1: %2").arg(file, error);
    }
    for (const QString& file : dataFiles()) {
        if (held.contains(file))
            continue;
        QFile gone(prefs.filePath(file));
        if (!gone.remove())
            return QStringLiteral("%1: %2").arg(file, gone.errorString());
    }
    return {};
}

} // namespace Snapshots
