/*
 * Three-way merge of member lists: match() pairs each older member with the same-named member of a
 * version, k-th with k-th. merge() first walks my version in order, turning each member into an
 * Item: kept, replaced by their change, or left as a question with my account. It then places
 * their members that have no item into the `after` slots, so each follows the item their
 * predecessor became, and finally interleaves slots and items into Merged::members. resolve() only
 * rewrites the places that merge() recorded in each Question::at.
 */
#include "accounts/accountsmerge.h"

#include "core/positionqueues.h"

#include <QHash>

namespace AccountsMerge {

namespace {

using Queues = core::PositionQueues<QString>;

struct Match {
    QList<qsizetype> ofBase; // for each older member: the same member in the version, -1 when removed
    QList<qsizetype> ofSide; // for each member of the version: the older member, -1 when added
};

// Taking from a queue per name means the second "Ann Lee" of base pairs with the second "Ann Lee"
// of the side; members left over stay at -1 in both lists.
Match match(const QList<MemberRecord>& base, const QList<MemberRecord>& side)
{
    Match m;
    m.ofBase.fill(-1, base.size());
    m.ofSide.fill(-1, side.size());
    Queues byName;
    for (qsizetype i = 0; i < side.size(); ++i)
        byName.add(side[i].name(), i);
    for (qsizetype b = 0; b < base.size(); ++b)
        if (const qsizetype i = byName.take(base[b].name()); i >= 0) {
            m.ofBase[b] = i;
            m.ofSide[i] = b;
        }
    return m;
}

struct Item {
    MemberRecord member;
    std::optional<Side> addedBy = std::nullopt;
    qsizetype question = -1;
};

} // namespace

Merged merge(const std::optional<QList<MemberRecord>>& base, const QList<MemberRecord>& mine,
             const QList<MemberRecord>& theirs)
{
    // Without a base every member of both versions counts as added, so all pairing happens later
    // between myAdded and their unmatched members.
    const QList<MemberRecord> none;
    const QList<MemberRecord>& older = base ? *base : none;
    const Match my = match(older, mine);
    const Match their = match(older, theirs);

    Merged out;
    QList<Item> items;
    QList<qsizetype> theirPlace(theirs.size(), -1); // the item each of their members became
    Queues myAdded;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        const qsizetype b = my.ofSide[i];
        if (b < 0) {
            myAdded.add(mine[i].name(), items.size());
            items.append({mine[i], Side::Mine});
            continue;
        }
        const QString name = mine[i].name();
        const qsizetype t = their.ofBase[b];
        const bool iChanged = mine[i] != older[b];
        const bool theyChanged = t >= 0 && theirs[t] != older[b];
        if (t >= 0)
            theirPlace[t] = items.size();
        if (t < 0) {
            if (iChanged) {
                items.append({mine[i]});
                out.keptChanged.append({name, Side::Theirs});
            } else {
                out.removed.append({name, Side::Theirs});
            }
        } else if (!iChanged || !theyChanged || mine[i] == theirs[t]) {
            items.append({theyChanged ? theirs[t] : mine[i]});
            if (iChanged || theyChanged)
                out.changed.append({name, !theyChanged ? Side::Mine : iChanged ? Side::Both : Side::Theirs});
        } else {
            // Conflicts keep my account for now; the question index lets the final loop set its
            // place.
            items.append({mine[i], std::nullopt, out.questions.size()});
            out.questions.append({name, older[b], mine[i], theirs[t]});
        }
    }
    // Members I removed.
    QHash<qsizetype, bool> keptOfTheirs; // their changed members I removed
    for (qsizetype b = 0; b < older.size(); ++b) {
        if (my.ofBase[b] >= 0)
            continue;
        const qsizetype t = their.ofBase[b];
        if (t >= 0 && theirs[t] != older[b]) {
            keptOfTheirs.insert(t, true);
            out.keptChanged.append({older[b].name(), Side::Mine});
        } else {
            out.removed.append({older[b].name(), t < 0 ? Side::Both : Side::Mine});
        }
    }

    // Their other members, each after the member before it in their version.
    QList<QList<Item>> after(items.size() + 1); // [0]: before all items; [k + 1]: after items[k]
    // slot starts at 0, so their members before any matched one go ahead of all items.
    qsizetype slot = 0;
    for (qsizetype j = 0; j < theirs.size(); ++j) {
        if (theirPlace[j] >= 0) {
            slot = theirPlace[j] + 1;
        } else if (keptOfTheirs.contains(j)) {
            after[slot].append({theirs[j]});
        } else if (their.ofSide[j] >= 0) {
            // As it was on their side, removed on mine: it goes.
        } else if (const qsizetype k = myAdded.take(theirs[j].name()); k >= 0) {
            // Added on both sides: the same account once, different ones asked.
            Item& item = items[k];
            if (item.member != theirs[j]) {
                item.question = out.questions.size();
                out.questions.append({item.member.name(), std::nullopt, item.member, theirs[j]});
            }
            // Cleared so the pair is counted as neither side's addition, and later members of
            // theirs follow it.
            item.addedBy = std::nullopt;
            slot = k + 1;
        } else {
            // After the members I alone added there.
            while (slot < items.size() && items[slot].addedBy == Side::Mine)
                ++slot;
            after[slot].append({theirs[j], Side::Theirs});
        }
    }
    // after[k] is emitted before items[k], so slot k + 1 puts a member right after items[k]; the
    // last slot closes the list.
    for (qsizetype k = 0; k <= items.size(); ++k) {
        for (const Item& item : std::as_const(after[k])) {
            if (item.addedBy == Side::Theirs)
                out.addedFromTheirs.append(item.member.name());
            out.members.append(item.member);
        }
        if (k == items.size())
            break;
        const Item& item = items[k];
        if (item.question >= 0)
            out.questions[item.question].at = out.members.size();
        if (item.addedBy == Side::Mine)
            out.addedFromMine.append(item.member.name());
        out.members.append(item.member);
    }
    return out;
}

QList<MemberRecord> resolve(const Merged& merged, const QList<Answer>& answers)
{
    QList<MemberRecord> members = merged.members;
    // Answers beyond the question count are ignored; unanswered or Mine answers keep the default
    // already in members.
    for (qsizetype q = 0; q < merged.questions.size() && q < answers.size(); ++q)
        if (answers[q] == Answer::Theirs)
            members[merged.questions[q].at] = merged.questions[q].theirs;
    return members;
}

} // namespace AccountsMerge
