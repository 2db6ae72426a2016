#pragma once

#include <QHash>
#include <QList>

namespace core {

// Positions waiting to be taken in order, by what they are taken for: the
// k-th take of a key gives the k-th position added for it. Two versions of a
// list are matched with it, equal items in the order they come.
template<typename Key>
class PositionQueues {
public:
    void add(const Key& key, qsizetype at) { m_queues[key].at.append(at); }
    // The next position for `key`, taken; -1 when there is none left.
    qsizetype take(const Key& key)
    {
        const auto it = m_queues.find(key);
        if (it == m_queues.end() || it->next == it->at.size())
            return -1;
        return it->at[it->next++];
    }

private:
    struct Queue {
        QList<qsizetype> at;
        qsizetype next = 0;
    };
    QHash<Key, Queue> m_queues;
};

} // namespace core
