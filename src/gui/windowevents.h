#pragma once

#include <QObject>

class QWidget;

// Windows say here that they have closed or stepped back; the application
// decides which window comes forward. No window reaches into another for it.
class WindowEvents : public QObject {
    Q_OBJECT
public:
    static WindowEvents& get();

signals:
    // A main window or a table window closed, or hid itself ("Close Window").
    void steppedBack(QWidget* window);
};
