#pragma once

#include "accounts/memberlistmodel.h"
#include "core/datafile.h"

class ChangeGuard;

#include <QObject>
#include <optional>

// The household's members and the accounts file they are kept in. Members
// are addressed by their account row as it was read, never by a list
// position, so a row that moved or changed meanwhile is never confused with
// another.
class MemberList : public QObject {
    Q_OBJECT
public:
    explicit MemberList(QObject* parent = nullptr);
    // Asked before every change.
    void setGuard(ChangeGuard* guard) { m_guard = guard; }

    MemberListModel* model() const { return m_model; }
    const QList<MemberRecord>& members() const { return m_model->members(); }
    int count() const { return m_model->rowCount(); }
    // The row holding exactly this account, -1 when there is none.
    int rowOf(const MemberRecord& member) const;
    // Whether any account has this name ("First Last").
    bool hasName(const QString& name) const;

    core::FileRead load();
    // Reads the accounts again when another program changed them (a sync
    // tool bringing another computer's), unless a change of ours is waiting
    // to be saved: its save asks which version to keep. True when read.
    bool readOutsideChange();
    core::FileResult save();
    // A change could not be saved yet.
    bool hasUnsaved() const { return m_file.hasUnsaved(); }
    // Keeps the members as they are in memory in a snapshot, before they are dropped.
    QString setAsideUnsaved();

    // Each change is saved at once; the result tells whether that worked.
    // The lists keep the change either way, unless it was refused.
    core::FileResult add(const MemberRecord& member);
    // Replaces `member`'s account with `account`; false when the member is
    // no longer in the list.
    std::optional<core::FileResult> replace(const MemberRecord& member, const MemberRecord& account);

    struct Removal {
        core::FileResult log;      // removing the member's log file
        core::FileResult accounts; // saving the accounts without the member
    };
    // Removes the member and, unless another account has the same name, the
    // member's log file. Nothing when the member is not in the list.
    std::optional<Removal> remove(const MemberRecord& member);

signals:
    // After a member's row has gone.
    void removed(const MemberRecord& member);

private:
    MemberListModel* m_model = nullptr;
    ChangeGuard* m_guard = nullptr;
    core::DataFile m_file;
};
