#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class Indicators;
class LogRow;
class LogTrend;
class OpenMember;
class QWidget;

// The Weight Chart window lives in a module of its own beside the program,
// with the charting libraries it draws with: they are loaded when the chart
// is first opened, not at every start. A test has the window built in.
class ChartModule {
public:
    // Readings the user chose to add from a file, and the file's name.
    using Imported = std::function<void(const QList<LogRow>& rows, const QString& source)>;

    virtual ~ChartModule() = default;
    // The chart window, made if there is none: it shows `member`'s log, whose
    // readings and trend `trend` works out, measured against `indicators`,
    // and hands what the user imports to `imported`.
    virtual QWidget* window(OpenMember* member, LogTrend* trend, Indicators* indicators, Imported imported) = 0;
    // The chart window if there is one.
    virtual QWidget* existing() = 0;
    // `window` shows the open member's log, in the member's units, and follows it.
    virtual void showMember(QWidget* window) = 0;

    // The module; nothing when it cannot be loaded, and `why` says why.
    static ChartModule* get(QString* why);
    static QString fileName() { return QStringLiteral("tarnwell_chart.so"); }
};
#define TARNWELL_CHART_MODULE_IID "org.tarnwell.ChartModule/1"
Q_DECLARE_INTERFACE(ChartModule, TARNWELL_CHART_MODULE_IID)
