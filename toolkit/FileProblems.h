#pragma once

#include <QString>

class QFileDevice;

// Why the file at `path` could not be written, in the program's own words ("ディスクがいっぱい
// です。"), from what the system said (a file's errorString()) and, when that names no reason of
// the system's (a write that stopped short), from the disk and the file there: read-only, full,
// a file that cannot be replaced. Empty when none of them tells.
QString WriteProblemInOwnWords(const QString& systemWords, const QString& path);

// The reason a system error code (errno; on Windows, Windows' own code) stands for, in the
// program's own words; empty for a code the program does not know.
QString SystemErrorInOwnWords(int code);

// What the system said about the last error of `file`; empty when it said nothing.
QString SystemWords(const QFileDevice& file);
