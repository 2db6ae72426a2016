#pragma once

#include <QLocale>

#include "accounts/memberrecord.h"
#include "core/datafile.h"
#include "core/filewatch.h"
#include "log/logmodel.h"

#include <QDate>
#include <QObject>
#include <optional>

class ChangeGuard;

// The member whose log is open: a copy of the account as it was opened, the
// age in months on that day, and the log itself.
class OpenMember : public QObject {
    Q_OBJECT
public:
    explicit OpenMember(QObject* parent = nullptr);
    // Asked before every change of the log.
    void setGuard(ChangeGuard* guard);

    bool isOpen() const { return m_open; }
    const MemberRecord& account() const { return m_account; }
    QString name() const { return m_open ? m_account.name() : QString(); }
    qint32 months() const { return m_months; }
    LogModel* log() const { return m_log; }
    // The units the member sees and types in.
    const Units::Choice& units() const { return m_units; }
    void setUnits(const Units::Choice& units);

    struct Opening {
        core::FileResult previous; // saving the log of the member open before
        core::FileRead log;        // reading this member's log
    };
    // Opens `account` (the log open before is saved first); the log starts
    // empty when the member has none yet.
    Opening open(const MemberRecord& account, QDate today);

    // How many opens this run has seen: tells one opening from the next.
    int openings() const { return m_openings; }

    // Reads the log again from its file.
    core::FileRead reload();
    // Writes the log, unless a row is being reviewed (or `evenWhileReviewing`)
    // or no member is open.
    core::FileResult save(bool evenWhileReviewing = false);
    // Saves and closes; the stray log of an empty name is removed.
    core::FileResult close();
    // Closes without saving: the member is gone.
    void discard();
    // A change of the log could not be saved yet.
    bool hasUnsaved() const;
    // Keeps the unsaved log in a snapshot before it is dropped; why the
    // snapshot could not be made, else nothing.
    QString setAsideUnsaved();

    // While a row is reviewed the log is not saved.
    bool isReviewing() const;
    void setReviewing(bool reviewing);

    // The changes of the log, each saved at once. A change the user chose
    // not to make without a snapshot is refused and leaves the log as it was.
    core::FileResult addReading(const LogRow& row);
    // Readings from outside (`source`, e.g. a file's name) go into the log in
    // date order; those already there are left out.
    core::FileResult importReadings(const QList<LogRow>& rows, const QString& source);
    // How the log reads the date of a row: in the log's own date form.
    std::optional<QDate> dateOf(const LogRow& row) const;
    // The date form the log's rows are written in (see LogDate::formOf),
    // found whenever the log is read; new rows are written in it too.
    const QLocale& dateForm() const { return m_dates; }
    // The date cell of a reading added today.
    QString todayCell() const;
    core::FileResult removeRow(int row);
    // The rows go into `target`'s log in date order and leave this one; the
    // target's log is written first, so a failure never loses a reading.
    core::FileResult moveRows(QList<int> rows, const MemberRecord& target);
    // After a cell was edited in place.
    core::FileResult cellEdited();

signals:
    void opened();
    void closed();
    void unitsChanged();
    // Another program changed the log's file (a sync tool brought readings
    // from another computer) and the log holds what it has now.
    void readAgain();

public:
    // The log takes what another program wrote in its file, unless a change
    // of ours waits to be saved or the file is as the log last had it.
    void readOutsideChange();

private:
    void forget();
    void findDateForm();

    bool m_open = false;
    bool m_reviewing = false;
    int m_openings = 0;
    Units::Choice m_units;
    MemberRecord m_account;
    qint32 m_months = 0;
    QLocale m_dates;
    LogModel* m_log = nullptr;
    ChangeGuard* m_guard = nullptr;
    core::DataFile m_file;
    // The file holds the rows in the form a save writes them: a reading
    // added at the end then writes only its line.
    bool m_saved = false;
    core::FileWatch* m_watch = nullptr;
};
