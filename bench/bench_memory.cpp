/*
 * Clicks the button of one shown worksheet window in a loop and compares two readings of the
 * process's memory, so anything kept per press adds up. An unexposed window or a reported error
 * ends it with 1; a missed target is only printed.
 */
#include "ResidentMemory.h"
#include "ShownWorksheet.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>

// Presses of "更新(&N)", each with the repaint of the gauges: the resident memory after 10,000
// presses against the one after 100.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Early = 100;
    constexpr int Late = 10'000;
    constexpr long TargetKiB = 1024;

    TShownWorksheet sheet;
    if (!sheet.Exposed)
        return 1;
    const TWorksheetControls& ui = sheet.Ui;

    long early = 0;
    for (int press = 1; press <= Late; ++press) {
        ui.ButtonNew->click();
        // A click merely schedules repaints; they run here, once per press.
        QCoreApplication::processEvents();
        if (press == Early)
            early = ResidentKiB();
    }
    const long late = ResidentKiB();
    if (!sheet.Errors.isEmpty())
        return 1;
    std::printf("Resident memory after %d presses of 更新: %ld KiB, after %d: %ld KiB\n", Early,
        early, Late, late);
    std::printf("%-44s %+ld KiB   target <= %+ld KiB: %s\n", "  growth", late - early, TargetKiB,
        late - early <= TargetKiB ? "met" : "MISSED");
    return 0;
}
