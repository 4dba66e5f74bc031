#include "ClockFace.h"
#include "ClockProblems.h"
#include "Timings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

// A page of clocks: six faces with both hands and the helper numbers at the size a clock sheet
// gives them, in two rows of three, times drawn from a new seed each run, painted into an image
// of the sheet's size (1028 x 740) and into one of an A4 page at 300 dpi.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 200;
    constexpr double PageTarget = 5;
    constexpr int Side = TClockFace::SheetSide;

    const auto paintFaces = [](QImage& image, double scale, int seed, bool key) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        const std::vector<TClockTime> times = FaceTimes(TClockLevel::Minutes, seed);
        for (std::size_t i = 0; i < times.size(); ++i) {
            const QRect target(int(i % 3) * (Side + 80), 80 + int(i / 3) * (Side + 60), Side, Side);
            TClockFace(times[i], TClockFace::THands::Both, true, key ? clKeyHands : clBlack)
                .Paint(painter, target);
        }
    };
    std::printf("A page of six clock faces\n");
    QImage sheet(1028, 740, QImage::Format_RGB32);
    int seed = 0;
    TTimings::Measure(Runs, [&] {
        ++seed;
        paintFaces(sheet, 1, seed, seed % 2 == 0);
    }).Print(QStringLiteral("  on the sheet, 1028 x 740"), PageTarget);
    QImage page(3508, 2480, QImage::Format_RGB32);
    TTimings::Measure(Runs / 10, [&] {
        ++seed;
        paintFaces(page, 3508 / 1028.0, seed, seed % 2 == 0);
    }).Print(QStringLiteral("  on an A4 page at 300 dpi, 3508 x 2480"));
    return 0;
}
