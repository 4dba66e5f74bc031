#include "AmountDraw.h"
#include "KindTable.h"
#include "PageScan.h"
#include "SchoolSheetLayout.h"
#include "SheetRenderer.h"
#include "SheetView.h"
#include "ShownWorksheet.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)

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

// How far `label` stands from the right edge and from the bottom of `sheet`.
QPoint FromRightAndBottom(const QWidget* sheet, const char* label)
{
    const QRect place = sheet->findChild<QLabel*>(QLatin1String(label))->geometry();
    return QPoint(sheet->width() - place.right(), sheet->height() - place.bottom());
}

} // namespace

class tst_SheetRenderer : public QObject
{
    Q_OBJECT

private slots:
    void drawsOntoAnImageAsTheWindowShowsIt();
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
    QWidget* screen = onScreen.LayOut(page);
    QWidget* paper = onPaper.LayOut(page);
    QCOMPARE(paper->size(), TSheetView::SheetSize);
    QCOMPARE(DifferentPixels(paper->grab().toImage(), screen->grab().toImage()), 0);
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
    const QWidget* screen = onScreen.LayOut(page);
    const QWidget* sheet = onPaper.LayOut(page);

    const QRectF printable = paper.paintRect(QPageLayout::Millimeter);
    const QSize size = sheet->size();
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

    const auto label = [](const QWidget* view, const char* name) {
        return view->findChild<QLabel*>(QLatin1String(name))->geometry();
    };
    QCOMPARE(label(sheet, "LabelMondai").topLeft(), label(screen, "LabelMondai").topLeft());
    for (const char* right : { "LabelGappiNamae", "LabelSheetNumber" })
        QCOMPARE(FromRightAndBottom(sheet, right).x(), FromRightAndBottom(screen, right).x());
    QCOMPARE(label(sheet, "LabelGappiNamae").top(), label(screen, "LabelGappiNamae").top());
    for (const char* foot : { "LabelProjectName", "LabelHyoudai1", "LabelSheetNumber" })
        QCOMPARE(FromRightAndBottom(sheet, foot).y(), FromRightAndBottom(screen, foot).y());
    QCOMPARE(label(sheet, "LabelProjectName").left(), label(screen, "LabelProjectName").left());

    // The right column's frames come as near the right edge as on the screen, nearer by the
    // sheet's own margin where the paper goes on beyond it (a printer's margins).
    const bool paperBeyond = paper.margins(QPageLayout::Millimeter).right() > 0;
    const auto frameFromRight = [](const QWidget* view, int problem) {
        const QImage drawn = const_cast<QWidget*>(view)->grab().toImage();
        const QRect cell
            = view->findChild<QWidget*>(QStringLiteral("SchoolCell%1").arg(problem + 1))
                  ->geometry();
        int frame = drawn.width() - 1;
        while (frame > cell.right() && qGray(drawn.pixel(frame, cell.center().y())) > 128)
            --frame;
        return drawn.width() - 1 - frame;
    };
    for (int problem : { 1, 3, 5 }) {
        const int onScreen = frameFromRight(screen, problem);
        QCOMPARE(frameFromRight(sheet, problem),
            paperBeyond ? onScreen - TSchoolSheetLayout::SideMargin : onScreen);
    }
    const QRect last = sheet->findChild<QWidget*>(QStringLiteral("SchoolCell6"))->geometry();
    const QRect lastOnScreen
        = screen->findChild<QWidget*>(QStringLiteral("SchoolCell6"))->geometry();
    QVERIFY(last.bottom() < sheet->height());
    QVERIFY(last.bottom() - lastOnScreen.bottom() >= sheet->height() - screen->height() - 2);
}

QTEST_MAIN(tst_SheetRenderer)
#include "tst_sheetrenderer.moc"
