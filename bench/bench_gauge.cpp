#include "MeasuringCup.h"
#include "Timings.h"

#include <QApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>

// One gauge's paint, as its paintEvent does it (background, then the drawing), into an image of
// the gauge's size in the window, for every capacity and density.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 400;
    constexpr double DensestTarget = 0.3;
    constexpr int Capacities[] = { 100, 200, 500, 1000 };
    const QStringList densities { "疎", "中", "密" };

    QWidget sheet;
    TMeasuringCup cup(&sheet);
    cup.resize(260, 280);
    // The gauge as the worksheet's layout stores it.
    cup.SetFontSizecc(12);
    cup.SetRInside(5);
    cup.SetLengthScaleShort(50);
    cup.SetLengthScaleMedium(63);
    cup.SetLengthScaleLong(83);
    cup.SetWidthScaleShort(1);
    cup.SetWidthScaleMedium(1);
    cup.SetWidthScaleLong(1);

    QImage image(cup.size(), QImage::Format_RGB32);
    std::printf("One gauge's paint into a 260 x 280 image\n");
    for (int c = 0; c < 4; ++c) {
        for (int d = 0; d < 3; ++d) {
            cup.SetTypeBeakerCapacity(CupKinds::TTypeBeakerCapacity(c));
            cup.SetTypeScaleCount(CupKinds::TTypeScaleCount(d));
            cup.SetValue(Capacities[c] * 7 / 10);
            const TTimings timings = TTimings::Measure(Runs, [&] {
                QPainter painter(&image);
                painter.fillRect(image.rect(), Qt::white);
                cup.Paint(painter, cup.rect());
            });
            const bool densest = c == 3 && d == 2;
            timings.Print(QStringLiteral("  %1 cc, %2").arg(Capacities[c]).arg(densities[d]),
                densest ? DensestTarget : 0);
        }
    }
    return 0;
}
