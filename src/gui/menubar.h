#pragma once

#include <QList>

class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

// F10 opens the first menu of a window's menu bar, as on other Linux desktops.
void openMenusWithF10(QWidget* window, QMenuBar* bar);

// Gives a main window a menu bar named MenuBar1 holding `menus`; every main
// window shows the same menus and items.
QMenuBar* installMenuBar(QMainWindow* window, const QList<QMenu*>& menus);
