#pragma once

#include <QDialog>

class ImportPlan;

// What an import from a file would add, before anything is added: how the
// file was read and in which unit (which the user can change), each reading
// with its line, its value in the file, the weight it stores, its day and
// whether it is new, and the lines that cannot be read. It only answers:
// Accepted adds the plan's new readings.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    ImportPreview(QWidget* parent, ImportPlan* plan);

private:
    void showCounts();

    ImportPlan* m_plan;
    class QLabel* m_basis;
    class QLabel* m_counts;
    class QPushButton* m_add;
};
