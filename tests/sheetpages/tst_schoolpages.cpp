#include "AmountDraw.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "Printer.h"
#include "SchoolCell.h"
#include "SchoolContainer.h"
#include "SchoolSheetLayout.h"
#include "SheetPrinting.h"
#include "SheetView.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)

namespace {

constexpr int Dpi = 300;
constexpr double PixelsPerMm = Dpi / 25.4;
const QString JobTitle = QStringLiteral("Zalvino");

// A sheet of `kind` with its usual settings, or with the range `lowerEnd` to `upperEnd`.
TSheet SchoolSheet(const TSchoolKind& kind, int lowerEnd = 0, int upperEnd = 0)
{
    TSheet sheet;
    sheet.Settings.Kind = kind.Kind;
    sheet.Settings.Step = kind.Steps[0];
    sheet.Settings.LowerEnd = lowerEnd > 0 ? lowerEnd : kind.DefaultLowerEnd;
    sheet.Settings.UpperEnd = upperEnd > 0 ? upperEnd : kind.DefaultUpperEnd;
    sheet.Settings.NumberedMarks = kind.MarksNumberedByDefault;
    sheet.Seed = 4'321'000;
    sheet.Amounts = DrawAmounts(sheet.Settings, sheet.Seed).Amounts;
    return sheet;
}

// The layout the sheet view gives `sheet` laid out at `shape`: its containers as large as its
// range and its amounts allow.
TSchoolSheetLayout LayoutOf(const TSheet& sheet, const TSheetShape& shape)
{
    const TSchoolKind& kind = *SchoolKindOf(sheet.Settings.Kind);
    int most = TSchoolSheetLayout::MostContainers(kind, sheet.Settings.UpperEnd);
    for (qint32 amount : sheet.Amounts)
        most = std::max(most, int(ContainerFills(kind, amount).size()));
    return TSchoolSheetLayout(kind, most, sheet.Settings.NumberedMarks, shape);
}

// The kind as its menu item names it, without the access key.
QByteArray KindName(const TSchoolKind& kind)
{
    return QString::fromUtf8(kind.MenuItem).remove(QRegularExpression(R"(\(&.\)$)")).toUtf8();
}

// A sheet printed on landscape A4 with `margins` mm on every side, as a printer with margins of
// its own prints it, read back at 300 dpi, the shape the sheet was laid out at for that page, and
// where its pixels land on the page.
struct TPrintedSheet
{
    QImage Page;
    TSheetShape Sheet;
    QTransform OnPage;

    QRect PageRect(const QRectF& sheet) const { return OnPage.mapRect(sheet).toAlignedRect(); }
};

TPrintedSheet Printed(const QString& pdf, const TSheet& sheet, qreal margins)
{
    TPrinter printer(pdf);
    QPrinter& device = printer.Device();
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(margins, margins, margins, margins), QPageLayout::Millimeter);
    if (!PrintSheets(printer, JobTitle, { { sheet } }))
        return {};
    QPageLayout page = device.pageLayout();
    page.setMode(QPageLayout::StandardMode);
    const TSheetShape shape = TSheetShape::OnPage(
        sheet.Settings, page.paintRect(QPageLayout::Point), page.fullRect(QPageLayout::Point));
    return { RenderPdfPage(pdf, 1, Dpi), shape,
        SheetOnPage(device.pageLayout(), device.resolution(), shape.Size, Dpi) };
}

// The share of the points along the line from `from` to `to` (page pixels) that have ink
// within half a millimetre.
double InkAlong(const QImage& page, QPointF from, QPointF to)
{
    const int steps = int(QLineF(from, to).length());
    int inked = 0;
    for (int i = 0; i <= steps; ++i)
        inked += AnyWithin(page, from + (to - from) * (double(i) / std::max(steps, 1)), 6, IsInk);
    return double(inked) / (steps + 1);
}

// The ink of what a frame at `frame` (page pixels) holds, its own lines left out.
QRect HeldInk(const QImage& page, const QRect& frame)
{
    return BoundsOf(page, frame.adjusted(8, 8, -8, -8), IsInk);
}

} // namespace

// School sheets as a printer prints them, with margins of its own and without, read at 300 dpi:
// problems that stand apart, each blank by its own containers, containers as large as asked.
class tst_SchoolPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void problemsStandApartInTheirFrames_data();
    void problemsStandApartInTheirFrames();
    void containersAsLargeAsAskedOnThePrintersPage_data();
    void containersAsLargeAsAskedOnThePrintersPage();

private:
    QString Pdf() { return FDir.filePath(QStringLiteral("page-%1.pdf").arg(++FPrinted)); }
    QTemporaryDir FDir;
    int FPrinted = 0;
};

void tst_SchoolPages::initTestCase()
{
    QVERIFY(FDir.isValid());
}

void tst_SchoolPages::problemsStandApartInTheirFrames_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<qreal>("margins"); // mm
    for (const TSchoolKind& kind : SchoolKinds) {
        for (qreal margins : { 0.0, 12.0 })
            QTest::addRow("%s, margins of %g mm", KindName(kind).constData(), margins)
                << kind.Kind << margins;
    }
}

// Each problem stands in a frame of its own, a line all round it, with no ink between two
// frames: the containers of neighbouring problems are never read as one row, and what two
// problems hold stands at least 3 mm apart besides. Each blank stands within 4 mm of its own
// containers: just after them on their bottom, or just under them.
void tst_SchoolPages::problemsStandApartInTheirFrames()
{
    QFETCH(TProblemKind, kind);
    QFETCH(qreal, margins);
    const TSchoolKind& school = *SchoolKindOf(kind);
    const TSheet sheet = SchoolSheet(school);
    const TPrintedSheet printed = Printed(Pdf(), sheet, margins);
    QVERIFY(!printed.Page.isNull());
    const QImage& page = printed.Page;
    const TSchoolSheetLayout layout = LayoutOf(sheet, printed.Sheet);

    for (int i = 0; i < SheetCups; ++i) {
        const QRect frame = printed.PageRect(layout.ProblemPlace(i));
        const QString problem = QStringLiteral("problem %1").arg(i + 1);
        const QPointF corners[]
            = { frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft() };
        for (int side = 0; side < 4; ++side) {
            const double inked = InkAlong(page, corners[side], corners[(side + 1) % 4]);
            QVERIFY2(inked >= 0.98,
                qPrintable(problem + QStringLiteral(": %1 of side %2 drawn").arg(inked).arg(side)));
        }
        const QRect held = HeldInk(page, frame);
        QVERIFY2(held.isValid(), qPrintable(problem + ": empty"));

        // Between this frame and the one right of it, and the one under it.
        const auto between = [&](int other, bool across) {
            const QRect next = printed.PageRect(layout.ProblemPlace(other));
            const QRect gap = across ? QRect(QPoint(frame.right() + 6, frame.top()),
                                  QPoint(next.left() - 6, frame.bottom()))
                                     : QRect(QPoint(frame.left(), frame.bottom() + 6),
                                         QPoint(frame.right(), next.top() - 6));
            QVERIFY2(gap.isValid() && BoundsOf(page, gap, IsMarked).isNull(),
                qPrintable(
                    problem + QStringLiteral(": ink between it and problem %1").arg(other + 1)));
            const QRect nextHeld = HeldInk(page, next);
            const int apart
                = across ? nextHeld.left() - held.right() - 1 : nextHeld.top() - held.bottom() - 1;
            QVERIFY2(apart / PixelsPerMm >= 3,
                qPrintable(problem
                    + QStringLiteral(": %1 mm from problem %2")
                          .arg(apart / PixelsPerMm)
                          .arg(other + 1)));
        };
        if (i % 2 == 0)
            between(i + 1, true);
        if (i + 2 < SheetCups)
            between(i + 2, false);
        if (QTest::currentTestFailed())
            return;

        // The blank's ink (its line and its units) and the containers' ink.
        const int amount = sheet.Amounts[std::size_t(i)];
        const QRect blank = BoundsOf(page,
            printed.PageRect(QRectF(layout.BlankPlace(i, amount), layout.BlankSizeOf())), IsInk);
        TSchoolCellLook look;
        look.NumberedMarks = sheet.Settings.NumberedMarks;
        look.Scale = layout.ContainerScale();
        QRect places;
        for (const QRect& place : TSchoolCell::ContainerPlaces(
                 TSchoolCell::Containers(school, amount, look), look.Scale, layout.ContainerArea()))
            places |= place.translated(layout.CellPlace(i).topLeft());
        const QRect containers = BoundsOf(page, printed.PageRect(places), IsInk);
        QVERIFY(blank.isValid() && containers.isValid());
        const int apart = layout.BlankBeside() ? blank.left() - containers.right() - 1
                                               : blank.top() - containers.bottom() - 1;
        QVERIFY2(apart >= 0 && apart / PixelsPerMm <= 4,
            qPrintable(problem
                + QStringLiteral(": the blank %1 mm from its containers")
                      .arg(apart / PixelsPerMm)));
        if (layout.BlankBeside())
            QVERIFY(qAbs(blank.bottom() - containers.bottom()) / PixelsPerMm <= 4);
        else
            QVERIFY(blank.left() < containers.right());
    }
}

void tst_SchoolPages::containersAsLargeAsAskedOnThePrintersPage_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<qreal>("margins"); // mm
    QTest::addColumn<double>("width"); // the least width of a container's body on the page, mm
    using K = TProblemKind;
    // Two columns of four containers with their numbers' columns take 261 mm at 31 mm a
    // container: on a page with 12 mm margins (273 mm across) only a sheet of the page's
    // shape, its frames out to the printer's margins, gives them that.
    for (qreal margins : { 0.0, 12.0 }) {
        const QByteArray on = QByteArray::number(margins) + " mm";
        QTest::newRow("1Lます, four: the usual range, margins of " + on)
            << K::LitreMasu << 11 << 39 << margins << 31.0;
        QTest::newRow("1Lます, two: 1L1dL to 1L9dL, margins of " + on)
            << K::LitreMasu << 11 << 19 << margins << 40.0;
        QTest::newRow("1Lます・小数, two: 1.1 L to 1.9 L, margins of " + on)
            << K::LitreMasuDecimal << 11 << 19 << margins << 40.0;
        QTest::newRow("1Lます・小数, four: the usual range, margins of " + on)
            << K::LitreMasuDecimal << 1 << 39 << margins << 31.0;
    }
}

// The body of a container, measured on the page from its left wall to its right, no narrower
// than asked, with the printer's margins as without.
void tst_SchoolPages::containersAsLargeAsAskedOnThePrintersPage()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(qreal, margins);
    QFETCH(double, width);
    const TSchoolKind& school = *SchoolKindOf(kind);
    const TSheet sheet = SchoolSheet(school, lowerEnd, upperEnd);
    const TPrintedSheet printed = Printed(Pdf(), sheet, margins);
    QVERIFY(!printed.Page.isNull());
    const TSchoolSheetLayout layout = LayoutOf(sheet, printed.Sheet);

    // The first container of problem 1 is full, or the only one, and carries no numbers but
    // when it is part-full: its body is the right part of its place.
    TSchoolCellLook look;
    look.NumberedMarks = sheet.Settings.NumberedMarks;
    look.Scale = layout.ContainerScale();
    const std::vector<TSchoolContainer> containers
        = TSchoolCell::Containers(school, sheet.Amounts[0], look);
    const QRect cell = layout.CellPlace(0);
    const QRect place = TSchoolCell::ContainerPlaces(containers, look.Scale, layout.ContainerArea())
                            .front()
                            .translated(cell.topLeft());
    const double bodyWidth
        = TSchoolContainer::NaturalSize(containers.front().Kind(), false).width() * look.Scale;
    const QRectF body(place.right() + 1 - bodyWidth, place.top(), bodyWidth, place.height());
    const QRect ink = BoundsOf(printed.Page, printed.PageRect(body).adjusted(-3, -3, 3, 3), IsInk);
    const double measured = ink.width() / PixelsPerMm;
    QVERIFY2(measured >= width, qPrintable(QStringLiteral("%1 mm wide").arg(measured)));
    qInfo("%s: a container's body %.1f mm wide", QTest::currentDataTag(), measured);
}

QTEST_MAIN(tst_SchoolPages)
#include "tst_schoolpages.moc"
