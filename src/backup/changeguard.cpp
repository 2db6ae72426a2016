/*
 * Decides when Snapshots::take runs and what happens when it fails, remembering in m_covered the
 * last day a snapshot was made or skipped. beforeChange takes at most one snapshot a day,
 * beforeLoss one each time, and save one only when a write reports a conflict. Both ask callbacks
 * are optional; unset, changes go on and Tarnwell's version is kept.
 */
#include "backup/changeguard.h"

#include "backup/snapshots.h"
#include "core/clock.h"

#include <QCoreApplication>
#include <QFileInfo>

bool ChangeGuard::beforeChange()
{
    // m_covered starts as a null date, so the first change of a run always takes a snapshot.
    if (m_covered == core::Clock::today())
        return true;
    return snapshot(QCoreApplication::translate("Snapshots", "before the first change of the day"));
}

bool ChangeGuard::beforeLoss(const QString& purpose)
{
    return snapshot(purpose);
}

bool ChangeGuard::snapshot(const QString& purpose)
{
    const QDateTime now = core::Clock::now();
    const Snapshots::Taken taken = Snapshots::take(purpose, now);
    // Declining stops the change and leaves m_covered unchanged, so the next change tries again.
    if (!taken.error.isEmpty() && askToGoOn && !askToGoOn(purpose, taken.error))
        return false;
    m_covered = now.date();
    return true;
}

core::FileResult ChangeGuard::save(core::DataFile& file, const QString& path, const QByteArray& text,
                                   const std::function<void()>& reload)
{
    core::FileResult result = file.write(path, text);
    if (!result.conflict)
        return result;
    const QString name = QFileInfo(path).fileName();
    const QDateTime now = core::Clock::now();
    // The snapshot holds Tarnwell's encoded text under the file's name, and reload then reads the
    // other program's version into memory.
    if (askWhichVersion && askWhichVersion(path) == Keep::Theirs) {
        Snapshots::take(QCoreApplication::translate("Snapshots", "Tarnwell's version of %1, set aside for the one "
                                                                  "another program wrote")
                            .arg(name),
                        now, {{name, file.encoded(text)}});
        reload();
        // Taking the file's version counts as a successful save, with nothing written.
        return {path, {}};
    }
    Snapshots::take(QCoreApplication::translate("Snapshots", "before writing over %1, changed by another program")
                        .arg(name),
                    now);
    return file.write(path, text, true);
}

QString ChangeGuard::setAside(const QString& path, const QByteArray& bytes, const QString& reason)
{
    // Only the error comes back: empty when the snapshot was made.
    return Snapshots::take(reason, core::Clock::now(), {{QFileInfo(path).fileName(), bytes}}).error;
}
