#pragma once

#include <QObject>

class QSocketNotifier;

// One running copy of the program per preferences folder: two copies would
// each write their own picture of the files over the other's. The first
// start holds a lock for the whole run and listens; a later start hands it
// a "come forward" and ends without touching any file.
//
// The lock and the socket live in the user's runtime folder, never in the
// preferences folder: a read-only or full preferences folder must not stop
// a start, and a lock in a synced folder would travel to another computer.
// Their names carry a hash of the preferences folder's path, so copies that
// guard different folders never meet.
//
// The socket is a plain Unix stream socket: a start asks it once, before
// any window, and that must not wait for a networking library to load.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    enum Start {
        First,      // this is the running copy now
        HandedOver, // the running copy was told to come forward
        Unreachable // another live copy holds the lock but does not answer
    };

    RunningCopy();
    ~RunningCopy() override;

    Start start();

    // Where the lock and the socket of the current preferences folder are.
    static QString lockPath();
    static QString socketPath();

signals:
    // Another start asked this copy to come to the front.
    void comeForward();

private:
    void listen();
    void acceptCallers();
    void releaseLock();

    int m_lock = -1;   // descriptor holding flock() for the whole run
    int m_socket = -1; // listening
    QSocketNotifier* m_calling = nullptr;
};
