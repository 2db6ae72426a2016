#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

// For the start-up benchmark, installed on the application when
// TARNWELL_QUIT_AFTER_PAINT=1 (by tarnwell and by the bare window it is
// measured against): prints the steady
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
