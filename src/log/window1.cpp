/*
 * Sets up the Member Data window as a fixed 800 by 600 frame that carries the application's menu
 * bar when an App instance exists.
 */
#include "window1.h"

#include "app/app.h"

#include <QLayout>

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Member Data"));
    // CustomizeWindowHint keeps only the listed title, system menu and close controls, so the
    // window gets no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    if (App* app = App::instance())
        app->installMenuBar(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(800, 600);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
