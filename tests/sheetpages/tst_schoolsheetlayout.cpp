#include "SchoolCell.h"
#include "SchoolContainer.h"
#include "SchoolSheetLayout.h"
#include "Sheet.h"

#include <QtTest>

namespace {

// The window's button row lies over the sheet here while the sheet is on the screen, and the
// footer starts on this row.
constexpr QRect ButtonRow(72, 40, 307, 28);
constexpr int FooterTop = 720;
constexpr QSize Sheet(1028, 740);
// A landscape A4 page without margins shows the sheet 210 mm high.
constexpr double MillimetresPerPixel = 210.0 / 740;

const TSchoolKind& Kind(TProblemKind kind)
{
    return *SchoolKindOf(kind);
}

// The width of a container of `kind` drawn at `scale`, without its numbers, in mm on A4.
double WidthOnA4(const TSchoolKind& kind, double scale)
{
    return TSchoolContainer::NaturalSize(kind.Container, false).width() * scale
        * MillimetresPerPixel;
}

} // namespace

Q_DECLARE_METATYPE(TProblemKind)

class tst_SchoolSheetLayout : public QObject
{
    Q_OBJECT

private slots:
    void problemsReadAcrossEachRow_data();
    void problemsReadAcrossEachRow();
    void containersAsLargeAsTheRangeAllows_data();
    void containersAsLargeAsTheRangeAllows();
    void mostContainersOfARange_data();
    void mostContainersOfARange();
    void onlyStepsWhoseMarksStandApart_data();
    void onlyStepsWhoseMarksStandApart();
};

void tst_SchoolSheetLayout::problemsReadAcrossEachRow_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("numbered");
    for (const TSchoolKind& kind : SchoolKinds) {
        for (int most = 1; most <= kind.MaxContainers; ++most) {
            for (bool numbered : { true, false })
                QTest::addRow("%s, %d, %s", kind.MenuItem, most, numbered ? "numbered" : "plain")
                    << kind.Kind << most << numbered;
        }
    }
}

// Problem 2 right of problem 1 on its row, problem 3 under problem 1; every problem on the sheet,
// clear of the button row and the footer, and its frame a few pixels clear of the others; its
// cell inside its frame; the most containers fit the cell at the layout's scale; for every amount
// the blank stands inside the frame, clear of the containers and just after or just under them.
void tst_SchoolSheetLayout::problemsReadAcrossEachRow()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, most);
    QFETCH(bool, numbered);
    const TSchoolKind& school = Kind(kind);
    const TSchoolSheetLayout layout(school, most, numbered);
    constexpr int Padding = TSchoolSheetLayout::FramePadding;
    for (int i = 0; i < SheetCups; ++i) {
        const QRect problem = layout.ProblemPlace(i);
        const QRect inside = problem.adjusted(Padding, Padding, -Padding, -Padding);
        const QRect cell = layout.CellPlace(i);
        QVERIFY(QRect(QPoint(), Sheet).contains(problem));
        QVERIFY2(!problem.intersects(ButtonRow), qPrintable(QString::number(i + 1)));
        QVERIFY(problem.bottom() < FooterTop);
        QVERIFY(inside.contains(cell));
        for (int j = 0; j < i; ++j) {
            const QRect other = layout.ProblemPlace(j);
            QVERIFY(!problem
                         .adjusted(-TSchoolSheetLayout::FrameGap + 1,
                             -TSchoolSheetLayout::FrameGap + 1, 0, 0)
                         .intersects(other));
        }
        if (i % 2 == 1) {
            const QRect left = layout.ProblemPlace(i - 1);
            QCOMPARE(problem.top(), left.top());
            QVERIFY(problem.left() > left.right());
        }
        if (i >= 2) {
            const QRect above = layout.ProblemPlace(i - 2);
            QCOMPARE(problem.left(), above.left());
            QVERIFY(problem.top() > above.bottom());
        }
    }
    // Every row of at most `most` containers, full 1Lます and 1dLます side by side too.
    const QRect area = layout.ContainerArea();
    TSchoolCellLook look;
    look.NumberedMarks = numbered;
    look.Scale = layout.ContainerScale();
    for (int amount = school.Minimum; amount <= school.Maximum; ++amount) {
        const std::vector<TContainerFill> containers = ContainersOf(school, amount);
        if (int(containers.size()) > most)
            continue;
        double width = 0;
        for (std::size_t c = 0; c < containers.size(); ++c) {
            const bool numberedHere = numbered && !containers[c].Full();
            const QSize natural
                = TSchoolContainer::NaturalSize(containers[c].Container, numberedHere);
            width += natural.width() + (c > 0 ? TSchoolSheetLayout::GapBefore(numberedHere) : 0);
            QVERIFY(natural.height() * layout.ContainerScale() <= area.height() + 0.5);
        }
        QVERIFY2(width * layout.ContainerScale() <= area.width() + 0.5,
            qPrintable(QString("%1 does not fit").arg(amount)));

        const QRect cell = layout.CellPlace(0);
        QRect drawn;
        for (const QRect& place : TSchoolCell::ContainerPlaces(
                 TSchoolCell::Containers(school, amount, look), look.Scale, area))
            drawn |= place.translated(cell.topLeft());
        const QRect blank(layout.BlankPlace(0, amount), layout.BlankSizeOf());
        const QRect problem = layout.ProblemPlace(0);
        QVERIFY(problem.adjusted(Padding, Padding, -Padding, -Padding).contains(blank));
        QVERIFY2(
            !blank.intersects(drawn), qPrintable(QString("%1: the blank on them").arg(amount)));
        const int apart = layout.BlankBeside() ? blank.left() - drawn.right() - 1
                                               : blank.top() - drawn.bottom() - 1;
        QVERIFY2(apart <= 12,
            qPrintable(
                QString("%1: the blank %2 pixels from its containers").arg(amount).arg(apart)));
    }
    QVERIFY(area.top() >= TSchoolSheetLayout::NumberHeight);
}

void tst_SchoolSheetLayout::containersAsLargeAsTheRangeAllows_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("most");
    QTest::addColumn<double>("width"); // the least width on A4, in mm
    QTest::newRow("1Lます, four: the default range") << TProblemKind::LitreMasu << 4 << 31.0;
    QTest::newRow("1Lます, two: 1L1dL to 1L9dL") << TProblemKind::LitreMasu << 2 << 40.0;
    QTest::newRow("1Lます・小数, four") << TProblemKind::LitreMasuDecimal << 4 << 31.0;
    QTest::newRow("1Lます・小数, two") << TProblemKind::LitreMasuDecimal << 2 << 40.0;
    // The 1Lます of a row of ten: a 1dLます beside it is still over 10 mm wide.
    QTest::newRow("1Lますと1dLます, ten") << TProblemKind::LitreAndDecilitreMasu << 10 << 17.0;
    QTest::newRow("1Lますと1dLます, five") << TProblemKind::LitreAndDecilitreMasu << 5 << 28.0;
}

// Wider than the containers of the sheets before, which stood two over two; fewer containers
// are drawn larger.
void tst_SchoolSheetLayout::containersAsLargeAsTheRangeAllows()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, most);
    QFETCH(double, width);
    const TSchoolKind& school = Kind(kind);
    const double scale
        = TSchoolSheetLayout(school, most, school.MarksNumberedByDefault).ContainerScale();
    QVERIFY2(WidthOnA4(school, scale) >= width,
        qPrintable(QString("%1 mm wide").arg(WidthOnA4(school, scale))));
    // Fewer are larger, unless the frame's height already stops the containers of `most`.
    if (most > 1) {
        const TSchoolSheetLayout layout(school, most, school.MarksNumberedByDefault);
        const double fewer
            = TSchoolSheetLayout(school, most - 1, school.MarksNumberedByDefault).ContainerScale();
        const int tallest = TSchoolContainer::NaturalSize(school.Container).height();
        const bool heightStops = tallest * scale >= layout.ContainerArea().height() - 1;
        QVERIFY(fewer >= scale);
        QVERIFY(heightStops || fewer > scale);
    }
}

void tst_SchoolSheetLayout::mostContainersOfARange_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<int>("most");
    QTest::newRow("1Lます up to 3L9dL: four") << TProblemKind::LitreMasu << 39 << 4;
    QTest::newRow("1Lます up to 1L9dL: two") << TProblemKind::LitreMasu << 19 << 2;
    QTest::newRow("1Lます up to 2L: two full") << TProblemKind::LitreMasu << 20 << 2;
    QTest::newRow("1Lます up to 9dL: one") << TProblemKind::LitreMasu << 9 << 1;
    QTest::newRow("1Lます beyond its limit: its most") << TProblemKind::LitreMasu << 90 << 4;
    QTest::newRow("1dLます up to 2dL10mL: three") << TProblemKind::DecilitreMasu << 21 << 3;
    QTest::newRow("1Lの計量カップ up to 900 mL: one")
        << TProblemKind::LitreMeasuringCup << 900 << 1;
    QTest::newRow("1Lますと1dLます up to 2L5dL: ten for 1L9dL")
        << TProblemKind::LitreAndDecilitreMasu << 25 << 10;
    QTest::newRow("1Lますと1dLます up to 9dL: nine 1dLます")
        << TProblemKind::LitreAndDecilitreMasu << 9 << 9;
    QTest::newRow("1Lますと1dLます up to 1L2dL: nine, for the 9dL below it")
        << TProblemKind::LitreAndDecilitreMasu << 12 << 9;
    QTest::newRow("1dLます・小数 up to 3.9dL: four")
        << TProblemKind::DecilitreMasuDecimal << 39 << 4;
}

void tst_SchoolSheetLayout::mostContainersOfARange()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, upperEnd);
    QFETCH(int, most);
    QCOMPARE(TSchoolSheetLayout::MostContainers(Kind(kind), upperEnd), most);
}

void tst_SchoolSheetLayout::onlyStepsWhoseMarksStandApart_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("legible");
    QTest::newRow("1Lます, 1 dL") << TProblemKind::LitreMasu << 1 << true;
    QTest::newRow("1dLます, 10 mL") << TProblemKind::DecilitreMasu << 1 << true;
    QTest::newRow("1Lます・小数, 0.1 L") << TProblemKind::LitreMasuDecimal << 1 << true;
    QTest::newRow("1Lますと1dLます, 1 dL") << TProblemKind::LitreAndDecilitreMasu << 1 << true;
    QTest::newRow("1dLます・小数, 0.1 dL") << TProblemKind::DecilitreMasuDecimal << 1 << true;
    QTest::newRow("1Lの計量カップ, 100 mL") << TProblemKind::LitreMeasuringCup << 100 << true;
    QTest::newRow("1Lの計量カップ, 50 mL") << TProblemKind::LitreMeasuringCup << 50 << true;
    QTest::newRow("1Lの計量カップ, 10 mL") << TProblemKind::LitreMeasuringCup << 10 << false;
}

// A millimetre of A4 or more between two marks of the step, on a sheet of the kind's most
// containers.
void tst_SchoolSheetLayout::onlyStepsWhoseMarksStandApart()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, step);
    QFETCH(bool, legible);
    const TSchoolKind& school = Kind(kind);
    QCOMPARE(TSchoolSheetLayout::StepIsLegible(school, step), legible);
    const double scale = TSchoolSheetLayout(school, school.MaxContainers, true).ContainerScale();
    const QSize natural = TSchoolContainer::NaturalSize(school.Container);
    const QRect drawn(QPoint(), natural * scale);
    const double apart = (TSchoolContainer::MarkRow(school.Container, 0, drawn)
                             - TSchoolContainer::MarkRow(school.Container, step, drawn))
        * MillimetresPerPixel;
    QCOMPARE(apart >= 1.0, legible);
}

QTEST_MAIN(tst_SchoolSheetLayout)
#include "tst_schoolsheetlayout.moc"
