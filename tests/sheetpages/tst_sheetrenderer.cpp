#include "AmountDraw.h"
#include "KindTable.h"
#include "PageScan.h"
#include "SchoolSheetLayout.h"
#include "SheetPlan.h"
#include "SheetRenderer.h"
#include "SheetView.h"
#include "ShownWorksheet.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)
Q_DECLARE_METATYPE(TSheetPage)

namespace {

// A sheet of `kind` with its defaults.
TSheet SheetOf(TProblemKind kind)
{
    TSheet sheet;
    sheet.Settings = KindRowOf(kind).Defaults();
    sheet.Seed = 4'321'000;
    sheet.Amounts = DrawAmounts(sheet.Settings, sheet.Seed).Amounts;
    return sheet;
}

// Landscape paper of `size` with `margins` mm on every side, as a printer gives it.
QPageLayout PrinterPage(QPageSize::PageSizeId size, qreal margins)
{
    return QPageLayout(QPageSize(size), QPageLayout::Landscape,
        QMarginsF(margins, margins, margins, margins), QPageLayout::Millimeter);
}

// How far `text` stands from the right edge and from the bottom of the sheet of `plan`.
QPoint FromRightAndBottom(const TSheetPlan& plan, const TPlacedText& text)
{
    const QSize size = plan.Shape.Size;
    return QPoint(size.width() - text.Place.right(), size.height() - text.Place.bottom());
}

// The plan a renderer for `paper` (none: the screen) paints `sheet` by.
TSheetPlan PlanFor(const TSheet& sheet, const std::optional<QPageLayout>& paper)
{
    return PlanSheet(sheet, false, false,
        paper ? TSheetShape::OnPage(sheet.Settings, paper->paintRect(QPageLayout::Point),
            paper->fullRect(QPageLayout::Point))
              : TSheetShape());
}

// A page as drawn at its own size.
QImage Drawn(const TDrawnPage& page)
{
    QImage image(page.Size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    page.Draw(painter);
    return image;
}

} // namespace

class tst_SheetRenderer : public QObject
{
    Q_OBJECT

private slots:
    void drawsOntoAnImageAsTheWindowShowsIt();
    void everyKindPaintsAsTheSheetViewShowsIt_data();
    void everyKindPaintsAsTheSheetViewShowsIt();
    void otherKindsDrawOnAPageAsOnTheScreen_data();
    void otherKindsDrawOnAPageAsOnTheScreen();
    void schoolSheetTakesThePagesShape_data();
    void schoolSheetTakesThePagesShape();
};

// Drawn onto an image at the sheet's own size, a sheet is pixel for pixel what the window shows
// of it without its buttons and panel; at half the size it keeps to the half.
void tst_SheetRenderer::drawsOntoAnImageAsTheWindowShowsIt()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QTest::mouseClick(window.Ui.ButtonRadioGroupStartClose, Qt::LeftButton);
    window.Ui.PanelButtons->hide();
    const QImage shown
        = window.Form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    window.Ui.PanelButtons->show();

    TSheetRenderer renderer;
    QImage drawn(shown.size(), QImage::Format_RGB32);
    drawn.fill(Qt::red);
    {
        QPainter painter(&drawn);
        renderer.Paint(painter, drawn.rect(), { window.Form->CurrentSheet() });
    }
    QCOMPARE(DifferentPixels(drawn, shown), 0);

    QImage half(shown.size(), QImage::Format_RGB32);
    half.fill(Qt::red);
    {
        QPainter painter(&half);
        renderer.Paint(painter, QRect(QPoint(), shown.size() / 2), { window.Form->CurrentSheet() });
    }
    const QRect fit(QPoint(0, 0), shown.size() / 2);
    int liquid = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb pixel = half.pixel(x, y);
            QVERIFY2(fit.contains(x, y) != (pixel == qRgb(255, 0, 0)),
                qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            liquid += pixel == qRgb(0, 255, 255);
        }
    }
    QVERIFY(liquid > 1000);
}

void tst_SheetRenderer::everyKindPaintsAsTheSheetViewShowsIt_data()
{
    QTest::addColumn<TSheetPage>("page");
    for (const TKindRow& row : KindRows) {
        const QByteArray name = QByteArray(row.MenuItem).replace("&", "");
        TSheetPage page { SheetOf(row.Kind) };
        QTest::newRow(name + ", the pupils' sheet") << page;
        page.AnswerKey = true;
        QTest::newRow(name + ", its key") << page;
        page.BlackAndWhite = true;
        QTest::newRow(name + ", its key in black and white") << page;
    }
}

// Each kind's page, painted from its value without a widget, is pixel for pixel what a sheet view
// showing that value draws, the key's marks and the water included.
void tst_SheetRenderer::everyKindPaintsAsTheSheetViewShowsIt()
{
    QFETCH(TSheetPage, page);
    TSheetView view;
    view.Display(page.Sheet, page.AnswerKey, page.BlackAndWhite);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const int widgetsBefore = int(QApplication::allWidgets().size());
    const QImage painted = Drawn(TSheetRenderer().LayOut(page));
    QCOMPARE(int(QApplication::allWidgets().size()), widgetsBefore);
    QCOMPARE(DifferentPixels(painted, shown), 0);
}

void tst_SheetRenderer::otherKindsDrawOnAPageAsOnTheScreen_data()
{
    QTest::addColumn<TProblemKind>("kind");
    using K = TProblemKind;
    QTest::newRow("計量カップ（cc）") << K::MeasuringCupCc;
    QTest::newRow("単位の換算") << K::Conversion;
    QTest::newRow("かさの計算") << K::Calculation;
    QTest::newRow("文章題") << K::WordProblems;
    QTest::newRow("かさくらべ") << K::Comparison;
}

// The measuring cups and the written kinds keep the window's sheet on any page: laid out for a
// page with a printer's margins they are pixel for pixel the sheet laid out for none.
void tst_SheetRenderer::otherKindsDrawOnAPageAsOnTheScreen()
{
    QFETCH(TProblemKind, kind);
    const TSheetPage page { SheetOf(kind) };
    TSheetRenderer onScreen;
    TSheetRenderer onPaper(PrinterPage(QPageSize::A4, 12));
    const TDrawnPage screen = onScreen.LayOut(page);
    const TDrawnPage paper = onPaper.LayOut(page);
    QCOMPARE(paper.Size, TSheetView::SheetSize);
    QCOMPARE(DifferentPixels(Drawn(paper), Drawn(screen)), 0);
}

void tst_SheetRenderer::schoolSheetTakesThePagesShape_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QPageLayout>("paper");
    using K = TProblemKind;
    for (const TSchoolKind& school : SchoolKinds) {
        const QByteArray name = QString::fromUtf8(school.MenuItem).section(u'（', 0, 0).toUtf8();
        QTest::newRow(name + ", A4 with 12 mm margins: wider")
            << school.Kind << PrinterPage(QPageSize::A4, 12);
    }
    QTest::newRow("1Lます, A4 without margins: a little wider")
        << K::LitreMasu << PrinterPage(QPageSize::A4, 0);
    QTest::newRow("1Lます, US Letter with 12 mm margins: taller")
        << K::LitreMasu << PrinterPage(QPageSize::Letter, 12);
}

// A school sheet laid out for a page takes the proportions of its printable area, grown from the
// window's sheet and never smaller: the question stands where it stands on the screen, the
// date-and-name line and the sheet number as far from the right edge, the footer as far from the
// bottom, and the problems reach out to the printer's margins.
void tst_SheetRenderer::schoolSheetTakesThePagesShape()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QPageLayout, paper);
    const TSheetPage page { SheetOf(kind) };
    TSheetRenderer onScreen;
    TSheetRenderer onPaper(paper);
    const TSheetPlan screen = PlanFor(page.Sheet, std::nullopt);
    const TSheetPlan sheet = PlanFor(page.Sheet, paper);
    QCOMPARE(onScreen.LayOut(page).Size, screen.Shape.Size);
    QCOMPARE(onPaper.LayOut(page).Size, sheet.Shape.Size);

    const QRectF printable = paper.paintRect(QPageLayout::Millimeter);
    const QSize size = sheet.Shape.Size;
    QVERIFY(size.width() >= TSheetView::SheetSize.width());
    QVERIFY(size.height() >= TSheetView::SheetSize.height());
    QVERIFY(size.width() == TSheetView::SheetSize.width()
        || size.height() == TSheetView::SheetSize.height());
    QVERIFY2(std::abs(size.width() - size.height() * printable.width() / printable.height()) <= 1,
        qPrintable(QStringLiteral("%1 x %2 for a printable area of %3 x %4 mm")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(printable.width())
                       .arg(printable.height())));

    QCOMPARE(sheet.Question.Place.topLeft(), screen.Question.Place.topLeft());
    for (const TPlacedText TSheetPlan::*right : { &TSheetPlan::DateAndName, &TSheetPlan::Number })
        QCOMPARE(FromRightAndBottom(sheet, sheet.*right).x(),
            FromRightAndBottom(screen, screen.*right).x());
    QCOMPARE(sheet.DateAndName.Place.top(), screen.DateAndName.Place.top());
    for (const TPlacedText TSheetPlan::*foot :
        { &TSheetPlan::ProjectName, &TSheetPlan::Summary, &TSheetPlan::Number })
        QCOMPARE(FromRightAndBottom(sheet, sheet.*foot).y(),
            FromRightAndBottom(screen, screen.*foot).y());
    QCOMPARE(sheet.ProjectName.Place.left(), screen.ProjectName.Place.left());

    // The right column's frames come as near the right edge as on the screen, nearer by the
    // sheet's own margin where the paper goes on beyond it (a printer's margins).
    const bool paperBeyond = paper.margins(QPageLayout::Millimeter).right() > 0;
    const QImage drawnOnScreen = Drawn(onScreen.LayOut(page));
    const QImage drawnOnPaper = Drawn(onPaper.LayOut(page));
    const auto frameFromRight = [](const QImage& drawn, const TSheetPlan& plan, int problem) {
        const QRect cell = plan.ProblemPlaces[std::size_t(problem)];
        int frame = drawn.width() - 1;
        while (frame > cell.right() && qGray(drawn.pixel(frame, cell.center().y())) > 128)
            --frame;
        return drawn.width() - 1 - frame;
    };
    for (int problem : { 1, 3, 5 }) {
        const int onScreen = frameFromRight(drawnOnScreen, screen, problem);
        QCOMPARE(frameFromRight(drawnOnPaper, sheet, problem),
            paperBeyond ? onScreen - TSchoolSheetLayout::SideMargin : onScreen);
    }
    const QRect last = sheet.ProblemPlaces.back();
    const QRect lastOnScreen = screen.ProblemPlaces.back();
    QVERIFY(last.bottom() < size.height());
    QVERIFY(
        last.bottom() - lastOnScreen.bottom() >= size.height() - screen.Shape.Size.height() - 2);
}

QTEST_MAIN(tst_SheetRenderer)
#include "tst_sheetrenderer.moc"
