#pragma once

#include "gui/singlewindow.h"
#include "log/logmodel.h"
#include "log/trend.h"

#include <QMainWindow>
#include <QTableView>
#include <functional>
#include <optional>

class Indicators;
class MemberList;
class OpenMember;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
namespace ui {
class FilledRect;
}

// The log table: a click on a cell goes first to a handler that may consume it.
class LogView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    std::function<bool(int row, int column)> cellClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Space reviews the current row, as a click on it does.
    void keyPressEvent(QKeyEvent* event) override;
};

// The Member Data window: the open member's weight log, its trend indicators
// and the gauges against the ideal weight and the goal. The member, the log
// and the indicators are the household's; this window shows them and
// forwards the user's changes. `members` are whom readings can move to.
class Window1 : public SingleWindow<Window1, QMainWindow> {
    Q_OBJECT
public:
    Window1(OpenMember* member, Indicators* indicators, MemberList* members);

    // Shows the member the household has open: name and goal labels,
    // category marks and indicators, at left 20, top 70, last row at the top.
    void openMember();

    // Reads the open member's log from its file again.
    void getPlist();
    // Writes the log unless a row is being reviewed or no member is open. A
    // failure is reported; the log stays in memory. False when it failed.
    bool savePlist();
    // Trend indicators, ideal weight, goal and gauges for the last row.
    void updateIndicators();
    void setCategoryMarksVisible(bool visible);

    void AddData_Action();
    void DeleteRow_Action();
    // Asks for the Weight Chart window of this log (Ctrl+G).
    void Chart_Action();
    // Readings filed under this member that belong to another (Ctrl+Shift+M).
    void MoveReadings_Action();
    // A change of the log that could not be saved is settled before it would
    // be lost: saved after all, or discarded (kept in a snapshot, the member
    // closed). False: the user chose to keep it.
    bool settleUnsavedLog();
    // Readings from outside (an import from `source`) are added and saved.
    void appendReadings(const QList<LogRow>& rows, const QString& source);
    // Review of a clicked row; true when the click is consumed.
    bool ListBox1_CellClick(int row, int column);

    LogModel* log() const;
    LogView* listBox() const { return m_list; }
    QLineEdit* weightField() const { return m_weight; }
    int selectedRow() const;

signals:
    void chartRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    OpenMember* member() const { return m_member; }
    void showName(const QString& name);
    void buildLayout();
    void buildTrendBoxes(QWidget* content);
    void buildGauges(QWidget* content);
    void showTrends(const Trends& trends);
    // The trend boxes for reference row `row`.
    void showTrendsOf(int row);
    // The ideal weight of the open member, or nothing (after the age
    // message, when the youth table does not cover the age).
    std::optional<double> idealWeight(bool review, bool* ageMessageShown);
    void showGauges(int row, double idealWeight);
    // The indicators for reference row r; true when the age message was shown.
    bool showIndicators(int r, bool review);
    void cellEdited();
    // The weight caption, entry and labels in the member's units.
    void showUnits();
    // The captions of the weight and comment fields in full size: a long one
    // takes room from the space before it, the comment field starting later.
    void placeFieldCaptions();
    // A goal or ideal weight label showing `text`, widened about its place
    // when the text needs the room and kept clear of its caption.
    void showWeightLabel(QLabel* label, QRect home, const QString& text);

    OpenMember* m_member;
    Indicators* m_indicators;
    MemberList* m_members;
    LogView* m_list = nullptr;
    QLabel* m_weightCaption = nullptr;
    QLabel* m_name = nullptr;
    QLineEdit* m_weight = nullptr;
    QLineEdit* m_comment = nullptr;
    QLabel* m_weightFieldCaption = nullptr;
    QLabel* m_commentCaption = nullptr;
    QPushButton* m_addData = nullptr;
    QPushButton* m_deleteRow = nullptr;
    ui::FilledRect* m_trendBoxes[3] = {};
    QLabel* m_trendLabels[3] = {};
    QSlider* m_idealGauge = nullptr;
    QSlider* m_goalGauge = nullptr;
    QLabel* m_idealLabel = nullptr;
    QLabel* m_idealCaption = nullptr;
    QLabel* m_goalCaption = nullptr;
    QLabel* m_goalLabel = nullptr;
    QList<QWidget*> m_categoryMarks;
    // The youth age message is shown once per loaded member, never before one is loaded.
    bool m_ageMessageShown = true;
    bool m_closing = false;
    bool m_showing = false; // a member's data is shown
    int m_shownOpening = 0; // which opening of a member it is
};
