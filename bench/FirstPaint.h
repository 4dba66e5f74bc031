#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

// Nanoseconds on the system's monotonic clock, which every process on the machine shares: the
// benchmark takes it before starting a program, the program at its first paint.
inline long long MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Once the first paint of any widget has run, and the rest of that pass of painting with it,
// prints the monotonic time on standard output and quits: the window is then on the screen.
// What the process does after that, tearing the window down, is not part of its start-up.
class TQuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FSeen) {
            FSeen = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                std::printf("%lld\n", MonotonicNanoseconds());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool FSeen = false;
};
