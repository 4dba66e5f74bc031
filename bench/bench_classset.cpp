#include "ClassSet.h"
#include "KindTable.h"
#include "ResidentMemory.h"
#include "SheetPrinting.h"
#include "Timings.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

// For every kind of problem, a class set of 40 sheets with 40 keys written
// into one PDF file on A4: the time, the file's size, and the resident memory after five sets
// against after the first.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 9;
    constexpr double TargetMs = 1500;
    constexpr qint64 TargetBytes = 2 * 1024 * 1024;
    constexpr long TargetGrowthKiB = 2 * 1024;

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    for (const TKindRow& row : KindRows) {
        // A class of 40, each sheet followed by its answer key, drawn from noon on as the
        // window's class set draws them.
        constexpr int Pupils = 40;
        constexpr int Noon = 43'200'000;
        const std::vector<TSheetPage> pages
            = ClassSetPages(row.Defaults(), Noon, Pupils, TClassSetKeys::AfterEachSheet);
        const auto makeSet = [&] {
            if (!SaveSheetsAsPdf(pdf, a4, pages))
                std::exit(1);
        };

        makeSet();
        const long afterFirst = ResidentKiB();
        for (int set = 2; set <= 5; ++set)
            makeSet();
        const long afterFive = ResidentKiB();

        // The menu's item without its access key, "(&L)".
        const QString name = QString::fromUtf8(row.MenuItem).chopped(4);
        const TTimings timings = TTimings::Measure(Runs, makeSet);
        timings.Print(QStringLiteral("40 + 40 keys to PDF, %1").arg(name), TargetMs);
        const qint64 bytes = QFileInfo(pdf).size();
        std::printf("%-44s %lld bytes   target < %lld: %s\n", "  size of the PDF", bytes,
            TargetBytes, bytes < TargetBytes ? "met" : "MISSED");
        std::printf("%-44s %+ld KiB (%ld → %ld KiB)   target <= %+ld KiB: %s\n",
            "  memory after five sets against one", afterFive - afterFirst, afterFirst, afterFive,
            TargetGrowthKiB, afterFive - afterFirst <= TargetGrowthKiB ? "met" : "MISSED");
    }
    return 0;
}
