#pragma once

#include <array>
#include <csignal>

// Holds back the signals that end the program (SIGTERM, SIGINT, SIGHUP) while a file is
// written, so that the file is put in place whole or not at all: a signal that comes meanwhile
// is noted, the writer asks Arrived() and gives the file up, and when the hold ends the signal
// takes effect as it would have. A signal the program ignores stays ignored. One hold at a time.
class TTerminationHold
{
public:
    TTerminationHold();
    ~TTerminationHold();
    TTerminationHold(const TTerminationHold&) = delete;
    TTerminationHold& operator=(const TTerminationHold&) = delete;

    // Whether a signal came since the hold began.
    bool Arrived() const;

private:
    using THandler = void (*)(int);
    std::array<THandler, 3> FPrevious {};
};
