#pragma once

#include "accounts/memberrecord.h"

#include <QDialog>

class LogModel;
class QComboBox;
class QStandardItemModel;

// Which readings go to which member: the log's rows to tick (the selected
// one ticked already) and the member to move them to. It only answers.
class MoveDialog : public QDialog {
    Q_OBJECT
public:
    MoveDialog(QWidget* parent, const LogModel* log, int selectedRow, const QList<MemberRecord>& targets);

    QList<int> rows() const;
    MemberRecord target() const;

private:
    QStandardItemModel* m_rows = nullptr;
    QComboBox* m_target = nullptr;
    QList<MemberRecord> m_targets;
};
