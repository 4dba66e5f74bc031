#include "SchoolContainer.h"
#include "Timings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

// One sheet cell's paint (background, then four containers side by side, each in a quarter of
// the cell), for each kind, with numbered marks and the fills of a problem such as 3 L 7 dL.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    constexpr int Runs = 400;
    constexpr double CellTarget = 0.3;
    struct TCase
    {
        TContainerKind Kind;
        const char* Name;
        int Fills[4];
    };
    const TCase cases[] = {
        { TContainerKind::LitreMasu, "1Lます, 10 10 10 7 dL", { 10, 10, 10, 7 } },
        { TContainerKind::DecilitreMasu, "1dLます, 100 100 100 40 mL", { 10, 10, 10, 4 } },
        { TContainerKind::LitreMeasuringCup, "1L cup, 1000 1000 1000 370 mL",
            { 1000, 1000, 1000, 370 } },
    };

    const QRect cell(0, 0, 260, 280);
    QImage image(cell.size(), QImage::Format_RGB32);
    std::printf("Four containers painted into one 260 x 280 cell, numbered\n");
    for (const TCase& c : cases) {
        const TTimings timings = TTimings::Measure(Runs, [&] {
            QPainter painter(&image);
            painter.fillRect(cell, Qt::white);
            const int quarter = cell.width() / 4;
            for (int i = 0; i < 4; ++i) {
                const TSchoolContainer container(c.Kind, c.Fills[i], true);
                container.Paint(painter, QRect(i * quarter, 0, quarter, cell.height()));
            }
        });
        timings.Print(QStringLiteral("  %1").arg(QString::fromUtf8(c.Name)), CellTarget);
    }
    return 0;
}
