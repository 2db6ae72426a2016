#include "app/app.h"
#include "app/endsignals.h"
#include "gui/dialogs.h"
#include "app/palettefile.h"
#include "app/runningcopy.h"
#include "app/translations.h"
#include "backup/snapshots.h"
#include "core/textfile.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
// TARNWELL_QUIT_AFTER_PAINT=1 (the start-up benchmark): prints the steady
// clock's time in nanoseconds when the last paint has finished, once nothing
// more was painted for 150 ms, and quits.
class QuitAfterPaint : public QObject {
public:
    QuitAfterPaint()
    {
        m_painted.setSingleShot(true);
        m_painted.setInterval(0); // when control is back in the event loop, the paint done
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(150);
        connect(&m_painted, &QTimer::timeout, this, [this] {
            m_last = std::chrono::steady_clock::now();
            m_quiet.start();
        });
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(m_last.time_since_epoch());
            std::printf("painted %lld\n", static_cast<long long>(since.count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer m_painted, m_quiet;
    std::chrono::steady_clock::time_point m_last;
};
} // namespace

int main(int argc, char* argv[])
{
    const QDateTime started = QDateTime::currentDateTime();
    // Told to end while starting, it ends as a quit does once it can.
    EndSignals::holdUntilReady();
    // A write past the file-size limit fails and is reported like any other.
    core::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell"));
    QApplication::setDesktopFileName(QStringLiteral("org.tarnwell.Tarnwell"));
    QApplication::setWindowIcon(App::icon());
    QApplication::setQuitOnLastWindowClosed(false);
    QuitAfterPaint quitAfterPaint;
    if (qEnvironmentVariableIntValue("TARNWELL_QUIT_AFTER_PAINT") == 1)
        application.installEventFilter(&quitAfterPaint);
    Translations::install();
    // --palette FILE: the colours of a desktop that does not hand Qt its own.
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--palette")); at > 0 && at + 1 < arguments.size()) {
        QString error;
        if (const std::optional<QPalette> palette = PaletteFile::read(arguments[at + 1], &error))
            QApplication::setPalette(*palette);
        else
            std::fprintf(stderr, "%s\n", qPrintable(error));
    }

    RunningCopy copy;
    switch (copy.start()) {
    case RunningCopy::First:
        break;
    case RunningCopy::HandedOver:
        return 0;
    case RunningCopy::Unreachable: {
        const QString text = QApplication::translate("App", "Tarnwell is already running, but it does not answer.  "
                                                             "If none of its windows can be seen, end it and start "
                                                             "Tarnwell again.");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        EndSignals::stopHolding();
        Dialogs::get().message(nullptr, text);
        return 0;
    }
    }
    // What runs that ended part-way through a write left behind.
    Snapshots::removeLeftovers(started);
    App app;
    QObject::connect(&copy, &RunningCopy::comeForward, &app, &App::comeForward);
    app.start();
    return QApplication::exec();
}
