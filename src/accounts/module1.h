#pragma once

#include <QString>
#include <QtGlobal>

// The state of the run that the windows share: copies of the opened member's
// account, the age in months, the two password digests and the flags.
namespace Module1 {

inline QString MyName;
inline QString MySex;
inline QString MyFoot;
inline QString MyInch;
inline QString MyBDay;
inline QString MyYouth;
inline QString MyWtGoal;
inline qint32 Months = 0;
inline qint32 PasswordTemp = 0;
inline double Cypher = 0;
inline bool EditFlag = false;
inline bool ChangePasswordFlag = false;
inline bool NoPasswordFlag = false;
inline bool ReviewFlag = false;

void clearFlags();

// Back to the state of a fresh start (for tests).
void reset();

} // namespace Module1
