#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask the program to end: SIGTERM (logout, shutdown,
// `kill`), SIGHUP (its terminal closed) and SIGINT (Ctrl+C in it). Each comes
// as `received` in the event loop, where the program can end the way a quit
// does, instead of at once with whatever it could not save lost. One at a
// time: while it lives, it owns those signals.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

    // Holds the signals back from the start of the run until an EndSignals
    // is there to take them (or stopHolding()), so that one sent while the
    // program starts ends it as a quit does. Called before any thread starts.
    static void holdUntilReady();
    static void stopHolding();

signals:
    void received();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};
