#pragma once

#include "accounts/memberrecord.h"

#include <QList>
#include <QString>
#include <optional>

// Two versions of the accounts file that two computers saved while apart,
// put back together member by member. A member is its name (First Last):
// the k-th member of a name in one version is the k-th of that name in the
// other. A renamed member is one removed and one added, as its log file is.
namespace AccountsMerge {

enum class Side { Mine, Theirs, Both };

struct Named {
    QString name;
    Side side; // who did it
};

// A member whose account the two versions tell differently and neither
// version can be taken for granted: changed differently on both sides, or
// added on both sides with different accounts.
struct Question {
    QString name;
    std::optional<MemberRecord> base; // none: added on both sides
    MemberRecord mine;
    MemberRecord theirs;
    qsizetype at = -1; // the member's place in Merged::members
};

struct Merged {
    // The members, every question answered with my version; resolve()
    // answers them otherwise.
    QList<MemberRecord> members;
    QList<Question> questions;

    QStringList addedFromMine;
    QStringList addedFromTheirs;
    QList<Named> removed;
    QList<Named> changed; // taken from the side that changed them (Both: the same change)
    // Removed on one side (`side`) but changed on the other: kept, changed,
    // as a removal would lose the change.
    QList<Named> keptChanged;
};

// `base` is the version both started from, when it is known. With it, a
// member added on either side is kept, one removed on one side and left as
// it was on the other goes, one changed on one side takes the change. Without
// it, the members of both versions: those only one has, and of those both
// have, the same account once, different accounts as a question. Members
// keep the order of my version; theirs alone come after the member before
// them in their version. Every account not changed keeps its cells and
// tail exactly.
Merged merge(const std::optional<QList<MemberRecord>>& base, const QList<MemberRecord>& mine,
             const QList<MemberRecord>& theirs);

enum class Answer { Mine, Theirs };
// The members with answers[i] taken for questions[i]; a question without an
// answer keeps my version.
QList<MemberRecord> resolve(const Merged& merged, const QList<Answer>& answers);

} // namespace AccountsMerge
