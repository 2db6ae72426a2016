#include "app/ui/app.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell"));
    QApplication::setDesktopFileName(QStringLiteral("org.tarnwell.Tarnwell"));
    QApplication::setWindowIcon(App::icon());
    QApplication::setQuitOnLastWindowClosed(false);
    App app;
    app.start();
    return QApplication::exec();
}
