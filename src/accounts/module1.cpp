/*
 * Returns the shared Module1 state to its starting values: clearFlags lowers only the four flags,
 * and reset also empties the account copies and zeroes the counters.
 */
#include "accounts/module1.h"

namespace Module1 {

void clearFlags()
{
    EditFlag = false;
    ChangePasswordFlag = false;
    NoPasswordFlag = false;
    ReviewFlag = false;
}

void reset()
{
    clearFlags();
    MyName.clear();
    MySex.clear();
    MyFoot.clear();
    MyInch.clear();
    MyBDay.clear();
    MyYouth.clear();
    MyWtGoal.clear();
    Months = 0;
    PasswordTemp = 0;
    Cypher = 0;
}

} // namespace Module1
