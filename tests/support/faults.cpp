/*
 * Scope guards for fault tests. `ObeyPermissions` takes the file-permission override capabilities
 * out of the effective set through raw `capget` and `capset`, and puts the saved effective sets
 * back when it ends. `FileSizeLimit` lowers the soft `RLIMIT_FSIZE` and restores the old soft
 * value when it ends. `setMode` changes permission bits with `chmod`.
 */
#include "faults.h"

#include <QFile>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing {

namespace {
// All three bits are below 32, so they live in the first data word.
constexpr unsigned dacCapabilities =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Version 3 of the capability interface uses two 32-bit data words; pid 0 names the calling
// thread.
bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
} // namespace

ObeyPermissions::ObeyPermissions()
{
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data, false))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // When none of the three is effective, nothing is changed and `m_dropped` stays false, so the
    // destructor does nothing.
    if (!(data[0].effective & dacCapabilities))
        return;
    // Only the effective set is lowered; the permitted set keeps the bits, which lets the
    // destructor raise them again.
    data[0].effective &= ~dacCapabilities;
    m_dropped = capabilities(data, true);
}

ObeyPermissions::~ObeyPermissions()
{
    if (!m_dropped)
        return;
    __user_cap_data_struct data[2] = {};
    // The sets are read fresh so that only the effective words are replaced with the saved ones.
    if (capabilities(data, false)) {
        data[0].effective = m_effective[0];
        data[1].effective = m_effective[1];
        capabilities(data, true);
    }
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    // With `SIGXFSZ` ignored, a write past the limit fails with `EFBIG` instead of ending the
    // process; the signal stays ignored after the guard ends.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_old = limit.rlim_cur;
    // Only the soft limit changes; the hard limit read here is written back as it was.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_old;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void setMode(const QString& path, unsigned mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

} // namespace testing
