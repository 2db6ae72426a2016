// Saves two contents into one file, one after the other, until it is killed
// or a save fails (its reason on stderr, exit status 1):
//   savecrash <target> <content-a> <content-b>
#include "core/textfile.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    core::ignoreFileSizeSignal(); // as the program does at start
    const QString target = QFile::decodeName(argv[1]);
    const QByteArray contents[2] = {core::readFile(QFile::decodeName(argv[2])).data,
                                    core::readFile(QFile::decodeName(argv[3])).data};
    std::puts("ready");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i) {
        if (const QString error = core::replaceFile(target, contents[i % 2]); !error.isEmpty()) {
            std::fputs(error.toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
}
