#include "KindTable.h"
#include "SheetRenderer.h"
#include "Timings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

// One page of each kind whose problems are written: its problems drawn from a new seed each run
// and the whole sheet painted as a page paints it (1028 x 740), pupils' sheet and key in turn.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 200;
    constexpr double PageTarget = 5;

    TSheetRenderer renderer;
    QImage image(1028, 740, QImage::Format_RGB32);
    std::printf("One page of each kind whose problems are written, drawn and painted\n");
    for (const TKindRow& row : KindRows) {
        if (!WritesProblems(row.Layout))
            continue;
        int seed = 43'200'000;
        const TTimings timings = TTimings::Measure(Runs, [&] {
            TSheetPage page;
            page.Sheet.Settings = row.Defaults();
            page.Sheet.Seed = ++seed;
            page.AnswerKey = seed % 2 == 0;
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.Paint(painter, image.rect(), page);
        });
        timings.Print(QStringLiteral("  %1").arg(QString::fromUtf8(row.Name)), PageTarget);
    }
    return 0;
}
