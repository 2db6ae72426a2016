/*
 * Builds the Weight Chart window: the open member's readings as scatter points, the daily trend,
 * weekly means as step lines, and flat goal and ideal lines, with TrendChartView painting
 * connectors, a keyboard ring and edge arrows on top. rebuild reads readings, daily and weekly
 * data from LogTrend. It runs after setLog, a unit, ideal or range change, a palette change or
 * LogTrend::changed, and is put off while the window is hidden. It fills m_readings, m_first,
 * m_drawn and m_doubtfulDrawn, which showReading, stepReading and describeReading index
 * afterwards. Reports render the chart at a chosen range; imported rows leave through
 * readingsImported.
 */
#include "log/ui/chartwindow.h"

#include "gui/dialogs.h"
#include "gui/pages.h"
#include "gui/printing.h"
#include "core/clock.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "log/csv.h"
#include "log/indicators.h"
#include "log/importplan.h"
#include "log/openmember.h"
#include "log/logmodel.h"
#include "log/logtrend.h"
#include "log/ui/importpreview.h"
#include "log/ui/report.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QSettings>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <span>

namespace {

// rebuild compares this with shownCount(). Above it, no connector is drawn at all, not just fewer.
constexpr int maxConnectors = 400; // reading-to-trend lines are drawn up to this many readings
// A day number times this is the chart's x value in milliseconds.
constexpr double msPerDay = 86400000.0;
// The places and sizes of the windows that keep them between runs.
const QString windowsFile = QStringLiteral("tarnwell-windows.ini");

// Readings stand at noon, so that no time zone moves them to another day.
double toMs(double day)
{
    // Day 10, for example, maps to 10.5 × 86400000 = 907200000 ms.
    return (day + 0.5) * msPerDay;
}

} // namespace

// The chart, each reading joined to its trend value by a thin line (green
// under the trend, red over it), and arrows at the edge for a goal or an
// ideal weight beyond the weights shown.
class TrendChartView : public QChartView {
public:
    // The view reads m_window's readings() and trendOn() at every paint, so it draws whatever the
    // window last rebuilt.
    TrendChartView(QChart* chart, QWidget* parent, const ChartWindow* window)
        : QChartView(chart, parent)
        , m_window(window)
    {
    }
    // Indexes into the window's m_readings, not positions in a series. rebuild sets this to
    // m_drawn, or to nothing when too many readings are shown.
    QList<int> connectors;
    // A label drawn as an arrow at the top edge (above) or the bottom edge, in its own colour.
    struct Beyond {
        QString text;
        bool above = false;
        QColor colour;
    };
    // rebuild fills this with the goal, the ideal weight, then the doubtful readings above and
    // below. Arrows on one edge stack in that order.
    QList<Beyond> beyond;
    // The reading the keyboard stepped to, ringed.
    std::optional<QPointF> current;
    // Arrow keys, Home and End step through the readings.
    std::function<bool(int key)> step;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // step returns true when it took the key. A key with any modifier, or one step declines,
        // goes to QChartView as usual.
        if (event->modifiers() == Qt::NoModifier && step && step(event->key()))
            return;
        QChartView::keyPressEvent(event);
    }
    // Paints over the chart after the base drawing. Every series is attached to the same two axes,
    // so mapping through the first one places points correctly for all.
    void drawForeground(QPainter* painter, const QRectF& rect) override
    {
        QChartView::drawForeground(painter, rect);
        // With no series there is nothing to map positions through.
        if (chart()->series().isEmpty())
            return;
        QAbstractSeries* series = chart()->series().first();
        const QRectF area = chart()->plotArea();
        painter->save();
        // Clipped to the plot area, so that a ring or connector near an edge does not cover the
        // axes.
        painter->setClipRect(area);
        if (current) {
            painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(chart()->mapToPosition(*current, series), 7, 7);
        }
        for (int i : std::as_const(connectors)) {
            const ChartMath::Reading& r = m_window->readings().at(i);
            const QPointF a = chart()->mapToPosition(QPointF(toMs(r.day), r.weight()), series);
            const double trend = m_window->trendOn(r);
            const QPointF b = chart()->mapToPosition(QPointF(toMs(r.day), trend), series);
            // Green only when the reading is strictly under the trend. A reading equal to the
            // trend is drawn red.
            painter->setPen(QPen(r.weight() < trend ? QColor(31, 160, 0) : QColor(220, 0, 0), 1));
            painter->drawLine(a, b);
        }
        // Clipping is lifted because a label's backing starts 4 px above the top of the area.
        painter->setClipping(false);
        // A weight beyond the scale: a labelled arrow at the top or bottom edge.
        int above = 0, below = 0;
        for (const Beyond& b : std::as_const(beyond)) {
            // The first arrow above sits at top + 4, the next at top + 20. Below, they sit at
            // bottom − 4, then bottom − 20.
            const double y = b.above ? area.top() + 4 + 16 * above++ : area.bottom() - 4 - 16 * below++;
            const double x = area.right() - 8;
            // A negative tip points the arrow up, for a value above the scale. A positive tip
            // points it down.
            const double tip = b.above ? -6 : 6;
            QPolygonF arrow({QPointF(x - 5, y), QPointF(x + 5, y), QPointF(x, y + tip)});
            painter->setPen(b.colour);
            painter->setBrush(b.colour);
            painter->drawPolygon(arrow);
            // A 240 px box ending 20 px left of the plot's right edge, centred on the arrow.
            // Right-aligned text ends just before the arrow at x − 5.
            const QRectF room(area.right() - 260, y - 8, 240, 16);
            // On a pale ground, so that the readings under it do not blur it.
            const QRectF label = painter->boundingRect(room, Qt::AlignRight | Qt::AlignVCenter, b.text);
            QColor ground = palette().color(QPalette::Base);
            // 210 of 255: the backing lets a little of the readings show through.
            ground.setAlpha(210);
            painter->fillRect(label.adjusted(-3, 0, 3, 0), ground);
            painter->drawText(room, Qt::AlignRight | Qt::AlignVCenter, b.text);
        }
        painter->restore();
    }

private:
    const ChartWindow* m_window;
};

// Builds the series, axes, view, buttons and labels. Nothing is charted until setLog or showMember
// gives a log, and the signal handlers below wait for m_log.
ChartWindow::ChartWindow(OpenMember* member, LogTrend* trend, Indicators* indicators)
    : m_member(member)
    , m_indicators(indicators)
    , m_logTrend(trend)
{
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(tr("Weight Chart"));
    setWindowFlags(Qt::Window);
    resize(760, 560);

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_points = new QScatterSeries;
    m_points->setName(tr("Readings"));
    m_points->setMarkerSize(6);
    m_trend = new QLineSeries;
    m_trend->setName(tr("Trend"));
    m_weekly = new QLineSeries;
    m_weekly->setName(tr("Weekly average"));
    m_goal = new QLineSeries;
    m_goal->setName(tr("Goal"));
    m_idealLine = new QLineSeries;
    m_idealLine->setName(tr("Ideal weight"));
    m_doubtfulPoints = new QScatterSeries;
    m_doubtfulPoints->setName(tr("Doubtful readings"));
    m_doubtfulPoints->setMarkerSize(9);
    // Category axes on both sides let rebuild put each label at any value. It removes and re-adds
    // every category each time. OnValue places a label at its value, not between two.
    m_x = new QCategoryAxis;
    m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_y = new QCategoryAxis;
    m_y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // A starting title. rebuild sets the title from the member's unit.
    m_y->setTitleText(tr("lb"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    // m_weekly is added first, so it is the series TrendChartView maps through. Every series here
    // shares m_x and m_y.
    for (QXYSeries* s : {static_cast<QXYSeries*>(m_weekly), static_cast<QXYSeries*>(m_goal),
                         static_cast<QXYSeries*>(m_idealLine), static_cast<QXYSeries*>(m_points),
                         static_cast<QXYSeries*>(m_doubtfulPoints), static_cast<QXYSeries*>(m_trend)}) {
        m_chart->addSeries(s);
        s->attachAxis(m_x);
        s->attachAxis(m_y);
    }
    // Only entering a point updates the label. Leaving one keeps the last text.
    connect(m_points, &QScatterSeries::hovered, this, [this](const QPointF& p, bool on) {
        if (on)
            showReading(p);
    });
    // showReading searches both point series for the nearest point, whichever series was clicked.
    connect(m_points, &QScatterSeries::clicked, this, &ChartWindow::showReading);
    connect(m_doubtfulPoints, &QScatterSeries::hovered, this, [this](const QPointF& p, bool on) {
        if (on)
            showReading(p);
    });
    connect(m_doubtfulPoints, &QScatterSeries::clicked, this, &ChartWindow::showReading);

    // Runs before m_view exists. changeEvent checks m_view, so that a palette change now does not
    // reach rebuild.
    applyColours();

    m_view = new TrendChartView(m_chart, this, this);
    m_view->setObjectName(QStringLiteral("Chart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setAccessibleName(tr("Weight chart"));
    m_view->setFocusPolicy(Qt::StrongFocus);
    // Lets the view's key handling step through the readings in this window.
    m_view->step = [this](int key) { return stepReading(key); };

    auto* ranges = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    // Button ids are cast straight to Range, and m_range indexes the spans list in rebuild, so
    // this order must follow both.
    const std::pair<const char*, QString> presets[] = {{"Range4Weeks", tr("4 Weeks")},
                                                       {"Range3Months", tr("3 Months")},
                                                       {"Range1Year", tr("1 Year")},
                                                       {"RangeAll", tr("All")}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(presets[i].second, this);
        b->setObjectName(QLatin1StringView(presets[i].first));
        b->setCheckable(true);
        group->addButton(b, i);
        ranges->addWidget(b);
    }
    // setChecked emits no idClicked, so setRange is not called here.
    group->button(All)->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { setRange(Range(id)); });
    ranges->addStretch();
    auto* report = new QPushButton(tr("Print Report..."), this);
    report->setObjectName(QStringLiteral("PrintReport"));
    auto* reportMenu = new QMenu(report);
    reportMenu->addAction(tr("Print..."), this, &ChartWindow::printReport)
        ->setObjectName(QStringLiteral("Print"));
    reportMenu->addAction(tr("Save as PDF..."), this, &ChartWindow::saveReportAsPdf)
        ->setObjectName(QStringLiteral("SavePdf"));
    report->setMenu(reportMenu);
    auto* exportButton = new QPushButton(tr("Export CSV..."), this);
    exportButton->setObjectName(QStringLiteral("ExportCsv"));
    connect(exportButton, &QPushButton::clicked, this, &ChartWindow::exportCsv);
    auto* importButton = new QPushButton(tr("Import CSV..."), this);
    importButton->setObjectName(QStringLiteral("ImportCsv"));
    connect(importButton, &QPushButton::clicked, this, &ChartWindow::importCsv);
    for (QPushButton* b : {report, exportButton, importButton})
        ranges->addWidget(b);

    // Plain text, so that a name or projection wording is never read as markup.
    m_projection = new QLabel(this);
    m_projection->setObjectName(QStringLiteral("Projection"));
    m_projection->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
    m_projection->setTextFormat(Qt::PlainText);
    m_projection->setWordWrap(true);
    m_reading = new QLabel(tr("Point at a reading to see its date, weight and comment."), this);
    m_reading->setObjectName(QStringLiteral("Reading"));
    m_reading->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ranges);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_projection);
    layout->addWidget(m_reading);

    // Where the user last put and sized the window.
    restoreGeometry(QSettings(core::preferencesFile(windowsFile), QSettings::IniFormat)
                        .value(QStringLiteral("chart/geometry"))
                        .toByteArray());

    // The chart follows the member's units and the ideal weight as they change.
    connect(m_member, &OpenMember::unitsChanged, this, [this] { setWeightUnit(m_member->units().weight); });
    // Ideal weight changes matter only once a log is set. setIdealWeight skips the rebuild when
    // the value is the same.
    connect(m_indicators, &Indicators::changed, this, [this] {
        if (m_log)
            setIdealWeight(m_indicators->idealWeight());
    });
    // A changed log changes readings, daily trend and weekly means, which only rebuild reads
    // again.
    connect(m_logTrend, &LogTrend::changed, this, [this] {
        if (m_log)
            rebuild();
    });
}

// Sets the theme from the window colour: lightness below 128 of 255 counts as dark.
void ChartWindow::applyColours()
{
    // The chart is light or dark as the desktop is; the series keep their
    // colours, a little lighter on a dark ground.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // setTheme overwrites the series' own colours and pens, so every one of them is set after it.
    m_chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_points->setColor(dark ? QColor(120, 160, 230) : QColor(90, 125, 195));
    // Without a border: the chart outlines no marker, which keeps long logs quick.
    m_points->setPen(Qt::NoPen);
    // The trend is what matters: the strongest line of the chart.
    m_trend->setPen(QPen(QColor(215, 95, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_weekly->setPen(QPen(dark ? QColor(175, 175, 175) : QColor(110, 110, 110), 1.5));
    // The extra weekly runs take the same pen, so that the broken line still looks like one
    // series.
    for (QLineSeries* part : std::as_const(m_weeklyParts))
        part->setPen(m_weekly->pen());
    // The goal's and the ideal weight's labels take their line's colour: on
    // a light ground dark enough to read (at least 4.5:1).
    m_goal->setPen(QPen(dark ? QColor(70, 200, 120) : QColor(0, 125, 52), 1.5, Qt::DashLine));
    m_idealLine->setPen(QPen(dark ? QColor(230, 170, 50) : QColor(150, 95, 0), 1.5, Qt::DotLine));
    // A doubtful reading: an open ring in the colour of a warning.
    m_doubtfulPoints->setColor(Qt::transparent);
    m_doubtfulPoints->setBorderColor(dark ? QColor(255, 110, 110) : QColor(200, 0, 0));
    m_doubtfulPoints->setPen(QPen(m_doubtfulPoints->borderColor(), 1.5));
}

void ChartWindow::changeEvent(QEvent* event)
{
    // m_view is null while the constructor runs, and rebuild needs it.
    if (event->type() == QEvent::PaletteChange && m_view) {
        applyColours();
        rebuild(); // the edge labels take their line's colour
    }
    QWidget::changeEvent(event);
}

void ChartWindow::hideEvent(QHideEvent* event)
{
    // Saved at every hide under the key the constructor reads back.
    QSettings(core::preferencesFile(windowsFile), QSettings::IniFormat)
        .setValue(QStringLiteral("chart/geometry"), saveGeometry());
    QWidget::hideEvent(event);
}

// The goal and ideal are in pounds, like every weight rebuild handles; only labels are shown in
// m_unit. Always rebuilds, even with the same values.
void ChartWindow::setLog(LogModel* log, const QString& name, double goal, std::optional<double> ideal)
{
    m_log = log;
    m_name = name;
    m_goalWeight = goal;
    m_ideal = ideal;
    m_chart->setTitle(name);
    rebuild();
}

void ChartWindow::showMember()
{
    // The unit comes first: setWeightUnit may rebuild already, and setLog then rebuilds with the
    // right log.
    setWeightUnit(m_member->units().weight);
    setLog(m_member->log(), core::shortened(m_member->name()), m_indicators->goalPounds(), m_indicators->idealWeight());
}

void ChartWindow::setIdealWeight(std::optional<double> ideal)
{
    // A repeated value costs no rebuild.
    if (ideal == m_ideal)
        return;
    m_ideal = ideal;
    rebuild();
}

void ChartWindow::setWeightUnit(Units::Weight unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    rebuild();
}

void ChartWindow::setRange(Range range)
{
    // Rebuilds even when the range is the one already shown.
    m_range = range;
    rebuild();
}

int ChartWindow::pointsDrawn() const
{
    // Counts the thinned points, not the readings in the range.
    return int(m_points->count());
}

QStringList ChartWindow::timeLabels() const
{
    return m_x->categoriesLabels();
}

QStringList ChartWindow::edgeLabels() const
{
    QStringList labels;
    for (const TrendChartView::Beyond& b : std::as_const(m_view->beyond))
        labels << b.text;
    return labels;
}

QString ChartWindow::projectionText() const
{
    return m_projection->text();
}

QString ChartWindow::readingText() const
{
    return m_reading->text();
}

void ChartWindow::showEvent(QShowEvent* event)
{
    // Catches up on a rebuild that was put off while the window was hidden.
    if (m_outOfDate)
        rebuild();
    QWidget::showEvent(event);
}

void ChartWindow::rebuild()
{
    // A hidden chart is drawn when it is shown, once.
    m_outOfDate = !isVisible();
    if (m_outOfDate)
        return;
    const QLocale locale;
    const QDate today = core::Clock::today();
    // The log's readings by date, worked out once per change of the log.
    m_readings = m_log ? m_logTrend->readings() : QList<ChartMath::Reading>();
    m_daily = m_log ? m_logTrend->daily() : ChartMath::DailyTrend();
    m_projection->setText(
        ChartMath::describe(ChartMath::project(m_readings, m_daily, m_goalWeight, today), locale, m_unit));

    // The readings of the range, by day.
    m_current = -1;
    m_view->current.reset();
    const ReportContent::Span spans[] = {ReportContent::Span::FourWeeks, ReportContent::Span::ThreeMonths,
                                         ReportContent::Span::OneYear, ReportContent::Span::Whole};
    // The window's range is turned into the report's span, so both count the same days back from
    // today.
    const double from = ChartMath::rangeStart(m_readings, ReportContent::daysOf(spans[m_range]), today);
    m_first = ChartMath::firstFrom(m_readings, from);
    QList<QPointF> doubtful;
    m_doubtfulDrawn.clear();
    int doubtfulBelow = 0, doubtfulAbove = 0;
    int firstCounting = -1;
    // Sorts the range into doubtful indexes and finds the first reading that counts, where the
    // trend line starts.
    for (int i = m_first; i < m_readings.size(); ++i) {
        if (!ChartMath::counts(m_readings.at(i)))
            m_doubtfulDrawn << i;
        else if (firstCounting < 0)
            firstCounting = i;
    }

    // Thinned out to the lowest and highest of each stretch when there are
    // too many to draw one by one. Doubtful readings are drawn apart and
    // leave the scale alone.
    // Nothing finer than the chart's pixel columns is drawn: the lowest and
    // the highest reading of each, a trend point each.
    const double width = m_chart->plotArea().width() > 0 ? m_chart->plotArea().width() : m_view->width() * 0.85;
    // A 1400 px plot gives 1000 columns, a 200 px one gives 300. thinned is asked for at most two
    // readings per column.
    const int columns = std::clamp(int(width), 300, 1000);
    m_drawn = ChartMath::thinned(m_readings, m_first, 2 * columns);
    QList<QPointF> points;
    // Start inverted, so that the first weight sets both. When nothing is drawn, low stays above
    // high, and the weight scale catches that.
    double low = 1e300, high = -1e300;
    for (int i : std::as_const(m_drawn)) {
        const ChartMath::Reading& r = m_readings.at(i);
        points << QPointF(toMs(r.day), r.weight());
        low = std::min(low, r.weight());
        high = std::max(high, r.weight());
    }
    m_points->replace(points);
    // Connectors follow the drawn points only while few enough readings are shown.
    m_view->connectors = shownCount() <= maxConnectors ? m_drawn : QList<int>();

    // The daily trend over the range, a point a day (fewer for long ranges).
    QList<QPointF> trend;
    // With no counting reading in the range, or no daily trend, the trend line is left empty.
    if (firstCounting >= 0 && !m_daily.isEmpty()) {
        for (const auto& [day, weight] :
             ChartMath::trendPoints(m_daily, qint64(std::floor(m_readings.at(firstCounting).day)), columns)) {
            trend << QPointF(toMs(double(day)), weight);
            low = std::min(low, weight);
            high = std::max(high, weight);
        }
    }
    m_trend->replace(trend);

    // The mean of each calendar week, as a step a week wide; weeks without
    // a reading break the line.
    QList<QList<QPointF>> runs;
    // The first week always starts a run because runs is empty, so this starting value is never
    // compared.
    qint64 nextMonday = 0;
    const QList<ChartMath::WeekMean>& weeks = m_log ? m_logTrend->weekly() : QList<ChartMath::WeekMean>();
    // Finds the first week still ending after from. With from 100, a week on day 94 ends at 101
    // and is kept; one on day 93 ends at 100 and is not.
    const auto firstWeek = std::lower_bound(weeks.begin(), weeks.end(), from, [](const ChartMath::WeekMean& w, double day) {
        return double(w.monday) + 7 <= day;
    });
    // Steps need at least 4 columns a week: with 300 columns, 75 weeks are steps and 76 become
    // midpoints.
    const bool weeksAsSteps = (weeks.end() - firstWeek) * 4 <= columns;
    for (const ChartMath::WeekMean& w : std::span(firstWeek, weeks.end())) {
        // A week that does not follow the last one directly starts a new run, and each run is its
        // own series, so the gap shows.
        if (runs.isEmpty() || w.monday != nextMonday)
            runs.append(QList<QPointF>());
        // Steps a week wide, or where weeks are narrower than a few pixels
        // a point in the middle of each.
        if (weeksAsSteps)
            runs.last() << QPointF(double(w.monday) * msPerDay, w.mean) << QPointF(double(w.monday + 7) * msPerDay, w.mean);
        else
            runs.last() << QPointF((double(w.monday) + 3.5) * msPerDay, w.mean);
        // Weekly points use the day's midnight, not toMs's noon, so that a step covers the whole
        // week.
        nextMonday = w.monday + 7;
    }
    // The first run goes to the legend's series. runs.value gives an empty list when there are no
    // weeks.
    m_weekly->replace(runs.value(0));
    // Extra series are made as needed and never removed. Those not needed now are emptied by
    // runs.value below. Their legend markers are hidden, so that "Weekly average" appears once.
    while (m_weeklyParts.size() < runs.size() - 1) {
        auto* part = new QLineSeries;
        part->setPen(m_weekly->pen());
        m_chart->addSeries(part);
        part->attachAxis(m_x);
        part->attachAxis(m_y);
        for (QLegendMarker* marker : m_chart->legend()->markers(part))
            marker->setVisible(false);
        m_weeklyParts << part;
    }
    for (qsizetype i = 0; i < m_weeklyParts.size(); ++i)
        m_weeklyParts[i]->replace(runs.value(i + 1));

    // Time: from the first reading to the last with a little room, ticks on
    // whole days, weeks or months. A day's label stands at its noon, under
    // its readings; no label after the last reading.
    const bool empty = shownCount() == 0;
    // The shown range runs from m_first to the last reading of the log.
    const double left = empty ? ChartMath::dayOf(today) - 28 : m_readings.at(m_first).day;
    const double right = empty ? ChartMath::dayOf(today) : m_readings.constLast().day;
    // 3% of the span, at least a day: 100 days gives a 3-day margin, 10 days gives 1.
    const double margin = std::max(1.0, (right - left) * 0.03);
    // right + 1 takes in the whole last day, so that its noon readings stand inside the margin.
    const double leftMs = (left - margin) * msPerDay, rightMs = (right + 1 + margin) * msPerDay;
    // Every old label is removed by name before new ones go in.
    const QStringList old = m_x->categoriesLabels();
    for (const QString& label : old)
        m_x->remove(label);
    const ChartMath::TimeTicks ticks =
        ChartMath::timeTicks(qint64(std::ceil(left - margin)), qint64(std::floor(right)));
    // Day and week ticks stand at noon, under the readings. Month and year ticks stand at midnight
    // of their first day.
    const bool byDay = ticks.unit == ChartMath::TimeTicks::Days || ticks.unit == ChartMath::TimeTicks::Weeks;
    const QString format = ticks.unit == ChartMath::TimeTicks::Years    ? QStringLiteral("yyyy")
                           : ticks.unit == ChartMath::TimeTicks::Months ? QStringLiteral("MMM yyyy")
                                                                        : ChartMath::dayMonthFormat(locale);
    for (qint64 day : ticks.days) {
        const double ms = byDay ? toMs(double(day)) : double(day) * msPerDay;
        // Only ticks strictly inside the axis get a label.
        if (ms > leftMs && ms < rightMs)
            m_x->append(locale.toString(ChartMath::dateOfDay(double(day)), format), ms);
    }
    m_x->setStartValue(leftMs);
    m_x->setRange(leftMs, rightMs);

    // Weight: the readings and the trend of the range on round steps; a goal
    // or ideal weight beyond them is an arrow at the edge.
    if (low > high) {
        low = m_goalWeight > 0 ? m_goalWeight - 10 : 140;
        high = low + 20;
    }
    // 5% of the span, at least 1 lb: 180 to 200 pads by 1, 150 to 250 by 5.
    const double pad = std::max(1.0, (high - low) * 0.05);
    ChartMath::WeightScale scale = ChartMath::weightScale(low - pad, high + pad, m_unit);
    // A goal or ideal weight on the scale's very edge would be drawn on its
    // frame: the scale takes a step more on that side.
    const double stepPounds =
        scale.ticks.size() > 1 ? scale.ticks[1] - scale.ticks[0] : std::max(1.0, scale.high - scale.low);
    double wantLow = low - pad, wantHigh = high + pad;
    // No goal becomes 0, which the > 0 test skips, just like an empty ideal.
    for (std::optional<double> value : {std::optional<double>(m_goalWeight > 0 ? m_goalWeight : 0.0), m_ideal}) {
        if (!value || !(*value > 0))
            continue;
        // Scale 170 upward with 5-lb steps and a goal of 170.8: 170.8 is within 1.25 of the edge,
        // so the scale is asked to reach 167.5.
        if (*value >= scale.low && *value < scale.low + stepPounds / 4)
            wantLow = std::min(wantLow, scale.low - stepPounds / 2);
        if (*value <= scale.high && *value > scale.high - stepPounds / 4)
            wantHigh = std::max(wantHigh, scale.high + stepPounds / 2);
    }
    // The scale is worked out again only when it must grow, and never below zero.
    if (wantLow < low - pad || wantHigh > high + pad)
        scale = ChartMath::weightScale(std::max(0.0, wantLow), wantHigh, m_unit);
    for (const QString& label : m_y->categoriesLabels())
        m_y->remove(label);
    for (double pounds : scale.ticks)
        m_y->append(Units::showAxisWeight(pounds, m_unit, locale, scale.step < 1), pounds);
    m_y->setStartValue(scale.low);
    m_y->setRange(scale.low, scale.high);
    m_y->setTitleText(m_unit == Units::Weight::Stones ? tr("st lb") : Units::Texts::weightUnit(m_unit));
    m_view->beyond.clear();
    // A value on the scale becomes a line across the axis. One off the scale becomes an edge arrow
    // in the line's colour, which is why a palette change rebuilds.
    const auto flat = [&](QLineSeries* line, std::optional<double> value, const QString& name) {
        line->clear();
        if (!value || !(*value > 0))
            return;
        if (*value >= scale.low && *value <= scale.high) {
            line->replace({QPointF(leftMs, *value), QPointF(rightMs, *value)});
            return;
        }
        m_view->beyond.append({name.arg(Units::showWeight(*value, m_unit, locale, true, m_unit == Units::Weight::Pounds)),
                               *value > scale.high, line->pen().color()});
    };
    flat(m_goal, m_goalWeight > 0 ? std::optional<double>(m_goalWeight) : std::nullopt, tr("Goal %1"));
    flat(m_idealLine, m_ideal, tr("Ideal weight %1"));

    // Doubtful readings on the scale are rings; those beyond it are counted
    // at its edge.
    for (int i : std::as_const(m_doubtfulDrawn)) {
        const ChartMath::Reading& r = m_readings.at(i);
        if (r.weight() < scale.low)
            ++doubtfulBelow;
        else if (r.weight() > scale.high)
            ++doubtfulAbove;
        doubtful << QPointF(toMs(r.day), r.weight());
    }
    m_doubtfulPoints->replace(doubtful);
    for (QLegendMarker* marker : m_chart->legend()->markers(m_doubtfulPoints))
        marker->setVisible(!doubtful.isEmpty());
    const QColor warning = m_doubtfulPoints->borderColor();
    if (doubtfulAbove > 0)
        m_view->beyond.append({tr("%n doubtful reading(s) above", nullptr, doubtfulAbove), true, warning});
    if (doubtfulBelow > 0)
        m_view->beyond.append({tr("%n doubtful reading(s) below", nullptr, doubtfulBelow), false, warning});
    // The spoken description is renewed after every rebuild.
    describeForAssistiveTechnology();
    m_view->viewport()->update();
}

// reading indexes m_readings, and its row indexes the log, so a log must be set. The weight comes
// from the row, shown in m_unit.
QString ChartWindow::describeReading(int reading) const
{
    const ChartMath::Reading& r = m_readings.at(reading);
    const LogRow& row = m_log->row(r.row);
    // A date that parsed in the desktop's own form, not as its cell.
    const QString date = r.dated ? QLocale().toString(ChartMath::dateOfDay(r.day), QLocale::LongFormat)
                                 : row.cell(LogRow::Date);
    // The parts are joined by em dashes: date, weight, a doubt note, comment.
    QString text = date + QStringLiteral(" \u2014 ") + Units::showWeight(row.weight(), m_unit, QLocale(), true);
    if (r.doubtful)
        text += QStringLiteral(" \u2014 ") + tr("doubtful, far from the trend");
    if (!row.cell(LogRow::Comment).isEmpty())
        text += QStringLiteral(" \u2014 ") + row.cell(LogRow::Comment);
    return text;
}

void ChartWindow::describeForAssistiveTechnology()
{
    // What a screen reader says for the chart: the range, the readings, the
    // trend's rate and the projection.
    m_view->setAccessibleName(tr("Weight chart"));
    QStringList parts;
    if (shownCount() == 0) {
        parts << tr("Weight chart of %1: no readings.").arg(m_name);
    } else {
        const QLocale locale;
        const auto date = [&](int reading) {
            return locale.toString(ChartMath::dateOfDay(m_readings.at(reading).day), QLocale::LongFormat);
        };
        parts << tr("Weight chart of %1: %n readings shown, from %2 to %3.", nullptr, shownCount())
                     .arg(m_name, date(m_first), date(int(m_readings.size()) - 1));
        parts << tr("First reading: %1. Last reading: %2.")
                     .arg(describeReading(m_first), describeReading(int(m_readings.size()) - 1));
    }
    const std::optional<double> rate = ChartMath::weeklyRate(m_readings);
    parts << (rate ? tr("Trend: %1 a week.").arg(Units::showRate(*rate, m_unit, QLocale()))
                   : tr("Trend: not enough recent readings."));
    parts << m_projection->text();
    if (shownCount() > 0)
        parts << tr("Left and Right step through the readings, Home and End go to the first and the last.");
    // Each part is a sentence of its own; the projection has no full stop.
    for (QString& part : parts) {
        part = part.trimmed();
        if (!part.isEmpty() && !QStringLiteral(".!?\u2026").contains(part.back()))
            part += u'.';
    }
    // Drops parts left empty, such as a blank projection.
    parts.removeAll(QString());
    m_view->setAccessibleDescription(parts.join(u' '));
}

// m_current counts from the first shown reading. End with m_first at 40 and 10 readings shown
// gives m_current 9, reading 49. An unknown key returns false.
bool ChartWindow::stepReading(int key)
{
    if (shownCount() == 0 || !m_log)
        return false;
    const int last = shownCount() - 1;
    switch (key) {
    case Qt::Key_Left:
        // The first Left or Right press lands on the newest reading.
        m_current = m_current < 0 ? last : std::max(0, m_current - 1);
        break;
    case Qt::Key_Right:
        m_current = m_current < 0 ? last : std::min(last, m_current + 1);
        break;
    case Qt::Key_Home:
        m_current = 0;
        break;
    case Qt::Key_End:
        m_current = last;
        break;
    default:
        return false;
    }
    const int reading = m_first + m_current;
    const ChartMath::Reading& r = m_readings.at(reading);
    m_reading->setText(describeReading(reading));
    m_view->current = QPointF(toMs(r.day), r.weight());
    // A screen reader speaks the focused chart's new name.
    m_view->setAccessibleName(tr("Weight chart: %1").arg(describeReading(reading)));
    m_view->viewport()->update();
    return true;
}

// Picks the nearest point in either series. Distance is days plus weight units: one day off and
// 0.5 lb off scores 1.5.
void ChartWindow::showReading(const QPointF& point)
{
    if (!m_log)
        return;
    int best = -1;
    double distance = 0;
    for (const auto& [series, readings] : {std::pair{m_points, &m_drawn}, std::pair{m_doubtfulPoints, &m_doubtfulDrawn}}) {
        const QList<QPointF> points = series->points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double d = std::abs(points[i].x() - point.x()) / msPerDay + std::abs(points[i].y() - point.y());
            // A tie keeps the earlier point, so an ordinary reading wins over a doubtful one.
            if (best < 0 || d < distance) {
                // Points were added in m_drawn and m_doubtfulDrawn order, so the point's position
                // maps back to its reading.
                best = readings->at(i);
                distance = d;
            }
        }
    }
    if (best >= 0)
        m_reading->setText(describeReading(best));
}

std::optional<ChartWindow::ReportChoice> ChartWindow::askReportOptions()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ReportOptions"));
    dialog.setWindowTitle(tr("Report"));
    auto* range = new QComboBox(&dialog);
    range->setObjectName(QStringLiteral("ReportRange"));
    const std::pair<QString, ReportContent::Span> spans[] = {
        {tr("Whole log"), ReportContent::Span::Whole},
        {tr("Last 4 weeks"), ReportContent::Span::FourWeeks},
        {tr("Last 3 months"), ReportContent::Span::ThreeMonths},
        {tr("Last year"), ReportContent::Span::OneYear}};
    // Each item carries its Span as an int, which is turned back into the choice on Ok.
    for (const auto& [name, span] : spans)
        range->addItem(name, int(span));
    auto* all = new QCheckBox(tr("Print every reading"), &dialog);
    all->setObjectName(QStringLiteral("PrintAllReadings"));
    all->setToolTip(tr("Without it, a range longer than a year lists the readings of its last twelve months; "
                       "the monthly summary covers the rest."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&Range:"), range);
    form->addRow(all);
    form->addRow(buttons);
    // Cancel or closing the dialog gives no choice, and the caller does nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ReportChoice{ReportContent::Span(range->currentData().toInt()), all->isChecked()};
}

QImage ChartWindow::reportChart(ReportContent::Span span)
{
    // The report's span is turned into a window range, so that the picture matches the report.
    const Range wanted = span == ReportContent::Span::FourWeeks     ? FourWeeks
                         : span == ReportContent::Span::ThreeMonths ? ThreeMonths
                         : span == ReportContent::Span::OneYear     ? OneYear
                                                                    : All;
    // The window's own range and the reading the keyboard is on come back
    // after the picture is taken.
    const Range shown = m_range;
    const int current = m_current;
    const std::optional<QPointF> ring = m_view->current;
    const QString name = m_view->accessibleName();
    // setRange rebuilds, which clears m_current, the ring and the spoken name, so they are put
    // back afterwards.
    if (wanted != shown)
        setRange(wanted);
    // The picture carries no keyboard ring.
    m_view->current.reset();
    QImage image(1000, 520, QImage::Format_ARGB32);
    // A white ground under the chart, whatever the window's palette.
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the range is set back.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_view->render(&painter, QRectF(0, 0, 1000, 520));
    }
    if (wanted != shown)
        setRange(shown);
    m_current = current;
    m_view->current = ring;
    m_view->setAccessibleName(name);
    m_view->viewport()->update();
    return image;
}

ChartWindow::Drawn ChartWindow::drawReport(QPagedPaintDevice* device, const ReportChoice& choice)
{
    const QLocale locale;
    const QDate today = core::Clock::today();
    Report report;
    report.member = m_name;
    // Indexed by the Span's value, so this list follows the Span enumerators' order.
    const QString ranges[] = {tr("Whole log"), tr("Last 4 weeks"), tr("Last 3 months"), tr("Last year")};
    report.range = ranges[int(choice.span)];
    report.made = today;
    // Personal details go in only when the open member is the one charted.
    if (m_member->isOpen() && m_member->name() == m_name) {
        const MemberRecord& account = m_member->account();
        report.person.months = m_member->months();
        report.person.sex = account[MemberRecord::Sex];
        report.person.heightInches = core::heightInches(account[MemberRecord::Ft], account[MemberRecord::In]);
        report.person.youth = account.isYouth();
        report.height = m_member->units().height;
    }
    report.person.goal = m_goalWeight;
    report.person.ideal = m_ideal;
    report.chart = reportChart(choice.span);
    report.rows = m_log ? m_log->rows() : QList<LogRow>();
    report.readings = m_readings;
    report.selection = ReportContent::select(m_readings, choice.span, today, choice.allReadings);
    report.wholeLog = choice.span == ReportContent::Span::Whole;
    const auto rate = ChartMath::weeklyRate(m_readings);
    report.weeklyRate = rate ? tr("%1/week").arg(Units::showRate(*rate, m_unit, locale))
                             : tr("not enough recent readings");
    const ChartMath::Projection projection =
        ChartMath::project(m_readings, m_logTrend->daily(), m_goalWeight, today);
    if (projection.kind != ChartMath::Projection::NoGoal)
        report.projection = ChartMath::describe(projection, locale, m_unit);
    report.unit = m_unit;

    QProgressDialog progress(tr("Preparing the report..."), tr("Cancel"), 0, 100, this);
    progress.setObjectName(QStringLiteral("ReportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    bool cancelled = false;
    // The callback returns false to stop drawing. Once cancelled, it stays cancelled.
    const bool drawn = report.draw(device, Pages::stamp(), [&](qsizetype done, qsizetype total) {
        // 30 of 120 done shows as 25.
        progress.setValue(total > 0 ? int(done * 100 / total) : 100);
        if (progress.wasCanceled() && !cancelled) {
            cancelled = true;
            // A printer is told before the painter ends, so that nothing is printed.
            if (auto* printer = dynamic_cast<QPrinter*>(device); printer && printer->outputFileName().isEmpty())
                printer->abort();
        }
        return !cancelled;
    });
    progress.reset();
    // A cancel counts first, whatever draw returned.
    return cancelled ? Drawn::Cancelled : drawn ? Drawn::Done : Drawn::Failed;
}

void ChartWindow::printReport()
{
    const std::optional<ReportChoice> choice = askReportOptions();
    if (!choice)
        return;
    // drawReport's result is not used when printing.
    Printing::print(this, [this, &choice](QPagedPaintDevice* device) { drawReport(device, *choice); });
}

void ChartWindow::saveReportAsPdf()
{
    const std::optional<ReportChoice> choice = askReportOptions();
    if (!choice)
        return;
    const QString suggestion = QDir::home().filePath(m_name + tr(" weight report.pdf"));
    const QString path =
        Dialogs::get().saveFileName(this, tr("Save Report as PDF"), suggestion, tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The printer says nothing of why it cannot write: the folder is asked
    // first, so that a failure can be told with its reason.
    const bool existed = QFileInfo::exists(path);
    QFile probe(path);
    // Append leaves an existing file's content alone while checking that it can be written.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        reportExportError(this, path, probe.errorString());
        return;
    }
    probe.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const Drawn drawn = drawReport(&printer, *choice);
    if (drawn == Drawn::Done)
        return;
    // A cancelled report leaves no half-written file behind.
    if (!existed || drawn == Drawn::Cancelled)
        QFile::remove(path);
    if (drawn == Drawn::Failed)
        reportExportError(this, path, tr("The PDF file could not be written."));
}

void ChartWindow::exportCsv()
{
    if (!m_log)
        return;
    const QString suggestion = QDir::home().filePath(m_name + QStringLiteral(".csv"));
    const QString path = Dialogs::get().saveFileName(this, tr("Export CSV"), suggestion, tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // Writes every log row, in the member's date form and m_unit. A non-empty string is the error
    // to show.
    const QString error =
        core::replaceFile(path, Csv::exportLog(m_log->rows(), m_member->dateForm(), core::Clock::today(), m_unit));
    if (!error.isEmpty())
        reportExportError(this, path, error);
}

void ChartWindow::importCsv()
{
    if (!m_log)
        return;
    const QString path = Dialogs::get().openFileName(this, tr("Import CSV"),
                                                          tr("Weight exports (*.csv *.tsv *.txt *.xml *.zip)"));
    if (path.isEmpty())
        return;
    // A large export (Apple Health's runs to a gigabyte) is read where it
    // lies instead of copied into memory.
    QFile large(path);
    const uchar* mapped = nullptr;
    // 32 << 20 is 33554432 bytes. Larger files are mapped; if opening or mapping fails, the file
    // is read whole instead.
    if (QFileInfo(path).size() > (32 << 20) && large.open(QIODevice::ReadOnly))
        mapped = large.map(0, large.size());
    core::FileRead read;
    // Anything but a full read stops here.
    if (!mapped) {
        read = core::readFile(path);
        if (!report(this, path, read) || read.status != core::FileRead::Read)
            return;
    }
    const QByteArrayView content =
        mapped ? QByteArrayView(reinterpret_cast<const char*>(mapped), large.size()) : QByteArrayView(read.data);
    QProgressDialog progress(tr("Reading %1...").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const Csv::Import import = Csv::importLog(content, m_member->dateForm(), core::Clock::today(),
                                              Csv::usualPounds(m_log->rows()), [&](qsizetype done, qsizetype total) {
                                                  progress.setValue(total > 0 ? int(done * 100 / total) : 100);
                                                  // Returning false asks importLog to stop.
                                                  return !progress.wasCanceled();
                                              });
    progress.reset();
    // An error is shown and nothing is planned.
    if (!import.error.isEmpty()) {
        Dialogs::get().message(this, import.error);
        return;
    }
    // The plan sets the imported readings against the existing rows, dating each row as the member
    // does.
    ImportPlan plan(import, m_log->rows(), [this](const LogRow& row) { return m_member->dateOf(row); }, m_unit);

    // Nothing is added before the user has seen what would be.
    ImportPreview preview(this, &plan);
    // Only an accepted preview sends the new rows on. The window adds none itself.
    if (preview.exec() == QDialog::Accepted)
        emit readingsImported(plan.newRows(), QFileInfo(path).fileName());
}
