// What the chart's module gives the program.
#include "log/ui/chartmodule.h"
#include "log/ui/chartwindow.h"

// The plugin class that the module exports, tied to ChartModule's interface id. It hands out the
// single ChartWindow.
class ChartWindows : public QObject, public ChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARNWELL_CHART_MODULE_IID)
    Q_INTERFACES(ChartModule)
public:
    QWidget* window(OpenMember* member, LogTrend* trend, Indicators* indicators, Imported imported) override
    {
        // When a window already exists it is returned as it is, and the new imported callback is
        // dropped.
        if (ChartWindow* w = ChartWindow::existing())
            return w;
        auto* w = new ChartWindow(member, trend, indicators);
        // With the window as context, the connection ends with the window, and each import reaches
        // the callback.
        connect(w, &ChartWindow::readingsImported, w, std::move(imported));
        return w;
    }
    QWidget* existing() override { return ChartWindow::existing(); }
    // The cast holds only for a widget made by window().
    void showMember(QWidget* window) override { static_cast<ChartWindow*>(window)->showMember(); }
};

#include "chartplugin.moc"
