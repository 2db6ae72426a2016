#pragma once

#include "accounts/memberrecord.h"

#include <QObject>

// What the member form of the Members window is doing, and for which
// member. Every way out of a mode goes through finish(), back to Idle.
class FormMode : public QObject {
    Q_OBJECT
public:
    enum Mode {
        Idle,           // the form is hidden and empty
        NewMember,      // a new member is being typed in
        Edit,           // `member`'s account is being edited
        ChangePassword, // `member` is being given a new password
    };
    Q_ENUM(Mode)

    explicit FormMode(QObject* parent = nullptr);

    Mode mode() const { return m_mode; }
    // The member an edit or a password change applies to, as its account
    // row read when the mode began.
    const MemberRecord& member() const { return m_member; }

    void start(Mode mode, const MemberRecord& member = {});
    void finish();

    // The form's Youth box, as last put into the form or ticked there.
    bool youth() const { return m_youth; }
    void setYouth(bool youth) { m_youth = youth; }

signals:
    void changed(FormMode::Mode mode);

private:
    void set(Mode mode, const MemberRecord& member);

    Mode m_mode = Idle;
    MemberRecord m_member;
    bool m_youth = false;
};
