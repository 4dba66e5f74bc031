#include "PageScan.h"
#include "PdfPages.h"
#include "RoundHalfAway.h"
#include "SchoolContainer.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(TContainerKind)

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);

// The screen, and a page of a 300 dpi printer as the sheet's print scales it.
constexpr double kScreen = 1;
constexpr double kPage300 = 300 / 96.0;

bool IsBlack(QRgb pixel)
{
    return pixel == kBlack;
}

bool IsPainted(QRgb pixel)
{
    return pixel != kWhite;
}

// Text and lines on white paper, in grey only: small digits are drawn in light strokes.
bool IsGreyInk(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qGray(pixel) < 200;
}

QString KindName(TContainerKind kind)
{
    switch (kind) {
    case TContainerKind::LitreMasu:
        return QStringLiteral("1Lます");
    case TContainerKind::DecilitreMasu:
        return QStringLiteral("1dLます");
    case TContainerKind::LitreMeasuringCup:
        break;
    }
    return QStringLiteral("1Lの計量カップ");
}

QString DeviceName(double zoom)
{
    return zoom == kScreen ? QStringLiteral("screen") : QStringLiteral("300 dpi page");
}

// A container drawn into `target` on white paper that leaves `margin` pixels around the target,
// the painter scaled by `zoom` as a printer's page is.
QImage Drawn(const TSchoolContainer& container, const QRect& target, double zoom, int margin = 0)
{
    const QSize paper = target.size() + QSize(target.left() + margin, target.top() + margin);
    QImage image(
        QSize(qCeil(paper.width() * zoom), qCeil(paper.height() * zoom)), QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    container.Paint(painter, target);
    return image;
}

// The device pixels a rectangle of the drawing covers on a surface scaled by `zoom`.
QRect DeviceRect(const QRect& target, double zoom)
{
    const int left = RoundHalfAway(target.left() * zoom);
    const int top = RoundHalfAway(target.top() * zoom);
    const int right = RoundHalfAway((target.left() + target.width()) * zoom);
    const int bottom = RoundHalfAway((target.top() + target.height()) * zoom);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QList<TPixelRun> RunsDown(const QImage& image, int column, TPixelTest test)
{
    return RunsAlong(image, QPointF(column, 0), QPointF(column, image.height() - 1), test);
}

// The wall where the marks are: the column that meets the most separate black lines, the marks
// being the only lines stacked up the inside. Looked for in a drawing without numbers, as digits
// are stacked too.
int MarkColumn(const QImage& unnumbered, TPixelTest isMark = IsBlack)
{
    int best = 0;
    int bestCount = -1;
    for (int x = 0; x < unnumbered.width(); ++x) {
        const int count = int(RunsDown(unnumbered, x, isMark).size());
        if (count > bestCount) {
            best = x;
            bestCount = count;
        }
    }
    return best;
}

// The first row holding a pixel of `colour`, or -1.
int TopRowOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::find(line, line + image.width(), colour) != line + image.width())
            return y;
    }
    return -1;
}

// The first row holding a pixel that passes `test`, or -1.
int TopRowWhere(const QImage& image, TPixelTest test)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                return y;
    return -1;
}

// A page rendered by poppler smooths the edges of every shape: its marks are dark, its
// surface is navy mixed with black, white or aqua.
bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

bool IsNavyish(QRgb pixel)
{
    return qRed(pixel) < 64 && qGreen(pixel) < 100 && qBlue(pixel) > 96;
}

// Empty and unnumbered on the first page, then as given on the second, written by a PDF writer
// at its own resolution with the target scaled as the sheet's drawing is; both pages as
// pdftoppm renders them at 300 dpi, cut to the target and its surroundings.
QList<QImage> DrawnInAPdfFile(const TSchoolContainer& container, const QRect& target)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("container.pdf"));
    {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        painter.scale(writer.resolution() / 96.0, writer.resolution() / 96.0);
        TSchoolContainer(container.Kind(), 0, false).Paint(painter, target);
        writer.newPage();
        container.Paint(painter, target);
    }
    const QRect around = DeviceRect(target.adjusted(-5, -5, 5, 5), kPage300);
    return { RenderPdfPage(file, 1, 300).copy(QRect(QPoint(), around.bottomRight())),
        RenderPdfPage(file, 2, 300).copy(QRect(QPoint(), around.bottomRight())) };
}

// The first row where liquid lies beyond the outline, left of the first black pixel of its row
// or right of the last one, or -1.
int RowWithLiquidOutside(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        int firstBlack = image.width();
        int lastBlack = -1;
        int firstAqua = image.width();
        int lastAqua = -1;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == kBlack) {
                firstBlack = std::min(firstBlack, x);
                lastBlack = x;
            } else if (pixel == kAqua) {
                firstAqua = std::min(firstAqua, x);
                lastAqua = x;
            }
        }
        if (lastAqua >= 0 && (firstAqua < firstBlack || lastAqua > lastBlack))
            return y;
    }
    return -1;
}

int CountOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += int(std::count(line, line + image.width(), colour));
    }
    return count;
}

bool RowHolds(const QImage& image, int row, QRgb colour)
{
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    return std::find(line, line + image.width(), colour) != line + image.width();
}

int MarkStep(TContainerKind kind)
{
    return kind == TContainerKind::LitreMeasuringCup ? 10 : 1;
}

// The marks found down the mark column, the top one (the capacity's) first: all of them, apart
// and evenly spaced, or the test fails.
QList<TPixelRun> MarksFromTheTop(
    const QImage& image, int column, TContainerKind kind, TPixelTest isMark = IsBlack)
{
    const int count = TSchoolContainer::Capacity(kind) / MarkStep(kind);
    QList<TPixelRun> runs = RunsDown(image, column, isMark);
    if (runs.size() < count) {
        QTest::qFail(qPrintable(QString("%1 lines down column %2 where %3 marks should stand")
                                    .arg(runs.size())
                                    .arg(column)
                                    .arg(count)),
            __FILE__, __LINE__);
        return {};
    }
    runs = runs.mid(0, count);
    const QString uneven = UnevenSpacing(runs, 1);
    if (!uneven.isEmpty()) {
        QTest::qFail(qPrintable(uneven), __FILE__, __LINE__);
        return {};
    }
    return runs;
}

// The target sizes every kind is drawn at: its own, a quarter of a sheet's cell, and two odd
// sizes, one a little smaller than its own and one much larger (whose pens are wider).
struct TTargetCase
{
    const char* Name;
    QSize Size;
};

QList<TTargetCase> TargetCases(TContainerKind kind)
{
    return { { "natural size", TSchoolContainer::NaturalSize(kind) },
        { "quarter of a cell", QSize(65, 280) }, { "odd 57 x 229", QSize(57, 229) },
        { "odd 211 x 333", QSize(211, 333) } };
}

QList<int> FillCases(TContainerKind kind)
{
    if (kind == TContainerKind::LitreMeasuringCup)
        return { 0, 10, 250, 370, 1000 };
    return { 0, 1, 5, 9, 10 };
}

const TContainerKind kKinds[] = { TContainerKind::LitreMasu, TContainerKind::DecilitreMasu,
    TContainerKind::LitreMeasuringCup };

// Targets stand away from the paper's corner, so that a row in target coordinates is not a row
// of the container's own.
constexpr QPoint kTargetPlace(5, 7);

} // namespace

class TestSchoolContainer : public QObject
{
    Q_OBJECT

private slots:
    void holdsWhatItIsGiven_data();
    void holdsWhatItIsGiven();
    void fourFitSideBySideInACell();
    void levelStandsOnTheMarkOfItsAmount_data();
    void levelStandsOnTheMarkOfItsAmount();
    void levelStandsOnItsMarkInAPdfFile_data();
    void levelStandsOnItsMarkInAPdfFile();
    void levelBetweenMarksLiesBetweenThem_data();
    void levelBetweenMarksLiesBetweenThem();
    void drawingStaysInItsTargetStandingOnItsBottom_data();
    void drawingStaysInItsTargetStandingOnItsBottom();
    void numbersOnlyWhenTheMarksAreNumbered_data();
    void numbersOnlyWhenTheMarksAreNumbered();
    void oneLitreCupsMarksGrowWithTheirAmount_data();
    void oneLitreCupsMarksGrowWithTheirAmount();
};

void TestSchoolContainer::holdsWhatItIsGiven_data()
{
    QTest::addColumn<TContainerKind>("kind");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<int>("held");
    QTest::newRow("1Lます 3 dL, numbered") << TContainerKind::LitreMasu << 3 << true << 3;
    QTest::newRow("1dLます 70 mL") << TContainerKind::DecilitreMasu << 7 << false << 7;
    QTest::newRow("cup 373 mL") << TContainerKind::LitreMeasuringCup << 373 << true << 373;
    QTest::newRow("1Lます 12 dL held at 10") << TContainerKind::LitreMasu << 12 << false << 10;
    QTest::newRow("1dLます -1 held at 0") << TContainerKind::DecilitreMasu << -1 << true << 0;
    QTest::newRow("cup 1001 mL held at 1000")
        << TContainerKind::LitreMeasuringCup << 1001 << false << 1000;
}

void TestSchoolContainer::holdsWhatItIsGiven()
{
    QFETCH(TContainerKind, kind);
    QFETCH(int, fill);
    QFETCH(bool, numbered);
    QFETCH(int, held);
    const TSchoolContainer container(kind, fill, numbered);
    QCOMPARE(container.Kind(), kind);
    QCOMPARE(container.Fill(), held);
    QCOMPARE(container.NumberedMarks(), numbered);
}

// A sheet's cell is 260 x 280; the decilitre cup is drawn smaller than the litre box, as a
// picture of both side by side must show.
void TestSchoolContainer::fourFitSideBySideInACell()
{
    for (TContainerKind kind : kKinds) {
        const QSize size = TSchoolContainer::NaturalSize(kind);
        QVERIFY2(4 * size.width() <= 260 && size.height() <= 280, qPrintable(KindName(kind)));
    }
    const QSize litre = TSchoolContainer::NaturalSize(TContainerKind::LitreMasu);
    const QSize decilitre = TSchoolContainer::NaturalSize(TContainerKind::DecilitreMasu);
    QVERIFY(decilitre.width() < litre.width() && decilitre.height() < litre.height());
}

void TestSchoolContainer::levelStandsOnTheMarkOfItsAmount_data()
{
    QTest::addColumn<TContainerKind>("kind");
    QTest::addColumn<int>("fill");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("zoom");
    for (TContainerKind kind : kKinds)
        for (const TTargetCase& target : TargetCases(kind))
            for (double zoom : { kScreen, kPage300 })
                for (int fill : FillCases(kind))
                    QTest::addRow("%s, fill %d, %s, %s", qPrintable(KindName(kind)), fill,
                        target.Name, qPrintable(DeviceName(zoom)))
                        << kind << fill << target.Size << zoom;
}

// The marks are found by scanning the wall they stand on and counted from the top; the navy
// surface's top row is the first row of the mark of the fill, the liquid starts right under the
// surface, and nothing of either lies above it. Empty, there is neither. MarkRow gives the row
// the mark is drawn on.
void TestSchoolContainer::levelStandsOnTheMarkOfItsAmount()
{
    QFETCH(TContainerKind, kind);
    QFETCH(int, fill);
    QFETCH(QSize, size);
    QFETCH(double, zoom);
    const QRect target(kTargetPlace, size);

    const QImage image = Drawn(TSchoolContainer(kind, fill, true), target, zoom);
    const QImage empty = Drawn(TSchoolContainer(kind, 0, false), target, zoom);
    const int column = MarkColumn(empty);
    const QList<TPixelRun> marks = MarksFromTheTop(image, column, kind);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(MarksFromTheTop(empty, column, kind).constFirst().Start, marks.constFirst().Start);

    if (fill == 0) {
        QCOMPARE(CountOf(image, kNavy), 0);
        QCOMPARE(CountOf(image, kAqua), 0);
        return;
    }
    const TPixelRun& mark = marks[(TSchoolContainer::Capacity(kind) - fill) / MarkStep(kind)];
    const int surface = TopRowOf(image, kNavy);
    QCOMPARE(surface, mark.Start);
    // As thick as the mark: the navy line is on the rows of the mark and on no other.
    QVERIFY(RowHolds(image, mark.Start + mark.Length - 1, kNavy));
    QVERIFY(!RowHolds(image, mark.Start + mark.Length, kNavy));
    QVERIFY(RowHolds(image, mark.Start + mark.Length, kAqua));
    QCOMPARE(TopRowOf(image, kAqua) >= surface, true);

    const int row = RoundHalfAway(TSchoolContainer::MarkRow(kind, fill, target) * zoom);
    QVERIFY2(row >= mark.Start && row < mark.Start + mark.Length,
        qPrintable(QString("MarkRow gives row %1, the mark covers %2 … %3")
                       .arg(row)
                       .arg(mark.Start)
                       .arg(mark.Start + mark.Length - 1)));
}

void TestSchoolContainer::levelStandsOnItsMarkInAPdfFile_data()
{
    QTest::addColumn<TContainerKind>("kind");
    QTest::addColumn<int>("fill");
    QTest::newRow("1Lます, 3 dL") << TContainerKind::LitreMasu << 3;
    QTest::newRow("1dLます, 70 mL") << TContainerKind::DecilitreMasu << 7;
    QTest::newRow("1Lの計量カップ, 370 mL") << TContainerKind::LitreMeasuringCup << 370;
}

// On paper as the program writes it: the PDF writer's own resolution, read back by poppler. The
// surface's top row is the mark's to within the row a smoothed edge may add or take.
void TestSchoolContainer::levelStandsOnItsMarkInAPdfFile()
{
    QFETCH(TContainerKind, kind);
    QFETCH(int, fill);
    const QRect target(kTargetPlace, TSchoolContainer::NaturalSize(kind));
    const QList<QImage> pages = DrawnInAPdfFile(TSchoolContainer(kind, fill, true), target);
    QVERIFY(!pages[0].isNull() && !pages[1].isNull());

    const int column = MarkColumn(pages[0], IsDark);
    const QList<TPixelRun> marks = MarksFromTheTop(pages[1], column, kind, IsDark);
    if (QTest::currentTestFailed())
        return;
    const TPixelRun& mark = marks[(TSchoolContainer::Capacity(kind) - fill) / MarkStep(kind)];
    const int surface = TopRowWhere(pages[1], IsNavyish);
    QVERIFY2(qAbs(surface - mark.Start) <= 1,
        qPrintable(
            QString("the surface from row %1, its mark from row %2").arg(surface).arg(mark.Start)));
}

void TestSchoolContainer::levelBetweenMarksLiesBetweenThem_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<double>("zoom");
    for (double zoom : { kScreen, kPage300 }) {
        QTest::addRow("373 mL, %s", qPrintable(DeviceName(zoom))) << 373 << zoom;
        QTest::addRow("5 mL, %s", qPrintable(DeviceName(zoom))) << 5 << zoom;
        QTest::addRow("995 mL, %s", qPrintable(DeviceName(zoom))) << 995 << zoom;
    }
}

// Any whole mL: the level lies on its own row, strictly between the marks of the tens around it.
void TestSchoolContainer::levelBetweenMarksLiesBetweenThem()
{
    QFETCH(int, fill);
    QFETCH(double, zoom);
    constexpr TContainerKind kind = TContainerKind::LitreMeasuringCup;
    // Nearly one and a half times its own size, the largest with pens one pixel wide: the tens
    // 3.6 pixels apart on the screen.
    const QRect target(kTargetPlace, QSize(89, 385));
    const QImage image = Drawn(TSchoolContainer(kind, fill, false), target, zoom);
    const int surface = TopRowOf(image, kNavy);
    QCOMPARE(surface, RoundHalfAway(TSchoolContainer::MarkRow(kind, fill, target) * zoom));

    const QList<TPixelRun> marks = MarksFromTheTop(image, MarkColumn(image), kind);
    if (QTest::currentTestFailed())
        return;
    const int above = (1000 - fill) / 10; // the mark of the ten above, counted from the top
    const TPixelRun& upper = marks[above];
    QVERIFY(surface >= upper.Start + upper.Length);
    if (above + 1 < marks.size())
        QVERIFY(surface < marks[above + 1].Start);
}

void TestSchoolContainer::drawingStaysInItsTargetStandingOnItsBottom_data()
{
    QTest::addColumn<TContainerKind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("zoom");
    for (TContainerKind kind : kKinds)
        for (const TTargetCase& target : TargetCases(kind))
            for (double zoom : { kScreen, kPage300 })
                QTest::addRow("%s, %s, %s", qPrintable(KindName(kind)), target.Name,
                    qPrintable(DeviceName(zoom)))
                    << kind << target.Size << zoom;
}

// Full and numbered, the most a container draws: all of it inside the target, standing on the
// target's bottom, centred across, and as wide or as high as the target allows; its liquid
// within its outline, the cut corners too.
void TestSchoolContainer::drawingStaysInItsTargetStandingOnItsBottom()
{
    QFETCH(TContainerKind, kind);
    QFETCH(QSize, size);
    QFETCH(double, zoom);
    const QRect target(kTargetPlace, size);
    const QImage image
        = Drawn(TSchoolContainer(kind, TSchoolContainer::Capacity(kind), true), target, zoom, 20);
    const QRect device = DeviceRect(target, zoom);
    const QRect ink = BoundsOf(image, image.rect(), IsPainted);
    const QString where = QString("ink (%1, %2) … (%3, %4) in the target (%5, %6) … (%7, %8)")
                              .arg(ink.left())
                              .arg(ink.top())
                              .arg(ink.right())
                              .arg(ink.bottom())
                              .arg(device.left())
                              .arg(device.top())
                              .arg(device.right())
                              .arg(device.bottom());
    QVERIFY2(device.contains(ink), qPrintable(where));
    QCOMPARE(RowWithLiquidOutside(image), -1);

    // The outermost lines lie on the natural size's first and last unit, and a pen is thinner
    // than a unit drawn large: the drawing's edges lie within a unit and a pixel of the box it
    // is scaled to.
    const QSize natural = TSchoolContainer::NaturalSize(kind);
    const double scale = std::min(
        double(size.width()) / natural.width(), double(size.height()) / natural.height());
    const int slack = qCeil(scale * zoom) + 1;
    QVERIFY2(device.bottom() - ink.bottom() <= slack, qPrintable(where));
    const int leftGap = ink.left() - device.left();
    const int rightGap = device.right() - ink.right();
    QVERIFY2(qAbs(leftGap - rightGap) <= slack, qPrintable(where));
    QVERIFY2(qAbs(ink.width() - RoundHalfAway(natural.width() * scale * zoom)) <= slack,
        qPrintable(where));
}

void TestSchoolContainer::numbersOnlyWhenTheMarksAreNumbered_data()
{
    QTest::addColumn<TContainerKind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QList<int>>("numbered"); // the amounts that carry a number, from the top
    QTest::addColumn<bool>("unit"); // whether the unit stands above them

    const QList<int> everyDecilitre { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
    const QList<int> everyHundred { 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100 };
    for (double zoom : { kScreen, kPage300 }) {
        const auto row = [zoom](TContainerKind kind, const char* size, QSize target,
                             const QList<int>& amounts, bool unit) {
            QTest::addRow(
                "%s, %s, %s", qPrintable(KindName(kind)), size, qPrintable(DeviceName(zoom)))
                << kind << target << zoom << amounts << unit;
        };
        for (const char* size : { "natural size", "odd 211 x 333" }) {
            const bool natural = size[0] == 'n';
            const auto sized = [natural](TContainerKind kind) {
                return natural ? TSchoolContainer::NaturalSize(kind) : QSize(211, 333);
            };
            row(TContainerKind::LitreMasu, size, sized(TContainerKind::LitreMasu), everyDecilitre,
                false);
            row(TContainerKind::DecilitreMasu, size, sized(TContainerKind::DecilitreMasu),
                { 10, 5 }, false);
            row(TContainerKind::LitreMeasuringCup, size, sized(TContainerKind::LitreMeasuringCup),
                everyHundred, true);
        }
    }
}

// The number column lies between the long marks' ends and the right wall, from the top of the
// target down to the bottom. Empty and unnumbered it holds no ink at all; numbered, one patch
// of ink beside each numbered mark, each centred on its mark to within half the distance to
// the next, and for the cup one patch, the unit, above them all.
void TestSchoolContainer::numbersOnlyWhenTheMarksAreNumbered()
{
    QFETCH(TContainerKind, kind);
    QFETCH(QSize, size);
    QFETCH(double, zoom);
    QFETCH(QList<int>, numbered);
    QFETCH(bool, unit);
    const QRect target(kTargetPlace, size);
    const QImage plain = Drawn(TSchoolContainer(kind, 0, false), target, zoom);
    const QImage withNumbers = Drawn(TSchoolContainer(kind, 0, true), target, zoom);

    // The long marks reach furthest right along their rows from the mark column; the right
    // wall is the next line met along the top mark's row.
    const int column = MarkColumn(plain);
    const QList<TPixelRun> marks = MarksFromTheTop(plain, column, kind);
    if (QTest::currentTestFailed())
        return;
    const int topRow = marks.constFirst().Start;
    const QList<TPixelRun> alongTop
        = RunsAlong(plain, QPointF(column, topRow), QPointF(plain.width() - 1, topRow), IsBlack);
    QVERIFY(alongTop.size() >= 2);
    const int numbersLeft = column + alongTop[0].Start + alongTop[0].Length;
    const int numbersRight = column + alongTop[1].Start - 1;
    // Down to half the way from the lowest number to the next one, clear of the bottom's corners.
    const double between = std::abs(TSchoolContainer::MarkRow(kind, numbered[0], target)
                               - TSchoolContainer::MarkRow(kind, numbered[1], target))
        * zoom;
    const int bottom = qFloor(
        TSchoolContainer::MarkRow(kind, numbered.constLast(), target) * zoom + between / 2);
    const QRect numberColumn(QPoint(numbersLeft, 0), QPoint(numbersRight, bottom));

    QCOMPARE(BoundsOf(plain, numberColumn, IsGreyInk), QRect());

    // Patches of ink: runs of rows that hold ink anywhere across the column.
    QImage rowsWithInk(1, withNumbers.height(), QImage::Format_RGB32);
    rowsWithInk.fill(kWhite);
    for (int y = numberColumn.top(); y <= numberColumn.bottom(); ++y)
        if (!BoundsOf(withNumbers, QRect(numbersLeft, y, numberColumn.width(), 1), IsGreyInk)
                 .isEmpty())
            rowsWithInk.setPixel(0, y, kBlack);
    QList<TPixelRun> patches = RunsDown(rowsWithInk, 0, IsBlack);
    QCOMPARE(patches.size(), numbered.size() + (unit ? 1 : 0));
    if (unit) {
        const TPixelRun caption = patches.takeFirst();
        QVERIFY(caption.Start + caption.Length <= topRow);
    }
    for (int i = 0; i < numbered.size(); ++i) {
        const double mark = TSchoolContainer::MarkRow(kind, numbered[i], target) * zoom;
        const double centre = patches[i].Start + (patches[i].Length - 1) / 2.0;
        QVERIFY2(std::abs(centre - mark) < between / 2,
            qPrintable(QString("the number of %1 centred on row %2, its mark on %3")
                           .arg(numbered[i])
                           .arg(centre)
                           .arg(mark)));
    }
}

void TestSchoolContainer::oneLitreCupsMarksGrowWithTheirAmount_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("screen") << kScreen;
    QTest::newRow("300 dpi page") << kPage300;
}

// On the 1 L measuring cup a mark of 100 mL is longer than one of 50 mL, and that one longer
// than a mark of 10 mL, at every hundred. Each mark's length is the black it adds to its row
// beside the black of a row with no mark (the walls), so the rule holds whatever the walls.
void TestSchoolContainer::oneLitreCupsMarksGrowWithTheirAmount()
{
    QFETCH(double, zoom);

    const QSize natural = TSchoolContainer::NaturalSize(TContainerKind::LitreMeasuringCup);
    // Large enough that 5 mL lie rows apart.
    const QRect target(QPoint(0, 0), natural * 4);
    QImage image((QSizeF(target.size()) * zoom).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        TSchoolContainer(TContainerKind::LitreMeasuringCup, 0, false).Paint(painter, target);
    }
    // The dark pixels of the rows the mark of `amount` is drawn on; of its one nearest row for an
    // amount that has no mark.
    const auto darkOnRow = [&](int amount, bool marked = true) {
        const double row
            = TSchoolContainer::MarkRow(TContainerKind::LitreMeasuringCup, amount, target) * zoom;
        const int from = marked ? int(std::floor(row)) - 1 : int(std::lround(row));
        const int to = marked ? int(std::ceil(row)) + 1 : from;
        int most = 0;
        for (int y = from; y <= to; ++y) {
            if (y < 0 || y >= image.height())
                continue;
            int dark = 0;
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
            most = std::max(most, dark);
        }
        return most;
    };
    for (int hundred = 100; hundred < 1000; hundred += 100) {
        const int walls = darkOnRow(hundred + 5, false); // no mark at 5 mL
        const int long100 = darkOnRow(hundred) - walls;
        const int medium50 = darkOnRow(hundred + 50) - walls;
        const int short10 = darkOnRow(hundred + 10) - walls;
        QVERIFY2(long100 > medium50 && medium50 > short10 && short10 > 0,
            qPrintable(QStringLiteral("at %1 mL: 100 mL mark %2, 50 mL mark %3, 10 mL mark %4 pixels")
                           .arg(hundred)
                           .arg(long100)
                           .arg(medium50)
                           .arg(short10)));
    }
}

QTEST_MAIN(TestSchoolContainer)
#include "tst_schoolcontainer.moc"
