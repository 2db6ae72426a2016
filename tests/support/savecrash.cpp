// Saves two contents into one file, one after the other, until it is killed:
//   savecrash <target> <content-a> <content-b>
#include "core/textfile.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString target = QFile::decodeName(argv[1]);
    const QByteArray contents[2] = {core::readFile(QFile::decodeName(argv[2])).data,
                                    core::readFile(QFile::decodeName(argv[3])).data};
    std::puts("ready");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i)
        if (!core::replaceFile(target, contents[i % 2]).isEmpty())
            return 1;
}
