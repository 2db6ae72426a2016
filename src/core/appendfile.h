#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace core {

// Adds `line` at the end of the file at `path`, which must hold `size`
// bytes: only the line is written, so adding to a long file costs what the
// line costs. A crash at any moment leaves the file as it was or with the
// whole line, never with part of it: the line is first noted, with the
// place it goes to, in a file of this computer's (under the user's data
// folder), and finishAppend() completes or takes back an addition that a
// crash cut short. Returns the operating system's reason on failure, the
// file then as it was.
QString appendToFile(const QString& path, qint64 size, QByteArrayView line);

// Completes an addition to `path` that a crash cut short, so that the file
// holds the whole line; a file as it was before, or with the whole line
// already, stays as it is. Called before the file is read.
void finishAppend(const QString& path);

// Tests: the next appendToFile() stops as a crash would, once the line is
// noted and its first `bytes` bytes are written.
void stopNextAppendAfter(qsizetype bytes);
// Tests: `meanwhile` runs once the next appendToFile() has written its line,
// as another program might act at that moment.
void whenNextAppendIsWritten(std::function<void()> meanwhile);

} // namespace core
