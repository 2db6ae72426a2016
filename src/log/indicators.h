#pragma once

#include "core/datafile.h"

#include <QList>
#include <QObject>
#include <optional>

class OpenMember;
class TableStore;

// What the open member's log is measured against: the ideal weight from the
// household's weight tables and the weight goal, both in pounds. Looked up
// again whenever the member or a table changes; the Member Data window and
// the chart show these values and compute none of them.
class Indicators : public QObject {
    Q_OBJECT
public:
    Indicators(OpenMember* member, TableStore* tables, QObject* parent = nullptr);

    // The ideal weight, unrounded; nothing when the tables give none.
    std::optional<double> idealWeight() const { return m_ideal; }
    // The goal of the account, read from its cell once (0: none).
    double goalPounds() const { return m_goal; }
    // A youth whose age the youth table does not cover: no ideal weight.
    bool youthAgeOutOfRange() const { return m_ageOutOfRange; }

    // A weight table read for the first time by a lookup, with its path:
    // handed out once, for the window to report a failure.
    struct TableRead {
        QString path;
        core::FileRead read;
    };
    QList<TableRead> takeTableReads();

    // Looks everything up again.
    void update();

signals:
    void changed();

private:
    OpenMember* m_member;
    TableStore* m_tables;
    std::optional<double> m_ideal;
    double m_goal = 0;
    bool m_ageOutOfRange = false;
    QList<TableRead> m_reads;
};
