#include "app/runningcopy.h"

#include "core/textfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray comeForwardMessage = "come forward\n";

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Lock {
    Held,  // this process holds it now
    Busy,  // a live process holds it
    Failed // no lock can be had here (a folder that cannot be written...)
};

Lock takeLock(int* held, int* error)
{
    const QByteArray path = QFile::encodeName(RunningCopy::lockPath());
    // A few rounds: the path may be removed or replaced between the open and
    // the lock, and a lock counts only on the file the path names.
    for (int round = 0; round < 5; ++round) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            *error = errno;
            return Lock::Failed;
        }
        int result;
        do
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            // flock() locks die with their process: a held one is a live copy.
            *error = errno;
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Lock::Busy : Lock::Failed;
        }
        struct stat locked, named;
        if (::fstat(fd, &locked) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(locked, named)) {
            // The process id, for a person who wonders who holds it.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.constData(), size_t(pid.size())) < 0) {
                // Only informative.
            }
            *held = fd;
            return Lock::Held;
        }
        ::close(fd);
    }
    *error = ESTALE;
    return Lock::Failed;
}

// Tells a running copy to come forward; false when none answers in time.
bool tellToComeForward(int milliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(RunningCopy::socketPath());
    if (!socket.waitForConnected(std::max(milliseconds, 1)))
        return false;
    socket.write(comeForwardMessage);
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

} // namespace

RunningCopy::RunningCopy() = default;

RunningCopy::~RunningCopy()
{
    m_server.close();
    releaseLock();
}

QString RunningCopy::lockPath()
{
    return core::runtimeFile(QStringLiteral(".lock"));
}

QString RunningCopy::socketPath()
{
    const QString path = core::runtimeFile(QStringLiteral(".socket"));
    // A socket's path has a small limit (108 bytes); past it the bare name
    // goes to the temporary folder.
    return QFile::encodeName(path).size() < 100 ? path : QFileInfo(path).fileName();
}

void RunningCopy::releaseLock()
{
    if (m_lock < 0)
        return;
    // Removed only while it is still the locked file: a later start that
    // opened it meanwhile sees the path gone and makes a new one.
    const QByteArray path = QFile::encodeName(lockPath());
    struct stat locked, named;
    if (::fstat(m_lock, &locked) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(locked, named))
        ::unlink(path.constData());
    ::close(m_lock);
    m_lock = -1;
}

RunningCopy::Start RunningCopy::start()
{
    // The copy holding the lock may be a moment from listening (two quick
    // starts); it gets two seconds to answer, and if it quits meanwhile this
    // copy takes the lock over.
    const QDeadlineTimer deadline(2000);
    for (;;) {
        int error = 0;
        const Lock lock = takeLock(&m_lock, &error);
        if (lock != Lock::Busy) {
            // A running copy whose lock file was deleted under it still
            // answers on its socket: the socket has the last word.
            if (tellToComeForward(500)) {
                releaseLock();
                return HandedOver;
            }
            if (lock == Lock::Failed)
                qWarning("Cannot lock %s: %s", qPrintable(lockPath()), std::strerror(error));
            listen();
            return First;
        }
        if (tellToComeForward(int(deadline.remainingTime())))
            return HandedOver;
        if (deadline.hasExpired())
            return Unreachable;
        QThread::msleep(50);
    }
}

void RunningCopy::listen()
{
    // Nobody answered on it: whatever is there is left from an ended run.
    const QString name = socketPath();
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name))
        qWarning("Cannot listen on %s: %s", qPrintable(name), qPrintable(m_server.errorString()));
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains(comeForwardMessage))
                    emit comeForward();
            });
        }
    });
}
