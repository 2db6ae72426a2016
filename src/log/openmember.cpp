#include "log/openmember.h"

#include "accounts/module1.h"
#include "core/numbers.h"
#include "log/logfile.h"

#include <QFile>

OpenMember::OpenMember(QObject* parent)
    : QObject(parent)
    , m_log(new LogModel(this))
{
}

OpenMember::Opening OpenMember::open(const MemberRecord& account, QDate today)
{
    Opening result;
    if (m_open)
        result.previous = save();
    m_open = true;
    m_account = account;
    m_months = core::monthsOld(account[MemberRecord::Birthday], today.year(), today.month());
    Module1::MyName = account.name();
    Module1::MySex = account[MemberRecord::Sex];
    Module1::MyFoot = account[MemberRecord::Ft];
    Module1::MyInch = account[MemberRecord::In];
    Module1::MyBDay = account[MemberRecord::Birthday];
    Module1::MyYouth = account[MemberRecord::Youth];
    Module1::MyWtGoal = account[MemberRecord::Wt];
    Module1::Months = m_months;
    setReviewing(false);
    result.log = reload();
    m_opening = result;
    emit opened();
    return result;
}

core::FileRead OpenMember::reload()
{
    // Always from an empty table: a member without a log has no rows.
    core::FileRead read = m_file.read(LogFile::path(name()));
    m_log->setRows(LogFile::parse(read.data));
    read.data = {}; // the rows hold it now
    return read;
}

core::FileResult OpenMember::save()
{
    if (!m_open || isReviewing())
        return {};
    return m_file.write(LogFile::path(name()), LogFile::format(m_log->rows()));
}

core::FileResult OpenMember::close()
{
    const bool wasOpen = m_open;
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
    forget();
    emit closed();
}

void OpenMember::forget()
{
    m_open = false;
    m_log->clear();
    Module1::MyName.clear();
}

bool OpenMember::isReviewing() const
{
    return Module1::ReviewFlag;
}

void OpenMember::setReviewing(bool reviewing)
{
    Module1::ReviewFlag = reviewing;
}

core::FileResult OpenMember::addReading(const LogRow& row)
{
    return addReadings({row});
}

core::FileResult OpenMember::addReadings(const QList<LogRow>& rows)
{
    m_log->append(rows);
    setReviewing(false);
    return save();
}

core::FileResult OpenMember::removeRow(int row)
{
    m_log->remove(row);
    setReviewing(false);
    return save();
}

core::FileResult OpenMember::cellEdited()
{
    setReviewing(false);
    return save();
}
