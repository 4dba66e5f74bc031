#include "FirstPaint.h"
#include "Timings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

// From just before the process is started to the end of its first pass of painting, which the
// process reports on the shared monotonic clock.
double RunOnce(const QString& program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardOutput);
    const long long started = MonotonicNanoseconds();
    process.start(program, {});
    bool reported = false;
    const long long painted = process.waitForFinished(30'000) && process.exitCode() == 0
        ? process.readAllStandardOutput().trimmed().toLongLong(&reported)
        : 0;
    if (!reported) {
        std::printf("%s did not report its first paint\n", qPrintable(program));
        std::exit(1);
    }
    return (painted - started) / 1e6;
}

} // namespace

// Start-up of the worksheet against the smallest Qt Widgets window, both started as processes
// in turns, on the same platform plug-in (offscreen unless QT_QPA_PLATFORM says otherwise).
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    constexpr int Runs = 60;
    constexpr double TargetRatio = 1.3;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString zalvino = here.filePath(QStringLiteral("startup_zalvino"));
    const QString minimal = here.filePath(QStringLiteral("startup_minimal"));

    RunOnce(zalvino); // warm the file cache for both
    RunOnce(minimal);
    TTimings zalvinoTimes;
    TTimings minimalTimes;
    for (int i = 0; i < Runs; ++i) {
        zalvinoTimes.Add(RunOnce(zalvino));
        minimalTimes.Add(RunOnce(minimal));
    }
    zalvinoTimes.Print(QStringLiteral("Start-up to the first paint: Zalvino"));
    minimalTimes.Print(QStringLiteral("Start-up to the first paint: minimal window"));
    const double ratio = zalvinoTimes.Median() / minimalTimes.Median();
    std::printf("%-44s %.2f   target <= %.1f: %s\n", "  ratio of the medians", ratio, TargetRatio,
        ratio <= TargetRatio ? "met" : "MISSED");
    // On a busy or virtual machine single runs take a fifth longer now and then; the fastest
    // runs of each show the difference without that noise.
    std::printf(
        "%-44s %.2f\n", "  ratio of the fastest runs", zalvinoTimes.Min() / minimalTimes.Min());
    return 0;
}
