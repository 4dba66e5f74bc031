#include "MeasuringCup.h"
#include "RadioGroup.h"
#include "ShownWorksheet.h"
#include "Timings.h"

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTest>

namespace {

// Counts the paints of the six gauges, to make sure that a measured change includes them.
class TPaintCounter : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<TMeasuringCup*>(watched))
            ++Paints;
        return false;
    }
};

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

} // namespace

// The worst settings change: 1000 cc chosen from the start-up state, a click with all its
// cascades (two step handlers, three draws, the density) and the repaint of the six gauges.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 200;
    constexpr double Target = 8;

    TShownWorksheet sheet;
    if (!sheet.Exposed)
        return 1;
    const TWorksheetControls& ui = sheet.Ui;
    TPaintCounter counter;
    for (TMeasuringCup* cup : ui.MeasuringCup)
        cup->installEventFilter(&counter);

    QAbstractButton* start = ui.RadioGroupCapacity->Button(1);
    QAbstractButton* litre = ui.RadioGroupCapacity->Button(3);
    TTimings timings;
    for (int i = 0; i <= Runs; ++i) {
        Click(start); // back to the start-up state, not measured
        QCoreApplication::processEvents();
        const int paintsBefore = counter.Paints;
        QElapsedTimer timer;
        timer.start();
        Click(litre);
        // The repaint: Qt paints the six invalidated gauges on its next pass.
        QCoreApplication::processEvents();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (counter.Paints - paintsBefore < 6 || ui.MeasuringCup[0]->ValueMax() != 1000) {
            std::printf("the change did not repaint the six gauges\n");
            return 1;
        }
        if (i > 0) // the first is a warm-up
            timings.Add(elapsed);
    }
    if (!sheet.Errors.isEmpty())
        return 1;
    timings.Print(QStringLiteral("Capacity 1000 cc from start-up, repainted"), Target);
    return 0;
}
