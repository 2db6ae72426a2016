#pragma once

#include "gui/singlewindow.h"
#include "log/chartmath.h"
#include "log/reportcontent.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class Indicators;
class LogModel;
class LogTrend;
class LogRow;
class OpenMember;
class QCategoryAxis;
class QChart;
class QLabel;
class QLineSeries;
class QPagedPaintDevice;
class QScatterSeries;
class TrendChartView;

// The Weight Chart window: a member's readings over time with their trend,
// the weekly means, the goal and the ideal weight, the projection of when the
// goal is reached, the member report and the CSV export and import. It
// follows the log as it changes; imported readings are handed on, never
// added here.
class ChartWindow : public SingleWindow<ChartWindow, QWidget> {
    Q_OBJECT
public:
    enum Range { FourWeeks, ThreeMonths, OneYear, All };

    // The chart of `member`'s log, whose readings and trend `trend` works
    // out, measured against `indicators`.
    ChartWindow(OpenMember* member, LogTrend* trend, Indicators* indicators);

    // Shows the open member's log, in the member's units, and follows it.
    void showMember();
    // Shows `log` of the member called `name` with the weight goal `goal`
    // (0: none) and the ideal weight the Member Data window shows, if any.
    void setLog(LogModel* log, const QString& name, double goal, std::optional<double> ideal);
    void setIdealWeight(std::optional<double> ideal);
    // The unit weights are shown in (the log keeps pounds).
    void setWeightUnit(Units::Weight unit);
    void setRange(Range range);

    QChart* chart() const { return m_chart; }
    QString projectionText() const;
    QString readingText() const;
    const QList<ChartMath::Reading>& readings() const { return m_readings; }
    // The daily trend on a reading's day, as drawn.
    double trendOn(const ChartMath::Reading& r) const { return ChartMath::trendOn(m_daily, r); }
    // The chart's points, as drawn (thinned out for long logs).
    int pointsDrawn() const;
    // The weight axis (its ticks at round values of the unit, in pounds) and
    // the time axis's tick labels, as drawn.
    QCategoryAxis* weightAxis() const { return m_y; }
    QStringList timeLabels() const;
    // A goal or ideal weight beyond the weight axis, as the arrow at its edge says it.
    QStringList edgeLabels() const;

    // Describes the reading under the pointer or clicked.
    void showReading(const QPointF& point);

    void printReport();
    void saveReportAsPdf();
    void exportCsv();
    void importCsv();

signals:
    // The user chose to add these readings from a CSV file.
    void readingsImported(const QList<LogRow>& rows, const QString& source);

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    // The readings of the range.
    int shownCount() const { return int(m_readings.size()) - m_first; }
    void applyColours();
    // A reading as the window tells it: date, weight, comment, and whether
    // it is doubtful.
    QString describeReading(int reading) const;
    void describeForAssistiveTechnology();
    // Moves the keyboard's reading; false for a key that does not step.
    bool stepReading(int key);
    enum class Drawn { Done, Failed, Cancelled };
    // What the user chose for a report before printing it: the range it
    // covers and whether it lists every reading of a long range.
    struct ReportChoice {
        ReportContent::Span span = ReportContent::Span::Whole;
        bool allReadings = false;
    };
    // The ReportOptions dialog; nothing when cancelled.
    std::optional<ReportChoice> askReportOptions();
    // The chart over `span`, as an image for the report, without the
    // keyboard's ring; the window shows its own range again afterwards.
    QImage reportChart(ReportContent::Span span);
    // Draws the report with a progress dialog the user may cancel; a
    // cancelled print run is aborted.
    Drawn drawReport(QPagedPaintDevice* device, const ReportChoice& choice);

    OpenMember* m_member;
    Indicators* m_indicators;
    LogTrend* m_logTrend;
    QPointer<LogModel> m_log;
    QString m_name;
    double m_goalWeight = 0;
    Units::Weight m_unit = Units::Weight::Pounds;
    std::optional<double> m_ideal;
    Range m_range = All;
    QList<ChartMath::Reading> m_readings;
    ChartMath::DailyTrend m_daily;
    QList<int> m_drawn;         // reading index of each scatter point
    QList<int> m_doubtfulDrawn; // and of each doubtful one
    bool m_outOfDate = false; // changed while hidden: drawn again when shown
    int m_first = 0;    // the range's first reading; it runs to the last
    int m_current = -1; // the reading the keyboard stepped to

    QChart* m_chart = nullptr;
    TrendChartView* m_view = nullptr;
    QScatterSeries* m_points = nullptr;
    QLineSeries* m_trend = nullptr;
    QLineSeries* m_weekly = nullptr;
    QList<QLineSeries*> m_weeklyParts; // the weekly means after a gap
    QScatterSeries* m_doubtfulPoints = nullptr;
    QLineSeries* m_goal = nullptr;
    QLineSeries* m_idealLine = nullptr;
    QCategoryAxis* m_x = nullptr;
    QCategoryAxis* m_y = nullptr;
    QLabel* m_projection = nullptr;
    QLabel* m_reading = nullptr;
};
