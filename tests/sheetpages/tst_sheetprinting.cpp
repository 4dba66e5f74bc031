#include "AmountDraw.h"
#include "ControlInput.h"
#include "CupsPdf.h"
#include "FormPrint.h"
#include "GaugeFrame.h"
#include "MeasuringCup.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "Printer.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "ScaleRules.h"
#include "SheetPrinting.h"
#include "SheetRenderer.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"
#include "SummaryLine.h"
#include "WindowSnapshot.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int PageDpi = 100;
const QString JobTitle = QStringLiteral("Zalvino");

int FixedClock()
{
    return 43'200'000;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

// The words of a page in their order. The sheet's face maps the glyph of the full-width tilde
// back to the wave dash, so a PDF reader reads "〜" where "～" was drawn.
QString PageText(const TPdfPage& page)
{
    QStringList words;
    for (const TPdfWord& word : page.Words)
        words << word.Text;
    return words.join(' ').replace(QChar(0x301C), QChar(0xFF5E));
}

// Two pages with the same words at the same places.
void CompareWords(const TPdfPage& actual, const TPdfPage& expected)
{
    QCOMPARE(actual.Size, expected.Size);
    QCOMPARE(PageText(actual), PageText(expected));
    for (int i = 0; i < actual.Words.size(); ++i) {
        const QRectF a = actual.Words[i].Box;
        const QRectF e = expected.Words[i].Box;
        QVERIFY2(qAbs(a.left() - e.left()) < 0.01 && qAbs(a.top() - e.top()) < 0.01
                && qAbs(a.right() - e.right()) < 0.01 && qAbs(a.bottom() - e.bottom()) < 0.01,
            qPrintable(actual.Words[i].Text + " stands elsewhere"));
    }
}

// Every value of a cup's scale that carries a line, from the top down, and the bottom line.
QList<qint32> LinesFromTheTop(
    CupKinds::TTypeBeakerCapacity capacity, CupKinds::TTypeScaleCount density, qint32 valueMax)
{
    QList<qint32> values { 0 };
    for (const TScaleMark& mark : ScaleMarks(capacity, density, 0, valueMax))
        if (mark.Value != values.last())
            values.append(mark.Value);
    std::reverse(values.begin(), values.end());
    return values;
}

// The liquid's surface, navy, also where it is blended with the liquid or the paper.
bool IsSurface(QRgb pixel)
{
    return qGreen(pixel) < 128 && qBlue(pixel) > qRed(pixel) + 40;
}

// Cyan water, also where it is blended with the paper, a line or the surface.
bool IsCyan(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 48 && qBlue(pixel) > qRed(pixel) + 48;
}

// The water of a black-and-white page: a light grey, darker than paper.
bool IsLightGrey(QRgb pixel)
{
    const int most = std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    const int least = std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    return most - least <= 8 && qGray(pixel) >= 204 && qGray(pixel) <= 245;
}

int PixelsThat(const QImage& image, TPixelTest test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y));
    return count;
}

TSheet DrawnSheet(const TSheetSettings& settings, int seed)
{
    TSheet sheet { settings,
        DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, seed).Amounts, seed };
    return sheet;
}

} // namespace

class tst_SheetPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void currentSheetPrintsAsTheWindowPrints_data();
    void currentSheetPrintsAsTheWindowPrints();
    void threeSheetsInOneFileLeaveTheWindowAsItWas();
    void drawsOntoAnImageAsTheWindowShowsIt();
    void stoppedPrintPrintsNothing();
    void progressCountsEveryPageDone_data();
    void progressCountsEveryPageDone();
    void marksEvenlySpacedOnPaper_data();
    void marksEvenlySpacedOnPaper();
    void blackAndWhitePagesHoldNoCyan_data();
    void blackAndWhitePagesHoldNoCyan();

private:
    QString Pdf(const QString& name) const { return FDir.filePath(name + ".pdf"); }
    QTemporaryDir FDir;
};

void tst_SheetPrinting::initTestCase()
{
    QVERIFY(FDir.isValid());
    const TToolResult tool = RunTool(QStringLiteral("pdftotext"), { "-v" });
    QVERIFY2(tool.ExitCode == 0, "poppler's tools are missing");
}

void tst_SheetPrinting::currentSheetPrintsAsTheWindowPrints_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("panelOpen");
    QTest::newRow("start-up") << 1 << 1 << 1 << true;
    QTest::newRow("1000 cc sparse in cc, panel closed") << 3 << 0 << 0 << false;
    QTest::newRow("100 cc dense") << 0 << 2 << 1 << true;
}

// The window's own print and a print of its current sheet as a value give the same page: the
// same words at the same places and the same pixels when both are rendered.
void tst_SheetPrinting::currentSheetPrintsAsTheWindowPrints()
{
    QFETCH(int, capacity);
    QFETCH(int, density);
    QFETCH(int, unit);
    QFETCH(bool, panelOpen);

    const QString byButton = Pdf(QStringLiteral("button"));
    TShownWorksheet window(FixedClock, byButton);
    QVERIFY(window.Exposed);
    ClickIndicator(window.Ui.RadioGroupCapacity->Button(capacity));
    ClickIndicator(window.Ui.RadioGroupSparselyDensely->Button(density));
    ClickIndicator(window.Ui.RadioGroupUnit->Button(unit));
    if (!panelOpen)
        QTest::mouseClick(window.Ui.ButtonRadioGroupStartClose, Qt::LeftButton);
    QTest::mouseClick(window.Ui.ButtonPrintOut, Qt::LeftButton);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));

    const QString asValue = Pdf(QStringLiteral("value"));
    TPrinter printer(asValue);
    PrintSheets(printer, JobTitle, { { window.Form->CurrentSheet() } });

    const QList<TPdfPage> expected = ReadPdfPages(byButton);
    const QList<TPdfPage> actual = ReadPdfPages(asValue);
    QCOMPARE(expected.size(), 1);
    QCOMPARE(actual.size(), 1);
    QVERIFY2(PageText(actual[0]).contains(window.Ui.LabelHyoudai1->text()),
        qPrintable(PageText(actual[0])));
    CompareWords(actual[0], expected[0]);
    if (QTest::currentTestFailed())
        return;
    const QImage expectedImage = RenderPdfPage(byButton, 1, PageDpi);
    QVERIFY(!expectedImage.isNull());
    QCOMPARE(DifferentPixels(RenderPdfPage(asValue, 1, PageDpi), expectedImage), 0);
}

void tst_SheetPrinting::threeSheetsInOneFileLeaveTheWindowAsItWas()
{
    const QString windowPdf = Pdf(QStringLiteral("window"));
    TShownWorksheet window(FixedClock, windowPdf);
    QVERIFY(window.Exposed);
    QTest::mouseClick(window.Ui.ButtonPrintOut, Qt::LeftButton);
    const QImage windowPageBefore = RenderPdfPage(windowPdf, 1, PageDpi);
    QVERIFY(!windowPageBefore.isNull());
    const TWindowSnapshot before(window);

    using namespace CupKinds;
    const std::vector<TSheet> sheets {
        DrawnSheet({ bc0200, scMedium, 20, 20, 200, ukJapanese }, 1),
        DrawnSheet({ bc0500, scFew, 50, 50, 500, ukSign }, 2),
        DrawnSheet({ bc0200, scMedium, 20, 20, 200, ukJapanese }, 3),
    };
    QVERIFY(sheets[0].Amounts != sheets[2].Amounts);
    const QString three = Pdf(QStringLiteral("three"));
    {
        TPrinter printer(three);
        PrintSheets(printer, JobTitle, { { sheets[0] }, { sheets[1] }, { sheets[2] } });
    }

    const QList<TPdfPage> pages = ReadPdfPages(three);
    QCOMPARE(pages.size(), 3);
    QList<QImage> images;
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(pages[i].Size.width() > pages[i].Size.height(), "the page is not landscape");
        QVERIFY2(PageText(pages[i]).contains(SummaryLineOf(sheets[i].Settings)),
            qPrintable(PageText(pages[i])));
        // Each page is exactly that sheet printed alone.
        const QString alone = Pdf(QStringLiteral("alone%1").arg(i));
        TPrinter printer(alone);
        PrintSheets(printer, JobTitle, { { sheets[i] } });
        images << RenderPdfPage(three, i + 1, PageDpi);
        QVERIFY(!images.last().isNull());
        QCOMPARE(DifferentPixels(images.last(), RenderPdfPage(alone, 1, PageDpi)), 0);
    }
    QVERIFY(DifferentPixels(images[0], images[2]) > 0);

    QVERIFY(TWindowSnapshot(window) == before);
    QFile::remove(windowPdf);
    QTest::mouseClick(window.Ui.ButtonPrintOut, Qt::LeftButton);
    QCOMPARE(DifferentPixels(RenderPdfPage(windowPdf, 1, PageDpi), windowPageBefore), 0);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

// Drawn onto an image at the sheet's own size, a sheet is pixel for pixel what the window shows
// of it without its buttons and panel; at half the size it keeps to the half.
void tst_SheetPrinting::drawsOntoAnImageAsTheWindowShowsIt()
{
    TShownWorksheet window(FixedClock);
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

// A job stopped after its first page is thrown away: no page of it comes out.
void tst_SheetPrinting::stoppedPrintPrintsNothing()
{
    const QString stopped = Pdf(QStringLiteral("stopped"));
    const TSheet sheet = DrawnSheet({}, 5);
    TPrinter printer(stopped);
    int pages = 0;
    const bool sent = PrintSheets(
        printer, JobTitle, { { sheet }, { sheet, true }, { sheet } }, [&pages](int done) {
            pages = done;
            return false;
        });
    QVERIFY(!sent);
    QCOMPARE(pages, 1);
    QVERIFY(!QFile::exists(stopped) || ReadPdfPages(stopped).isEmpty());
}

void tst_SheetPrinting::progressCountsEveryPageDone_data()
{
    QTest::addColumn<bool>("printed");
    QTest::newRow("printed") << true;
    QTest::newRow("PDF file") << false;
}

// The progress hears of each page once it is done, 1 … n, so that a class set's progress bar
// reaches its end with the last page.
void tst_SheetPrinting::progressCountsEveryPageDone()
{
    QFETCH(bool, printed);

    const TSheet sheet = DrawnSheet({}, 7);
    const std::vector<TSheetPage> pages { { sheet }, { sheet, true }, { DrawnSheet({}, 8) } };
    const QString path
        = Pdf(printed ? QStringLiteral("progress-printed") : QStringLiteral("progress-file"));
    QList<int> done;
    const TPageProgress progress = [&done](int pagesDone) {
        done << pagesDone;
        return true;
    };
    TPrinter printer(path);
    const bool finished = printed ? PrintSheets(printer, JobTitle, pages, progress)
                                  : SaveSheetsAsPdf(path, PdfPageLayout(printer), pages, progress);
    QVERIFY(finished);
    QCOMPARE(done, (QList<int> { 1, 2, 3 }));
    QCOMPARE(ReadPdfPages(path).size(), 3);
}

void tst_SheetPrinting::marksEvenlySpacedOnPaper_data()
{
    QTest::addColumn<CupKinds::TTypeBeakerCapacity>("capacity");
    QTest::addColumn<CupKinds::TTypeScaleCount>("density");
    QTest::addColumn<bool>("printed");
    const char* capacities[] = { "100 cc", "200 cc", "500 cc", "1000 cc" };
    const char* densities[] = { "sparse", "medium", "dense" };
    for (int capacity = 0; capacity < 4; ++capacity)
        for (int density = 0; density < 3; ++density)
            for (bool printed : { true, false })
                QTest::addRow("%s %s, %s", capacities[capacity], densities[density],
                    printed ? "printed" : "PDF file")
                    << CupKinds::TTypeBeakerCapacity(capacity) << CupKinds::TTypeScaleCount(density)
                    << printed;
}

// On paper at 300 dpi, a sheet pixel is 3.24 pixels wide: the lines of each cup's scale stand
// evenly spaced, each as thick as the next, and the liquid's surface lies on the line of its
// amount. Every amount is on a line of its scale.
void tst_SheetPrinting::marksEvenlySpacedOnPaper()
{
    QFETCH(CupKinds::TTypeBeakerCapacity, capacity);
    QFETCH(CupKinds::TTypeScaleCount, density);
    QFETCH(bool, printed);
    constexpr int kDpi = 300;

    TSheet sheet;
    sheet.Settings.Capacity = capacity;
    sheet.Settings.Density = density;
    constexpr qint32 kValueMax[] = { 100, 200, 500, 1000 };
    const qint32 valueMax = kValueMax[capacity];
    const QList<qint32> fifths = { 1, 2, 3, 4, 5, 3 };
    for (int cup = 0; cup < SheetCups; ++cup)
        sheet.Amounts[std::size_t(cup)] = valueMax * fifths[cup] / 5;

    const QString pdf = Pdf(QStringLiteral("marks"));
    QPageLayout layout;
    int resolution = 0;
    if (printed) {
        TPrinter printer(pdf);
        PrintSheets(printer, JobTitle, { { sheet } });
        layout = printer.Device().pageLayout();
        resolution = printer.Device().resolution();
    } else {
        TPrinter noPrinter;
        layout = PdfPageLayout(noPrinter);
        SaveSheetsAsPdf(pdf, layout, { { sheet } });
        resolution = PdfWriterResolution();
    }
    const QImage page = RenderPdfPage(pdf, 1, kDpi);
    QVERIFY(!page.isNull());

    TSheetRenderer renderer;
    QWidget* view = renderer.LayOut({ sheet });
    const QTransform onPage = SheetOnPage(layout, resolution, view->size(), kDpi);
    const QList<qint32> lines = LinesFromTheTop(capacity, density, valueMax);
    const QList<TMeasuringCup*> cups = view->findChildren<TMeasuringCup*>();
    QCOMPARE(cups.size(), SheetCups);
    for (const TMeasuringCup* cup : cups) {
        const QPointF origin = cup->mapTo(view, QPoint(0, 0));
        const TGaugeFrame frame = ComputeGaugeFrame(
            cup->height(), cup->Margin(), cup->ROutside(), cup->BelowFromTop(), cup->FontSizecc());
        const auto scan = [&](qreal x, TPixelTest test) {
            return RunsAlong(page, onPage.map(origin + QPointF(x, frame.ScaleTopY - 4)),
                onPage.map(origin + QPointF(x, frame.ScaleBottomY + 4)), test);
        };
        const QList<TPixelRun> marks = scan(cup->width() / 2.0, IsInk);
        QCOMPARE(marks.size(), lines.size());
        const QString uneven = UnevenSpacing(marks, 1);
        QVERIFY2(uneven.isEmpty(), qPrintable(cup->objectName() + ": " + uneven));
        const auto [thinnest, thickest] = std::minmax_element(marks.begin(), marks.end(),
            [](const TPixelRun& a, const TPixelRun& b) { return a.Length < b.Length; });
        QVERIFY2(thinnest->Length >= 2 && thickest->Length <= 4,
            qPrintable(QStringLiteral("%1: lines %2 to %3 pixels thick")
                           .arg(cup->objectName())
                           .arg(thinnest->Length)
                           .arg(thickest->Length)));

        const QList<TPixelRun> surface = scan(cup->Margin() + cup->ROutside() + 4.0, IsSurface);
        QCOMPARE(surface.size(), 1);
        const int line = int(lines.indexOf(cup->Value()));
        QVERIFY(line >= 0);
        QVERIFY2(qAbs(surface[0].Start - marks[line].Start) <= 1,
            qPrintable(QStringLiteral("%1: the surface at %2, the line of %3 at %4")
                           .arg(cup->objectName())
                           .arg(surface[0].Start)
                           .arg(cup->Value())
                           .arg(marks[line].Start)));
    }
}

void tst_SheetPrinting::blackAndWhitePagesHoldNoCyan_data()
{
    QTest::addColumn<int>("school"); // a row of SchoolKinds; -1: the measuring cup in cc
    QTest::addColumn<bool>("printed");
    QTest::newRow("measuring cups, PDF file") << -1 << false;
    QTest::newRow("measuring cups, printed") << -1 << true;
    for (std::size_t i = 0; i < SchoolKinds.size(); ++i)
        QTest::addRow("%s, PDF file", SchoolKinds[i].MenuItem) << int(i) << false;
}

// A page for a black-and-white printer draws its water in a light grey, with no cyan anywhere;
// the same sheet in colour has cyan water.
void tst_SheetPrinting::blackAndWhitePagesHoldNoCyan()
{
    QFETCH(int, school);
    QFETCH(bool, printed);
    constexpr int Dpi = 60;
    constexpr int Plenty = 2000; // pixels of water on a page at 60 dpi

    TSheetSettings settings;
    if (school >= 0) {
        const TSchoolKind& kind = SchoolKinds[std::size_t(school)];
        settings.Kind = kind.Kind;
        settings.Step = kind.Steps[0];
        settings.LowerEnd = kind.DefaultLowerEnd;
        settings.UpperEnd = kind.DefaultUpperEnd;
        settings.NumberedMarks = kind.MarksNumberedByDefault;
    }
    const TSheet sheet = DrawnSheet(settings, 11);
    const auto page = [&](bool blackAndWhite) {
        const QString path = Pdf(blackAndWhite ? QStringLiteral("grey") : QStringLiteral("colour"));
        TPrinter printer(path);
        const std::vector<TSheetPage> pages { { sheet, false, blackAndWhite } };
        if (printed)
            PrintSheets(printer, JobTitle, pages);
        else
            SaveSheetsAsPdf(path, PdfPageLayout(printer), pages);
        return RenderPdfPage(path, 1, Dpi);
    };

    const QImage colour = page(false);
    QVERIFY(!colour.isNull());
    QVERIFY(PixelsThat(colour, IsCyan) > Plenty);
    const QImage grey = page(true);
    QVERIFY(!grey.isNull());
    QCOMPARE(PixelsThat(grey, IsCyan), 0);
    const int water = PixelsThat(grey, IsLightGrey);
    QVERIFY2(water > Plenty, qPrintable(QStringLiteral("%1 pixels of light grey").arg(water)));
}

QTEST_MAIN(tst_SheetPrinting)
#include "tst_sheetprinting.moc"
