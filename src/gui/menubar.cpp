#include "gui/menubar.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

void openMenusWithF10(QWidget* window, QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) {
            bar->setFocus(Qt::ShortcutFocusReason);
            bar->setActiveAction(bar->actions().first());
        }
    });
}

QMenuBar* installMenuBar(QMainWindow* window, const QList<QMenu*>& menus)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    for (QMenu* m : menus)
        bar->addMenu(m);
    window->setMenuBar(bar);
    openMenusWithF10(window, bar);
    return bar;
}
