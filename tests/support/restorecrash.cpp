// Restores two snapshots, one after the other, until it is killed or a
// restore fails (its reason on stderr, exit status 1).  It prints "ready"
// before the first restore and "restored" after each one:
//   restorecrash <snapshot-a> <snapshot-b>
// The household's folders are those XDG_CONFIG_HOME and XDG_DATA_HOME give.
#include "backup/snapshots.h"
#include "household/householdfiles.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    core::ignoreFileSizeSignal(); // as the program does at start
    Snapshots::setFileSet(HouseholdFiles::fileSet());
    Snapshots::Snapshot snapshots[2];
    snapshots[0].path = QFile::decodeName(argv[1]);
    snapshots[1].path = QFile::decodeName(argv[2]);
    std::puts("ready");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i) {
        if (const QString error = Snapshots::restore(snapshots[i % 2]); !error.isEmpty()) {
            std::fputs(error.toLocal8Bit().constData(), stderr);
            return 1;
        }
        std::puts("restored");
        std::fflush(stdout);
    }
}
