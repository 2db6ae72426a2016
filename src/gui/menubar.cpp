#include "gui/menubar.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

void openMenusWithF10(QWidget* window, QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (bar->actions().isEmpty())
            return;
        // The keyboard goes back to where it was once the menus are closed,
        // by Escape, by a chosen item or by a click elsewhere. Escape would
        // otherwise leave it on the menu bar.
        const QPointer<QWidget> before = QApplication::focusWidget();
        auto* watch = new QObject(bar);
        const auto closed = [bar, watch, before] {
            if (QApplication::activePopupWidget())
                return; // on to another menu of the bar
            watch->deleteLater();
            if (before && bar->window()->focusWidget() == bar)
                before->setFocus(Qt::PopupFocusReason);
        };
        for (QAction* a : bar->actions())
            if (QMenu* menu = a->menu())
                QObject::connect(menu, &QMenu::aboutToHide, watch, closed, Qt::QueuedConnection);
        bar->setActiveAction(bar->actions().first());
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
