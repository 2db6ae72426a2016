#include "app/endsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int ending[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes a byte; the event loop reads it at the other end.
int pipeEnds[2] = {-1, -1};

void handle(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : ending)
        ::sigaction(signal, &action, nullptr);
}

sigset_t endingSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : ending)
        sigaddset(&set, signal);
    return set;
}

} // namespace

void EndSignals::holdUntilReady()
{
    const sigset_t set = endingSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void EndSignals::stopHolding()
{
    // Threads started while they were held keep them held: they all come to
    // this one.
    const sigset_t set = endingSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(pipeEnds[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
        stopHolding(); // the signals keep their usual effect
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::drain);
    setHandler(handle);
    // One that came while the program was starting arrives now.
    stopHolding();
}

EndSignals::~EndSignals()
{
    if (pipeEnds[0] < 0)
        return;
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void EndSignals::drain()
{
    char bytes[16];
    bool any = false;
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        emit received();
}
