#pragma once

#include "app/singlewindow.h"

#include <QMainWindow>

// The Member Data window: the opened member's weight log.
class Window1 : public SingleWindow<Window1, QMainWindow> {
    Q_OBJECT
public:
    Window1();
};
