#include "app/app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell"));
    QApplication::setQuitOnLastWindowClosed(false);
    App app;
    app.start();
    return QApplication::exec();
}
