/*
 * start and finish both go through set, which stores the mode and member and then emits changed.
 */
#include "accounts/formmode.h"

FormMode::FormMode(QObject* parent)
    : QObject(parent)
{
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
    emit changed(mode);
}
