#include "log/ui/chartwindow.h"

#include "app/ui/dialogs.h"
#include "app/ui/pages.h"
#include "app/ui/printing.h"
#include "core/clock.h"
#include "core/numbers.h"
#include "log/csv.h"
#include "log/logmodel.h"
#include "log/ui/report.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

constexpr int maxPoints = 2000;    // drawn readings at most; longer logs are thinned out
constexpr int maxConnectors = 400; // reading-to-trend lines are drawn up to this many readings
constexpr double msPerDay = 86400000.0;

// Readings stand at noon, so that no time zone moves them to another day.
double toMs(double day)
{
    return (day + 0.5) * msPerDay;
}

} // namespace

// The chart, and each reading joined to its trend value by a thin line:
// green under the trend, red over it.
class TrendChartView : public QChartView {
public:
    TrendChartView(QChart* chart, QWidget* parent, const ChartWindow* window)
        : QChartView(chart, parent)
        , m_window(window)
    {
    }
    QList<int> connectors;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override
    {
        QChartView::drawForeground(painter, rect);
        if (connectors.isEmpty() || chart()->series().isEmpty())
            return;
        QAbstractSeries* series = chart()->series().first();
        const QRectF area = chart()->plotArea();
        painter->save();
        painter->setClipRect(area);
        for (int i : std::as_const(connectors)) {
            const ChartMath::Reading& r = m_window->readings().at(i);
            const QPointF a = chart()->mapToPosition(QPointF(toMs(r.day), r.weight), series);
            const QPointF b = chart()->mapToPosition(QPointF(toMs(r.day), r.trend), series);
            painter->setPen(QPen(r.weight < r.trend ? QColor(31, 160, 0) : QColor(220, 0, 0), 1));
            painter->drawLine(a, b);
        }
        painter->restore();
    }

private:
    const ChartWindow* m_window;
};

ChartWindow::ChartWindow()
{
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(tr("Weight Chart"));
    setWindowFlags(Qt::Window);
    resize(760, 560);

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_points = new QScatterSeries;
    m_points->setName(tr("Readings"));
    m_points->setMarkerSize(7);
    m_points->setColor(QColor(40, 70, 160));
    m_points->setBorderColor(QColor(40, 70, 160));
    m_trend = new QLineSeries;
    m_trend->setName(tr("Trend"));
    m_trend->setPen(QPen(QColor(120, 60, 160), 2));
    m_goal = new QLineSeries;
    m_goal->setName(tr("Goal"));
    m_goal->setPen(QPen(QColor(0, 140, 60), 1.5, Qt::DashLine));
    m_idealLine = new QLineSeries;
    m_idealLine->setName(tr("Ideal weight"));
    m_idealLine->setPen(QPen(QColor(200, 140, 0), 1.5, Qt::DotLine));
    m_x = new QDateTimeAxis;
    m_x->setFormat(QStringLiteral("MMM d, yy"));
    m_x->setTickCount(7);
    m_y = new QValueAxis;
    m_y->setLabelFormat(QStringLiteral("%.0f"));
    m_y->setTitleText(tr("lb"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    for (QXYSeries* s : {static_cast<QXYSeries*>(m_points), static_cast<QXYSeries*>(m_trend),
                         static_cast<QXYSeries*>(m_goal), static_cast<QXYSeries*>(m_idealLine)}) {
        m_chart->addSeries(s);
        s->attachAxis(m_x);
        s->attachAxis(m_y);
    }
    connect(m_points, &QScatterSeries::hovered, this, [this](const QPointF& p, bool on) {
        if (on)
            showReading(p);
    });
    connect(m_points, &QScatterSeries::clicked, this, &ChartWindow::showReading);

    m_view = new TrendChartView(m_chart, this, this);
    m_view->setObjectName(QStringLiteral("Chart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setAccessibleName(tr("Weight chart"));

    auto* ranges = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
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

    m_projection = new QLabel(this);
    m_projection->setObjectName(QStringLiteral("Projection"));
    m_projection->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
    m_projection->setTextFormat(Qt::PlainText);
    m_reading = new QLabel(tr("Point at a reading to see its date, weight and comment."), this);
    m_reading->setObjectName(QStringLiteral("Reading"));
    m_reading->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ranges);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_projection);
    layout->addWidget(m_reading);
}

void ChartWindow::setLog(LogModel* log, const QString& name, double goal, std::optional<double> ideal)
{
    if (m_log)
        disconnect(m_log, nullptr, this, nullptr);
    m_log = log;
    m_name = name;
    m_goalWeight = goal;
    m_ideal = ideal;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(log, signal, this, &ChartWindow::rebuild);
    connect(log, &QAbstractItemModel::dataChanged, this, &ChartWindow::rebuild);
    connect(log, &QAbstractItemModel::modelReset, this, &ChartWindow::rebuild);
    m_chart->setTitle(name);
    rebuild();
}

void ChartWindow::setIdealWeight(std::optional<double> ideal)
{
    if (ideal == m_ideal)
        return;
    m_ideal = ideal;
    rebuild();
}

void ChartWindow::setRange(Range range)
{
    m_range = range;
    rebuild();
}

int ChartWindow::pointsDrawn() const
{
    return int(m_points->count());
}

QString ChartWindow::projectionText() const
{
    return m_projection->text();
}

QString ChartWindow::readingText() const
{
    return m_reading->text();
}

void ChartWindow::rebuild()
{
    const QLocale locale;
    m_readings = m_log ? ChartMath::readings(m_log->rows(), locale, core::Clock::today())
                       : QList<ChartMath::Reading>();
    const double goal = m_goalWeight;
    m_projection->setText(ChartMath::describe(ChartMath::project(m_readings, goal), locale));

    // The readings in range, thinned out to the lowest and highest of each
    // stretch when there are too many to draw one by one.
    qsizetype first = 0;
    if (!m_readings.isEmpty() && m_range != All) {
        const double days = m_range == FourWeeks ? 28 : m_range == ThreeMonths ? 91 : 365;
        const double from = m_readings.last().day - days;
        while (first < m_readings.size() && m_readings[first].day < from)
            ++first;
    }
    const qsizetype count = m_readings.size() - first;
    const qsizetype stretch = qMax<qsizetype>(1, (count + maxPoints / 2 - 1) / (maxPoints / 2));
    QList<QPointF> points, trend;
    m_drawn.clear();
    for (qsizetype start = first; start < m_readings.size(); start += stretch) {
        const qsizetype end = qMin(start + stretch, m_readings.size());
        qsizetype low = start, high = start;
        for (qsizetype i = start; i < end; ++i) {
            if (m_readings[i].weight < m_readings[low].weight)
                low = i;
            if (m_readings[i].weight > m_readings[high].weight)
                high = i;
        }
        for (qsizetype i : {qMin(low, high), qMax(low, high)}) {
            if (!m_drawn.isEmpty() && m_drawn.last() == i)
                continue;
            m_drawn << int(i);
            points << QPointF(toMs(m_readings[i].day), m_readings[i].weight);
        }
        trend << QPointF(toMs(m_readings[end - 1].day), m_readings[end - 1].trend);
    }
    m_points->replace(points);
    m_trend->replace(trend);
    m_view->connectors = count <= maxConnectors ? m_drawn : QList<int>();

    const double left =
        points.isEmpty() ? toMs(ChartMath::dayOf(core::Clock::today()) - 28) : points.first().x();
    const double right = points.isEmpty() ? toMs(ChartMath::dayOf(core::Clock::today())) : points.last().x();
    const double margin = qMax(msPerDay, (right - left) * 0.03);
    m_x->setRange(QDateTime::fromMSecsSinceEpoch(qint64(left - margin), Qt::UTC),
                  QDateTime::fromMSecsSinceEpoch(qint64(right + margin), Qt::UTC));
    auto flat = [&](QLineSeries* line, std::optional<double> value) {
        if (value && *value > 0)
            line->replace({QPointF(left - margin, *value), QPointF(right + margin, *value)});
        else
            line->clear();
    };
    flat(m_goal, goal > 0 ? std::optional<double>(goal) : std::nullopt);
    flat(m_idealLine, m_ideal);
    fitAxes();
    m_view->viewport()->update();
}

void ChartWindow::fitAxes()
{
    double low = 1e300, high = -1e300;
    for (const QXYSeries* s : {static_cast<QXYSeries*>(m_points), static_cast<QXYSeries*>(m_trend),
                               static_cast<QXYSeries*>(m_goal), static_cast<QXYSeries*>(m_idealLine)})
        for (const QPointF& p : s->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    if (low > high) {
        low = 100;
        high = 200;
    }
    const double pad = qMax(2.0, (high - low) * 0.08);
    m_y->setRange(std::floor(low - pad), std::ceil(high + pad));
}

void ChartWindow::showReading(const QPointF& point)
{
    if (!m_log)
        return;
    const QList<QPointF> points = m_points->points();
    qsizetype best = -1;
    double distance = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double d = std::abs(points[i].x() - point.x()) / msPerDay + std::abs(points[i].y() - point.y());
        if (best < 0 || d < distance) {
            best = i;
            distance = d;
        }
    }
    if (best < 0)
        return;
    const LogRow& row = m_log->row(m_readings[m_drawn[best]].row);
    QString text = row.cell(LogRow::Date).toString() + QStringLiteral(" \u2014 ") +
                   row.cell(LogRow::Weight).toString() + tr(" lb");
    if (!row.cell(LogRow::Comment).isEmpty())
        text += QStringLiteral(" \u2014 ") + row.cell(LogRow::Comment).toString();
    m_reading->setText(text);
}

bool ChartWindow::drawReport(QPagedPaintDevice* device)
{
    Report report;
    report.member = m_name;
    QImage image(1000, 520, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_view->render(&painter, QRectF(0, 0, 1000, 520));
    }
    report.chart = image;
    report.statistics = ChartMath::statistics(m_readings);
    const QLocale locale;
    const auto rate = ChartMath::weeklyRate(m_readings);
    report.weeklyRate = rate ? locale.toString(*rate, 'f', 1) + tr(" lb/week") : tr("not enough readings");
    report.projection = m_projection->text();
    report.rows = m_log ? m_log->rows() : QList<LogRow>();
    return report.draw(device, Pages::stamp());
}

void ChartWindow::printReport()
{
    Printing::print(this, [this](QPagedPaintDevice* device) { drawReport(device); });
}

void ChartWindow::saveReportAsPdf()
{
    const QString suggestion = QDir::home().filePath(m_name + tr(" weight report.pdf"));
    const QString path =
        Dialogs::get().saveFileName(this, tr("Save Report as PDF"), suggestion, tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The printer says nothing of why it cannot write: the folder is asked
    // first, so that a failure can be told with its reason.
    const bool existed = QFileInfo::exists(path);
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        reportSaveError(this, path, probe.errorString());
        return;
    }
    probe.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!drawReport(&printer)) {
        if (!existed)
            QFile::remove(path);
        reportSaveError(this, path, tr("The PDF file could not be written."));
    }
}

void ChartWindow::exportCsv()
{
    if (!m_log)
        return;
    const QString suggestion = QDir::home().filePath(m_name + QStringLiteral(".csv"));
    const QString path = Dialogs::get().saveFileName(this, tr("Export CSV"), suggestion, tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    report(this, {path, core::replaceFile(path, Csv::exportLog(m_log->rows(), QLocale(), core::Clock::today()))});
}

void ChartWindow::importCsv()
{
    if (!m_log)
        return;
    const QString path = Dialogs::get().openFileName(this, tr("Import CSV"), tr("CSV (*.csv *.txt)"));
    if (path.isEmpty())
        return;
    const core::FileRead read = core::readFile(path);
    if (!report(this, path, read) || read.status != core::FileRead::Read)
        return;
    const Csv::Import import = Csv::importLog(read.data, QLocale());
    if (!import.error.isEmpty()) {
        Dialogs::get().message(this, import.error);
        return;
    }

    // Nothing is added before the user has seen what would be.
    QDialog preview(this);
    preview.setObjectName(QStringLiteral("CsvPreview"));
    preview.setWindowTitle(tr("Import CSV"));
    auto* layout = new QVBoxLayout(&preview);
    QString text = tr("%1 readings will be added after the last row:\n").arg(import.rows.size());
    for (const LogRow& r : import.rows)
        text += QStringLiteral("  ") + QString(r.line()).replace(u'\t', QStringLiteral("   ")) + u'\n';
    if (!import.rejected.isEmpty()) {
        text += tr("\n%1 lines will not be imported:\n").arg(import.rejected.size());
        for (const Csv::Rejected& r : import.rejected)
            text += tr("  line %1: %2 (%3)\n").arg(r.line).arg(r.reason, r.text);
    }
    auto* list = new QPlainTextEdit(text, &preview);
    list->setObjectName(QStringLiteral("PreviewText"));
    list->setReadOnly(true);
    list->setMinimumSize(520, 280);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &preview);
    QPushButton* add =
        buttons->addButton(tr("Add %1 Readings").arg(import.rows.size()), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("AddRows"));
    add->setEnabled(!import.rows.isEmpty());
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &preview, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &preview, &QDialog::reject);
    layout->addWidget(buttons);
    if (preview.exec() == QDialog::Accepted)
        emit readingsImported(import.rows, QFileInfo(path).fileName());
}
