#include "app/runningcopy.h"

#include "core/textfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {
const QByteArray comeForwardMessage = "come forward\n";
}

RunningCopy::RunningCopy() = default;

RunningCopy::~RunningCopy()
{
    m_server.close();
}

QString RunningCopy::serverName() const
{
    // One name per user and preferences folder.
    const QByteArray folder = QDir(core::preferencesFolder()).absolutePath().toUtf8();
    return QStringLiteral("tarnwell-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16)));
}

RunningCopy::Start RunningCopy::start()
{
    const QString folder = core::preferencesFolder();
    QDir().mkpath(folder);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("tarnwell.lock")));
    // Stale only when the process that wrote it is gone, however long ago.
    m_lock->setStaleLockTime(0);
    // The copy holding the lock may be a moment from listening (two quick
    // starts); it gets two seconds to answer, and if it quits meanwhile this
    // copy takes the lock over.
    QDeadlineTimer deadline(2000);
    QLocalSocket socket;
    for (;;) {
        if (m_lock->tryLock(0)) {
            QLocalServer::removeServer(serverName());
            m_server.listen(serverName());
            connect(&m_server, &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket* peer = m_server.nextPendingConnection()) {
                    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                        if (peer->readAll().contains(comeForwardMessage))
                            emit comeForward();
                    });
                }
            });
            return First;
        }
        socket.connectToServer(serverName());
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
        if (deadline.hasExpired())
            return Unreachable;
        QThread::msleep(50);
    }
    socket.write(comeForwardMessage);
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return HandedOver;
}
