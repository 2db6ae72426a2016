/*
 * Holds the member whose log is open: it reads the log file into the LogModel, watches the file
 * for changes made elsewhere, and writes the file again after each change made here. Each change
 * first asks the ChangeGuard, when one is set, and stops if it says no; otherwise it ends
 * reviewing and saves. Saving is skipped while reviewing unless it is asked for. m_saved records
 * whether the file is known to hold exactly what a save would write, which lets a new reading be
 * appended as a single line. The date form found on each read is used to read and write the log's
 * dates.
 */
#include "log/openmember.h"
#include "log/logdate.h"

#include "backup/changeguard.h"
#include "core/clock.h"
#include "core/numbers.h"
#include "log/chartmath.h"
#include "log/logmerge.h"
#include "log/logfile.h"

#include <QFile>

OpenMember::OpenMember(QObject* parent)
    : QObject(parent)
    , m_log(new LogModel(this))
    , m_watch(new core::FileWatch(&m_file, this))
{
    connect(m_watch, &core::FileWatch::changedOutside, this, &OpenMember::readOutsideChange);
}

void OpenMember::readOutsideChange()
{
    // A re-read is skipped while edits are unsaved, since reading would replace them, and when the
    // file has not changed on disk.
    if (!m_open || !LogFile::isUsableName(name()) || m_file.hasUnsaved() || !m_file.changedOnDisk(LogFile::path(name())))
        return;
    const core::FileRead read = m_file.read(LogFile::path(name()));
    // This is cleared before the status is checked: after an outside change, whatever the read
    // gives, the file can no longer be taken to hold what a save writes.
    m_saved = false;
    if (read.status != core::FileRead::Read)
        return;
    // update is used rather than setRows so that views keep their place. The date form is found
    // again before readAgain is sent, because its listeners read the dates in that form.
    m_log->update(LogFile::parse(read.data));
    findDateForm();
    emit readAgain();
}

OpenMember::Opening OpenMember::open(const MemberRecord& account, QDate today)
{
    Opening result;
    // The member open until now is saved before any state changes, and that result is returned
    // alongside.
    if (m_open)
        result.previous = save();
    m_open = true;
    ++m_openings;
    m_account = account;
    m_months = core::monthsOld(account[MemberRecord::Birthday], today.year(), today.month());
    setReviewing(false);
    // The file is read before it is watched, and opened is sent last, once the rows and the date
    // form are in place.
    result.log = reload();
    m_watch->watch(LogFile::path(name()));
    emit opened();
    return result;
}

core::FileRead OpenMember::reload()
{
    if (!LogFile::isUsableName(name())) {
        m_log->clear();
        return {core::FileRead::Failed, {}, tr("The name cannot be used for a log file.")};
    }
    // Always from an empty table: a member without a log has no rows.
    core::FileRead read = m_file.read(LogFile::path(name()));
    // The file was only read, not written, so it is not known to hold what a save writes.
    m_saved = false;
    m_log->setRows(LogFile::parse(read.data));
    read.data = {}; // the rows hold it now
    findDateForm();
    return read;
}

void OpenMember::findDateForm()
{
    const QList<LogRow>& rows = m_log->rows();
    m_dates = LogDate::formOf(
        rows.size(), [&rows](qsizetype i) { return rows[i].cell(LogRow::Date); }, QLocale(), core::Clock::today());
}

QString OpenMember::todayCell() const
{
    // In the desktop's form, the date as the desktop writes it.
    if (m_dates.dateFormat(QLocale::ShortFormat) == QLocale().dateFormat(QLocale::ShortFormat))
        return LogFile::dateText(core::Clock::shortDate());
    return LogDate::cellOf(core::Clock::today(), m_dates, core::Clock::today());
}

core::FileResult OpenMember::save(bool evenWhileReviewing)
{
    if (!m_open || (isReviewing() && !evenWhileReviewing)) {
        m_saved = false;
        return {};
    }
    const QByteArray text = LogFile::format(m_log->rows());
    // With a guard, the write goes through the guard, which is also given a way to read the file
    // back into the table.
    const core::FileResult result = m_guard ? m_guard->save(m_file, LogFile::path(name()), text, [this] { reload(); })
                                            : m_file.write(LogFile::path(name()), text);
    // This is true only when the write succeeded, left nothing unsaved, and the file holds these
    // exact bytes.
    m_saved = result.ok() && !m_file.hasUnsaved() && m_file.holds(text);
    return result;
}

bool OpenMember::hasUnsaved() const
{
    return m_open && m_file.hasUnsaved();
}

QString OpenMember::setAsideUnsaved()
{
    if (!m_guard || !hasUnsaved())
        return {};
    return m_guard->setAside(LogFile::path(name()), m_file.encoded(LogFile::format(m_log->rows())),
                             tr("changes to the log of %1 that could not be saved").arg(name()));
}

core::FileResult OpenMember::close()
{
    const bool wasOpen = m_open;
    // save runs even when nothing is open, in which case it returns an empty result; closed is
    // sent only when something was open.
    const core::FileResult saved = save();
    forget();
    // Written by a window closed before any member was opened.
    const QString stray = LogFile::path(QString());
    if (QFile::exists(stray))
        QFile::remove(stray);
    if (wasOpen)
        emit closed();
    return saved;
}

void OpenMember::discard()
{
    if (!m_open)
        return;
    // Unlike close, this writes nothing: the log in the table is simply dropped.
    forget();
    emit closed();
}

void OpenMember::forget()
{
    m_open = false;
    m_watch->watch({});
    m_log->clear();
    m_dates = QLocale();
}

bool OpenMember::isReviewing() const
{
    return m_reviewing;
}

void OpenMember::setReviewing(bool reviewing)
{
    m_reviewing = reviewing;
}

void OpenMember::setGuard(ChangeGuard* guard)
{
    m_guard = guard;
    // Each in-place edit asks the guard first; with no guard, every edit goes through.
    m_log->beforeEdit = [this] { return !m_guard || m_guard->beforeChange(); };
}

core::FileResult OpenMember::addReading(const LogRow& row)
{
    if (m_guard && !m_guard->beforeChange())
        return {LogFile::path(name()), {}, true};
    // Only the new line is written when the file holds the log as a save
    // writes it (a file in another form is written whole, in the program's).
    const bool onlyTheLine = !isReviewing() && (m_saved || m_file.holds(LogFile::format(m_log->rows())));
    // onlyTheLine was decided before this append, because it compares the file with the rows as
    // they were without the new one.
    m_log->append(row);
    setReviewing(false);
    // When append gives no result, the whole log is saved instead.
    if (onlyTheLine)
        if (std::optional<core::FileResult> added = m_file.append(LogFile::path(name()), LogFile::format({row}))) {
            m_saved = added->ok();
            return *added;
        }
    return save();
}

core::FileResult OpenMember::importReadings(const QList<LogRow>& rows, const QString& source)
{
    if (m_guard && !m_guard->beforeLoss(tr("before importing %n readings from %1", nullptr, int(rows.size()))
                                            .arg(source)))
        return {LogFile::path(name()), {}, true};
    // The rows of both the log and the import are dated in this log's form, and a row whose date
    // does not read goes at the end.
    m_log->setRows(LogMerge::inDateOrder(m_log->rows(), rows, [this](const LogRow& row) { return dateOf(row); }));
    setReviewing(false);
    return save();
}

void OpenMember::setUnits(const Units::Choice& units)
{
    if (units == m_units)
        return;
    m_units = units;
    m_log->setWeightUnit(units.weight);
    emit unitsChanged();
}

std::optional<QDate> OpenMember::dateOf(const LogRow& row) const
{
    return LogDate::parse(row.cell(LogRow::Date), m_dates, core::Clock::today());
}

core::FileResult OpenMember::removeRow(int row)
{
    // gone refers into the table, so its cells are read for the message before the row is removed.
    const LogRow& gone = m_log->row(row);
    if (m_guard && !m_guard->beforeLoss(tr("before deleting the reading %1 %2 of %3")
                                            .arg(gone.cell(LogRow::Date), gone.cell(LogRow::Weight), name())))
        return {LogFile::path(name()), {}, true};
    m_log->remove(row);
    setReviewing(false);
    return save();
}

core::FileResult OpenMember::moveRows(QList<int> rows, const MemberRecord& target)
{
    // Sorting and removing duplicates lets the rows be removed from the back without changing the
    // other numbers: {3, 1, 3} becomes {1, 3}, and row 3 goes before row 1.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const QString targetPath = LogFile::path(target.name());
    if (rows.isEmpty() || !m_open || target.name() == name())
        return {targetPath, {}};
    if (m_guard && !m_guard->beforeLoss(tr("before moving %n readings from %1 to %2", nullptr, int(rows.size()))
                                            .arg(name(), target.name())))
        return {targetPath, {}, true};
    // The other log keeps its encoding and whatever its lines hold beyond ours.
    core::DataFile theirFile;
    const core::FileRead theirs = theirFile.read(targetPath);
    // Only a failed read stops the move; any other status goes on with the data the read returned.
    if (theirs.status == core::FileRead::Failed)
        return {targetPath, theirs.error};
    QList<LogRow> moving;
    for (int r : std::as_const(rows))
        moving.append(m_log->row(r));
    // The target log's dates are also read in this log's form.
    const QList<LogRow> merged = LogMerge::inDateOrder(LogFile::parse(theirs.data), moving, [this](const LogRow& row) { return dateOf(row); });
    // The other log is written before any row leaves this one, so a failed write loses nothing.
    if (const core::FileResult written = theirFile.write(targetPath, LogFile::format(merged)); !written.ok())
        return written;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_log->remove(*it);
    setReviewing(false);
    return save();
}

core::FileResult OpenMember::cellEdited()
{
    setReviewing(false);
    return save();
}
