#include "SchoolCell.h"
#include "SchoolSheetLayout.h"
#include "Timings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

// One problem of each school kind painted as the sheet paints it: its cell (260 x 280) on white,
// with as many containers as the kind's largest amount needs (four 1Lます or 1dLます, the one
// 1 L measuring cup), numbered.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 400;
    constexpr double CellTarget = 0.3;

    TSchoolCell cell;
    cell.resize(496, 188);
    QImage image(cell.size(), QImage::Format_RGB32);
    std::printf("One problem of each school kind, its most containers, painted into its cell\n");
    for (const TSchoolKind& kind : SchoolKinds) {
        const int amount = kind.Maximum - kind.Steps[0];
        TSchoolCellLook look;
        look.Scale = TSchoolSheetLayout(kind, kind.MaxContainers, true).ContainerScale();
        cell.SetProblem(kind, amount, look);
        const TTimings timings = TTimings::Measure(Runs, [&] {
            image.fill(Qt::white);
            cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        });
        timings.Print(
            QStringLiteral("  %1, %2").arg(QString::fromUtf8(kind.Name), AmountText(kind, amount)),
            CellTarget);
    }
    return 0;
}
