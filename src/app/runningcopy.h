#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

// One running copy of the program per preferences folder: two copies would
// each write their own picture of the files over the other's. The first
// start holds a lock in the folder for the whole run (a crashed run's lock
// is taken over) and listens; a later start hands it a "come forward" and
// ends without touching any file.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    enum Start {
        First,      // this is the running copy now
        HandedOver, // the running copy was told to come forward
        Unreachable // another copy holds the lock but does not answer
    };

    RunningCopy();
    ~RunningCopy() override;

    Start start();

signals:
    // Another start asked this copy to come to the front.
    void comeForward();

private:
    QString serverName() const;

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
