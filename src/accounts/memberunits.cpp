/*
 * Keeps each member's chosen weight and height units in an INI file in the data folder, plus one
 * choice that new members start with. The constructor loads the file at once. Every change
 * rewrites the whole file through save, which also records the bytes just written.
 * readOutsideChange compares those bytes with the file on disk, so only edits made by another
 * program cause a reload.
 */
#include "accounts/memberunits.h"

#include "core/textfile.h"

#include <QSettings>
#include <QUrl>

namespace {
// Member names are free text: in the file they are percent-encoded, so that
// no name can reach into another group or key.
QString keyOf(const QString& member)
{
    // Latin-1 cannot lose anything here, since percent-encoding leaves only ASCII.
    return QString::fromLatin1(QUrl::toPercentEncoding(member));
}
// Reverses keyOf when load turns child group names back into member names.
QString memberOf(const QString& key)
{
    return QUrl::fromPercentEncoding(key.toLatin1());
}
} // namespace

MemberUnits::MemberUnits(QObject* parent)
    : QObject(parent)
{
    load();
}

QString MemberUnits::fileName()
{
    return QStringLiteral("tarnwell-units.ini");
}

bool MemberUnits::readOutsideChange()
{
    // Compares raw bytes, so even a reordering by another writer counts as a change and reloads.
    if (core::readFile(core::dataFile(fileName())).data == m_seen)
        return false;
    load();
    return true;
}

void MemberUnits::load()
{
    // Snapshot taken before parsing, so a later readOutsideChange compares against the same bytes
    // that were parsed.
    m_seen = core::readFile(core::dataFile(fileName())).data;
    m_choices.clear();
    m_last = {};
    QSettings file(core::dataFile(fileName()), QSettings::IniFormat);
    const auto read = [&file](const QString& group) {
        file.beginGroup(group);
        Units::Choice c;
        // An absent or unrecognised name keeps the default-constructed choice's unit.
        c.weight = Units::Choice::weightNamed(file.value(QStringLiteral("weight")).toString()).value_or(c.weight);
        c.height = Units::Choice::heightNamed(file.value(QStringLiteral("height")).toString()).value_or(c.height);
        file.endGroup();
        return c;
    };
    m_last = read(QStringLiteral("new-member"));
    file.beginGroup(QStringLiteral("members"));
    // Each child group under "members" is one member's encoded name.
    const QStringList members = file.childGroups();
    file.endGroup();
    for (const QString& key : members)
        m_choices.insert(memberOf(key), read(QStringLiteral("members/") + key));
}

Units::Choice MemberUnits::of(const QString& member) const
{
    return m_choices.value(member);
}

bool MemberUnits::set(const QString& member, const Units::Choice& choice, QString* error)
{
    // A choice that changes nothing is not written: a member without an
    // entry already has the defaults.
    if (of(member) == choice && m_last == choice)
        return true;
    // Saving the choice for a member also makes it the starting units for the next new member.
    m_choices.insert(member, choice);
    const bool newMembers = m_last != choice;
    m_last = choice;
    const bool saved = save(error);
    // Both signals fire even when saving failed; the choice stays in memory either way.
    emit changed(member);
    if (newMembers)
        emit newMemberChanged();
    return saved;
}

bool MemberUnits::setForNewMember(const Units::Choice& choice, QString* error)
{
    if (m_last == choice)
        return true;
    m_last = choice;
    const bool saved = save(error);
    emit newMemberChanged();
    return saved;
}

void MemberUnits::forget(const QString& member)
{
    // Saves only when something was actually removed; a save failure is dropped because no error
    // pointer is passed.
    if (m_choices.remove(member) > 0)
        save(nullptr);
}

bool MemberUnits::save(QString* error)
{
    QSettings file(core::dataFile(fileName()), QSettings::IniFormat);
    // The whole file is cleared and rewritten, so entries dropped from m_choices disappear from
    // disk.
    file.clear();
    const auto write = [&file](const QString& group, const Units::Choice& c) {
        file.beginGroup(group);
        file.setValue(QStringLiteral("weight"), Units::Choice::nameOf(c.weight));
        file.setValue(QStringLiteral("height"), Units::Choice::nameOf(c.height));
        file.endGroup();
    };
    write(QStringLiteral("new-member"), m_last);
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        write(QStringLiteral("members/") + keyOf(it.key()), it.value());
    file.sync();
    // Taken after sync, so this program's own write is not later seen as an outside change.
    m_seen = core::readFile(core::dataFile(fileName())).data;
    if (file.status() == QSettings::NoError)
        return true;
    if (error)
        *error = tr("The units could not be saved in %1.").arg(core::dataFile(fileName()));
    return false;
}
