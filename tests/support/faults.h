#pragma once

#include <QString>

namespace testing {

// While alive, the process obeys file permissions even when it runs as root
// (the DAC override capabilities are taken out of its effective set).
class ObeyPermissions {
public:
    ObeyPermissions();
    ~ObeyPermissions();
    ObeyPermissions(const ObeyPermissions&) = delete;
    ObeyPermissions& operator=(const ObeyPermissions&) = delete;

private:
    bool m_dropped = false;
    unsigned m_effective[2] = {};
};

// While alive, no file of the process may grow beyond `bytes`; writing past
// it fails (EFBIG) instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_old = 0;
};

// Sets a file's or folder's permission bits (e.g. 0555).
void setMode(const QString& path, unsigned mode);

} // namespace testing
