#pragma once

#include "backup/snapshots.h"

#include <QDialog>
#include <optional>

class QPlainTextEdit;
class QPushButton;
class QTableView;
class SnapshotListModel;

// "Restore from Snapshot...": the snapshots, newest first, and what
// restoring the chosen one would change. It only answers; the caller restores.
class RestoreWindow : public QDialog {
    Q_OBJECT
public:
    explicit RestoreWindow(QWidget* parent = nullptr);

    // The snapshot to restore, once the user has confirmed it.
    std::optional<Snapshots::Snapshot> chosen() const;

private:
    void showChange();
    void restoreChosen();

    SnapshotListModel* m_snapshots = nullptr;
    QTableView* m_list = nullptr;
    QPlainTextEdit* m_change = nullptr;
    QPushButton* m_restore = nullptr;
};
