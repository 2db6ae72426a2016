#include "app/runningcopy.h"

#include "core/textfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// The socket's address; a bare name is in the temporary folder.
bool socketAddress(sockaddr_un* address)
{
    QString path = RunningCopy::socketPath();
    if (!path.startsWith(u'/'))
        path = QDir(QDir::tempPath()).filePath(path);
    const QByteArray encoded = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (size_t(encoded.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Tells a running copy to come forward; false when none answers in time.
bool tellToComeForward(int milliseconds)
{
    sockaddr_un address;
    if (!socketAddress(&address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const auto close = qScopeGuard([fd] { ::close(fd); });
    // A copy whose queue of callers is full is asked again until the time
    // is up; no socket, or nobody listening on it, is an answer at once.
    const QDeadlineTimer deadline(std::max(milliseconds, 1));
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EAGAIN || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    // A fresh socket's buffer takes the whole message at once.
    if (::send(fd, comeForwardMessage.constData(), size_t(comeForwardMessage.size()), MSG_NOSIGNAL) < 0) {
        // The copy answered; what it does with the message is its own.
    }
    return true;
}

// A later start that called: what it says is read as it comes, until it
// hangs up.
class Caller : public QObject {
public:
    Caller(int fd, RunningCopy* copy)
        : QObject(copy)
        , m_fd(fd)
        , m_copy(copy)
        , m_heard(fd, QSocketNotifier::Read)
    {
        connect(&m_heard, &QSocketNotifier::activated, this, &Caller::hear);
    }
    ~Caller() override
    {
        m_heard.setEnabled(false);
        ::close(m_fd);
    }

private:
    void hear()
    {
        char buffer[256];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0) {
                m_heard.setEnabled(false);
                deleteLater();
                return;
            }
            m_said.append(buffer, n);
            if (m_said.contains(comeForwardMessage)) {
                m_said.clear();
                emit m_copy->comeForward();
            } else {
                // Enough to find a message that arrives in pieces.
                m_said = m_said.right(comeForwardMessage.size() - 1);
            }
        }
    }

    const int m_fd;
    RunningCopy* const m_copy;
    QSocketNotifier m_heard;
    QByteArray m_said;
};

} // namespace

RunningCopy::RunningCopy() = default;

RunningCopy::~RunningCopy()
{
    if (m_socket >= 0) {
        delete m_calling;
        ::close(m_socket);
        sockaddr_un address;
        if (socketAddress(&address))
            ::unlink(address.sun_path);
    }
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
    const QString name = socketPath();
    const auto cannot = [&name](int error) {
        qWarning("Cannot listen on %s: %s", qPrintable(name), std::strerror(error));
    };
    sockaddr_un address;
    if (!socketAddress(&address))
        return cannot(ENAMETOOLONG);
    // Nobody answered on it: whatever is there is left from an ended run.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return cannot(errno);
    // Only this user may call; the socket takes no caller before listen().
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(address.sun_path);
        return cannot(error);
    }
    m_socket = fd;
    m_calling = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_calling, &QSocketNotifier::activated, this, &RunningCopy::acceptCallers);
}

void RunningCopy::acceptCallers()
{
    for (;;) {
        const int caller = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (caller >= 0)
            new Caller(caller, this);
        else if (errno != EINTR && errno != ECONNABORTED)
            return; // none waiting
    }
}
