#include "app/app.h"
#include "app/quitafterpaint.h"
#include "app/endsignals.h"
#include "gui/dialogs.h"
#include "app/palettefile.h"
#include "app/runningcopy.h"
#include "app/translations.h"
#include "backup/snapshots.h"
#include "core/textfile.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>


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
