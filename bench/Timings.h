#pragma once

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Times of repeated runs of one piece of work, in milliseconds, summed up for a reader.
class TTimings
{
public:
    void Add(double milliseconds) { FRuns.push_back(milliseconds); }

    // Runs `work` `runs` times after one unmeasured warm-up run.
    static TTimings Measure(int runs, const std::function<void()>& work)
    {
        work();
        TTimings timings;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            work();
            timings.Add(timer.nsecsElapsed() / 1e6);
        }
        return timings;
    }

    double Median() const
    {
        std::vector<double> sorted = FRuns;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return *std::min_element(FRuns.begin(), FRuns.end()); }
    double Max() const { return *std::max_element(FRuns.begin(), FRuns.end()); }
    int Count() const { return int(FRuns.size()); }

    // One line: what was measured, median, min … max, number of runs, and the target if any.
    void Print(const QString& what, double target = 0) const
    {
        std::printf("%-44s median %9.3f ms   min %9.3f   max %9.3f   (%d runs)",
            what.toUtf8().constData(), Median(), Min(), Max(), Count());
        if (target > 0)
            std::printf("   target < %g ms: %s", target, Median() < target ? "met" : "MISSED");
        std::printf("\n");
    }

private:
    std::vector<double> FRuns;
};
