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

// The first device column of a numbered container's body drawn into `target`: right of the
// numbers' column.
int BodyColumn(TContainerKind kind, const QRect& target, double zoom)
{
    const QSize numbered = TSchoolContainer::NaturalSize(kind, true);
    const QSize body = TSchoolContainer::NaturalSize(kind, false);
    const double scale = std::min(
        double(target.width()) / numbered.width(), double(target.height()) / numbered.height());
    const double left = target.left() + (target.width() - scale * numbered.width()) / 2;
    return qCeil((left + scale * (numbered.width() - body.width())) * zoom);
}

QList<TPixelRun> RunsDown(const QImage& image, int column, TPixelTest test)
{
    return RunsAlong(image, QPointF(column, 0), QPointF(column, image.height() - 1), test);
}

// The wall where the marks are: the column that meets the most separate black lines, the marks
// being the only lines stacked up the inside. Looked for in a drawing without numbers, or right
// of the numbers' column (`from`), as digits are stacked too.
int MarkColumn(const QImage& unnumbered, TPixelTest isMark = IsBlack, int from = 0)
{
    int best = 0;
    int bestCount = -1;
    for (int x = from; x < unnumbered.width(); ++x) {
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
        TSchoolContainer empty(container.Kind(), 0, container.NumberedMarks());
        empty.SetMarkStep(container.MarkStep());
        empty.Paint(painter, target);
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

// The step the general rows draw the marks at: the jug's finest marks stand apart only when it is
// drawn large, and have rows of their own.
int MarkStep(TContainerKind kind)
{
    return kind == TContainerKind::LitreMeasuringCup ? 50 : 1;
}

TSchoolContainer Container(TContainerKind kind, int fill, bool numbered, int step = 0)
{
    TSchoolContainer container(kind, fill, numbered);
    container.SetMarkStep(step > 0 ? step : MarkStep(kind));
    return container;
}

// The marks found down the mark column, the top one (the capacity's) first: all of them, apart
// and evenly spaced, or the test fails.
QList<TPixelRun> MarksFromTheTop(
    const QImage& image, int column, TContainerKind kind, TPixelTest isMark = IsBlack, int step = 0)
{
    const int count = TSchoolContainer::Capacity(kind) / (step > 0 ? step : MarkStep(kind));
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
    const QSize natural = TSchoolContainer::NaturalSize(kind);
    return { { "natural size", natural },
        { "a quarter larger, wide", natural * 1.25 + QSize(40, 0) },
        { "odd, a little smaller", natural * 0.9 + QSize(3, 1) },
        { "odd 311 x 333", QSize(311, 333) } };
}

QList<int> FillCases(TContainerKind kind)
{
    if (kind == TContainerKind::LitreMeasuringCup)
        return { 0, 50, 250, 350, 1000 };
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
    void kindsKeepTheirProportions();
    void marksFollowTheStep_data();
    void marksFollowTheStep();
    void levelStandsOnTheMarkOfItsAmount_data();
    void levelStandsOnTheMarkOfItsAmount();
    void levelStandsOnItsMarkInAPdfFile_data();
    void levelStandsOnItsMarkInAPdfFile();
    void levelBetweenMarksLiesBetweenThem_data();
    void levelBetweenMarksLiesBetweenThem();
    void drawingStaysInItsTargetStandingOnItsBottom_data();
    void drawingStaysInItsTargetStandingOnItsBottom();
    void numbersStandOutsideBesideTheirMarks_data();
    void numbersStandOutsideBesideTheirMarks();
    void numbersReadInTenths();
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

// Side by side at one scale, the decilitre cup is drawn smaller than the litre box, as a picture
// of both must show; the numbers' column only widens a container.
void TestSchoolContainer::kindsKeepTheirProportions()
{
    const QSize litre = TSchoolContainer::NaturalSize(TContainerKind::LitreMasu, false);
    const QSize decilitre = TSchoolContainer::NaturalSize(TContainerKind::DecilitreMasu, false);
    QVERIFY(decilitre.width() < litre.width() && decilitre.height() < litre.height());
    for (TContainerKind kind : kKinds) {
        const QSize numbered = TSchoolContainer::NaturalSize(kind, true);
        const QSize plain = TSchoolContainer::NaturalSize(kind, false);
        QVERIFY2(numbered.height() == plain.height() && numbered.width() > plain.width(),
            qPrintable(KindName(kind)));
    }
}

void TestSchoolContainer::marksFollowTheStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("marks");
    QTest::newRow("100 mL: ten marks") << 100 << 10;
    QTest::newRow("50 mL: twenty") << 50 << 20;
    QTest::newRow("10 mL: a hundred") << 10 << 100;
    QTest::newRow("30 mL does not divide a litre: the finest") << 30 << 100;
    QTest::newRow("0: the finest") << 0 << 100;
    QTest::newRow("5 mL divides a litre but lies below the finest: the finest") << 5 << 100;
    QTest::newRow("1 mL: the finest") << 1 << 100;
}

// The jug drawn twice its size, where even its finest marks stand apart: as many marks down its
// wall as the step gives, evenly spaced, the half's mark the longest of them.
void TestSchoolContainer::marksFollowTheStep()
{
    QFETCH(int, step);
    QFETCH(int, marks);
    constexpr TContainerKind kind = TContainerKind::LitreMeasuringCup;
    TSchoolContainer container(kind, 0, false);
    container.SetMarkStep(step);
    QCOMPARE(container.MarkStep(), 1000 / marks);
    const QRect target(kTargetPlace, TSchoolContainer::NaturalSize(kind, false) * 2);
    const QImage image = Drawn(container, target, kScreen);
    const int column = MarkColumn(image);
    const QList<TPixelRun> found = MarksFromTheTop(image, column, kind, IsBlack, 1000 / marks);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(RunsDown(image, column, IsBlack).size(), marks + 1); // and the bottom
    const auto lengthAt = [&](const TPixelRun& mark) {
        return RunsAlong(
            image, QPointF(column, mark.Start), QPointF(image.width() - 1, mark.Start), IsBlack)
            .constFirst()
            .Length;
    };
    const int half = marks / 2; // 500 mL, counted from 1000 mL at the top
    for (int i = 0; i < found.size(); ++i) {
        if (i != half)
            QVERIFY2(lengthAt(found[i]) < lengthAt(found[half]),
                qPrintable(QString("mark %1 is %2 long, the half's %3")
                               .arg(i)
                               .arg(lengthAt(found[i]))
                               .arg(lengthAt(found[half]))));
    }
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

    const QImage image = Drawn(Container(kind, fill, true), target, zoom);
    const QImage empty = Drawn(Container(kind, 0, true), target, zoom);
    const int column = MarkColumn(empty, IsBlack, BodyColumn(kind, target, zoom));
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
    QTest::newRow("1Lの計量カップ, 350 mL") << TContainerKind::LitreMeasuringCup << 350;
}

// On paper as the program writes it: the PDF writer's own resolution, read back by poppler. The
// surface's top row is the mark's to within the row a smoothed edge may add or take.
void TestSchoolContainer::levelStandsOnItsMarkInAPdfFile()
{
    QFETCH(TContainerKind, kind);
    QFETCH(int, fill);
    const QRect target(kTargetPlace, TSchoolContainer::NaturalSize(kind));
    const QList<QImage> pages = DrawnInAPdfFile(Container(kind, fill, true), target);
    QVERIFY(!pages[0].isNull() && !pages[1].isNull());

    const int column = MarkColumn(pages[0], IsDark, BodyColumn(kind, target, kPage300));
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
    // Nearly twice its own size, the largest with pens one pixel wide: the tens 2.8 pixels apart
    // on the screen.
    const QRect target(kTargetPlace, TSchoolContainer::NaturalSize(kind, false) * 1.9);
    const QImage image = Drawn(Container(kind, fill, false, 10), target, zoom);
    const int surface = TopRowOf(image, kNavy);
    QCOMPARE(surface, RoundHalfAway(TSchoolContainer::MarkRow(kind, fill, target, false) * zoom));

    const QList<TPixelRun> marks = MarksFromTheTop(image, MarkColumn(image), kind, IsBlack, 10);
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
        = Drawn(Container(kind, TSchoolContainer::Capacity(kind), true), target, zoom, 20);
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
    // than a unit drawn large: the body's edges lie within a unit and a pixel of the box it is
    // scaled to, centred across with the numbers' column left of it; the numbers, right-aligned
    // in their column, stay inside the box.
    const QSize natural = TSchoolContainer::NaturalSize(kind);
    const double scale = std::min(
        double(size.width()) / natural.width(), double(size.height()) / natural.height());
    const int slack = qCeil(scale * zoom) + 1;
    QVERIFY2(device.bottom() - ink.bottom() <= slack, qPrintable(where));
    const double boxLeft = (target.left() + (size.width() - scale * natural.width()) / 2) * zoom;
    const double boxRight = boxLeft + natural.width() * scale * zoom;
    const int body = BodyColumn(kind, target, zoom);
    const QRect bodyInk = BoundsOf(
        image, QRect(QPoint(body, 0), QPoint(image.width() - 1, image.height() - 1)), IsPainted);
    QVERIFY2(qAbs(bodyInk.right() + 1 - boxRight) <= slack, qPrintable(where));
    QVERIFY2(qAbs(bodyInk.left() - body) <= slack, qPrintable(where));
    QVERIFY2(ink.left() >= boxLeft - 1, qPrintable(where));
}

void TestSchoolContainer::numbersStandOutsideBesideTheirMarks_data()
{
    QTest::addColumn<TContainerKind>("kind");
    QTest::addColumn<int>("times"); // the natural size times this
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QList<int>>("numbered"); // the amounts that carry a number, from the top
    QTest::addColumn<bool>("unit"); // whether the unit heads them

    const QList<int> everyDecilitre { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
    const QList<int> everySecond { 10, 8, 6, 4, 2 };
    const QList<int> everyHundred { 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100 };
    for (double zoom : { kScreen, kPage300 }) {
        const auto row = [zoom](TContainerKind kind, int times, const char* which,
                             const QList<int>& amounts, bool unit) {
            QTest::addRow(
                "%s, %s, %s", qPrintable(KindName(kind)), which, qPrintable(DeviceName(zoom)))
                << kind << times << zoom << amounts << unit;
        };
        row(TContainerKind::LitreMasu, 1, "natural size: every second", everySecond, false);
        row(TContainerKind::LitreMasu, 2, "twice: every dL", everyDecilitre, false);
        row(TContainerKind::DecilitreMasu, 1, "natural size: 50 and 100", { 10, 5 }, false);
        row(TContainerKind::DecilitreMasu, 2, "twice: every second", everySecond, false);
        row(TContainerKind::LitreMeasuringCup, 1, "natural size", everyHundred, true);
        row(TContainerKind::LitreMeasuringCup, 2, "twice", everyHundred, true);
    }
}

// Full to the brim, numbered, against the same container unnumbered in the place of its body:
// what differs is the numbers, and all of it lies left of the wall the marks stand on, never
// under the water, clear of every line of the container. One patch of ink beside each numbered
// mark, centred on it, the patches clear of each other, and for the cup the unit above them.
void TestSchoolContainer::numbersStandOutsideBesideTheirMarks()
{
    QFETCH(TContainerKind, kind);
    QFETCH(int, times);
    QFETCH(double, zoom);
    QFETCH(QList<int>, numbered);
    QFETCH(bool, unit);
    const QSize withColumn = TSchoolContainer::NaturalSize(kind, true) * times;
    const QSize body = TSchoolContainer::NaturalSize(kind, false) * times;
    const QRect target(kTargetPlace, withColumn);
    const QRect bodyPlace(kTargetPlace + QPoint(withColumn.width() - body.width(), 0), body);
    const int full = TSchoolContainer::Capacity(kind);
    const TSchoolContainer container = Container(kind, full, true);
    const std::vector<int> chosen = container.NumberedAmounts(target);
    QCOMPARE(QList<int>(chosen.begin(), chosen.end()), numbered);
    QVERIFY(Container(kind, full, false).NumberedAmounts(target).empty());

    const QImage withNumbers = Drawn(container, target, zoom, 10);
    const QImage plain = Drawn(Container(kind, full, false), bodyPlace, zoom, 10);
    QCOMPARE(withNumbers.size(), plain.size());
    QImage numbers(plain.size(), QImage::Format_RGB32);
    numbers.fill(kWhite);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (withNumbers.pixel(x, y) != plain.pixel(x, y))
                numbers.setPixel(x, y, withNumbers.pixel(x, y));

    const int wall = MarkColumn(Drawn(Container(kind, 0, false), bodyPlace, zoom, 10));
    const QRect ink = BoundsOf(numbers, numbers.rect(), IsPainted);
    QVERIFY2(ink.isValid() && ink.right() < wall,
        qPrintable(QString("numbers up to column %1, the wall at %2").arg(ink.right()).arg(wall)));
    QCOMPARE(BoundsOf(numbers, numbers.rect(), [](QRgb pixel) { return pixel == kAqua; }), QRect());
    // Half a millimetre of an A4 page is about 1.8 pixels of the sheet.
    const int clear = qCeil(1.8 * zoom);
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (IsGreyInk(numbers.pixel(x, y)) && AnyWithin(plain, QPointF(x, y), clear, IsBlack))
                QFAIL(
                    qPrintable(QString("a number's ink at (%1, %2) touches a line").arg(x).arg(y)));

    QImage rowsWithInk(1, numbers.height(), QImage::Format_RGB32);
    rowsWithInk.fill(kWhite);
    for (int y = 0; y < numbers.height(); ++y)
        if (!BoundsOf(numbers, QRect(0, y, numbers.width(), 1), IsGreyInk).isEmpty())
            rowsWithInk.setPixel(0, y, kBlack);
    QList<TPixelRun> patches = RunsDown(rowsWithInk, 0, IsBlack);
    QCOMPARE(patches.size(), numbered.size() + (unit ? 1 : 0));
    for (int i = 1; i < patches.size(); ++i)
        QVERIFY(patches[i].Start - (patches[i - 1].Start + patches[i - 1].Length) >= clear);
    if (unit)
        patches.removeFirst();
    for (int i = 0; i < numbered.size(); ++i) {
        const double mark = TSchoolContainer::MarkRow(kind, numbered[i], target) * zoom;
        const double centre = patches[i].Start + (patches[i].Length - 1) / 2.0;
        QVERIFY2(std::abs(centre - mark) <= 1 + zoom,
            qPrintable(QString("the number of %1 centred on row %2, its mark on %3")
                           .arg(numbered[i])
                           .arg(centre)
                           .arg(mark)));
    }
}

// Read in tenths, a 1dLます's numbers are other figures than in mL, in the same places: "0.5"
// and "1" stand where "50" and "100" stood.
void TestSchoolContainer::numbersReadInTenths()
{
    constexpr TContainerKind kind = TContainerKind::DecilitreMasu;
    const QRect target(kTargetPlace, TSchoolContainer::NaturalSize(kind, true));
    TSchoolContainer tenths(kind, 3, true);
    tenths.SetMarkReading(TMarkReading::Tenths);
    QCOMPARE(tenths.MarkReading(), TMarkReading::Tenths);
    const TSchoolContainer millilitres(kind, 3, true);
    QCOMPARE(tenths.NumberedAmounts(target), millilitres.NumberedAmounts(target));
    const QImage a = Drawn(tenths, target, kPage300);
    const QImage b = Drawn(millilitres, target, kPage300);
    QVERIFY(DifferentPixels(a, b) > 0);
    // Only the numbers' column differs.
    const QImage emptyColumn = Drawn(TSchoolContainer(kind, 3, false),
        target.adjusted(
            target.width() - TSchoolContainer::NaturalSize(kind, false).width(), 0, 0, 0),
        kPage300);
    const int wall = MarkColumn(emptyColumn);
    QCOMPARE(DifferentPixels(a.copy(wall, 0, a.width() - wall, a.height()),
                 b.copy(wall, 0, b.width() - wall, b.height())),
        0);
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
