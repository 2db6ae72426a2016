#pragma once

#include <QDateTime>
#include <QString>

// Wrong password entries, counted per member. The count outlives the dialog
// that took them and the run itself, for a few minutes: cancelling between
// tries, or starting the program again, does not begin it anew. A right
// entry clears it. Kept in a runtime file of this computer.
class WrongTries {
public:
    // Counts are kept in `path`; by default the runtime file of this
    // preferences folder.
    explicit WrongTries(QString path = {});

    // How long a count is remembered after its last wrong entry.
    static constexpr qint64 rememberedSeconds = 5 * 60;

    int count(const QString& member, const QDateTime& now) const;
    // Counts one more wrong entry at `now`; the new count.
    int add(const QString& member, const QDateTime& now);
    void clear(const QString& member, const QDateTime& now);

    // After the third wrong entry each further try waits a second longer than
    // the one before, up to ten seconds: the seconds to wait after `count`.
    static int waitAfter(int count) { return count < 3 ? 0 : qMin(count - 2, 10); }
    // The seconds still to wait at `now` before the member's next try.
    int secondsLeft(const QString& member, const QDateTime& now) const;

private:
    struct Entry {
        int count = 0;
        qint64 last = 0; // ms since the epoch
    };
    QHash<QString, Entry> load(const QDateTime& now) const;
    void save(const QHash<QString, Entry>& entries) const;

    QString m_path;
};
