#include "accounts/formmode.h"

#include "accounts/module1.h"

FormMode::FormMode(QObject* parent)
    : QObject(parent)
{
    Module1::EditFlag = Module1::ChangePasswordFlag = Module1::NoPasswordFlag = false;
}

FormMode::~FormMode()
{
    Module1::EditFlag = Module1::ChangePasswordFlag = Module1::NoPasswordFlag = false;
}

void FormMode::start(Mode mode, const MemberRecord& member)
{
    set(mode, member);
}

void FormMode::finish()
{
    set(Idle, {});
}

void FormMode::set(Mode mode, const MemberRecord& member)
{
    m_mode = mode;
    m_member = member;
    // The run's flags mirror the mode. Whether a member has a password is
    // read from the member's own row, so the no-password flag never stays set.
    Module1::EditFlag = mode == Edit;
    Module1::ChangePasswordFlag = mode == ChangePassword;
    Module1::NoPasswordFlag = false;
    emit changed(mode);
}
