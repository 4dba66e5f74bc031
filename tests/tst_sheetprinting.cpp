/*
 * Checks that worksheets printed as plain values through PrintSheets, or drawn with
 * TSheetRenderer, match what the worksheet window itself prints and shows. The tests drive a real
 * window with mouse clicks, write PDFs into a shared temporary directory, then read the pages back
 * as words with boxes and as rendered images. DifferentPixels and CompareWords do the comparing,
 * and DrawnSheet builds sheets that need no window. Two further concerns are that printing sheets
 * leaves an open window unchanged and that a stopped job yields no pages.
 */
#include "AmountDraw.h"
#include "CupsPdf.h"
#include "MeasuringCup.h"
#include "PdfPages.h"
#include "Printer.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SheetPrinting.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"
#include "SummaryLine.h"
#include "WindowSnapshot.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every rendering uses this one resolution; two renderings at different ones would differ in size
// and never compare equal.
constexpr int PageDpi = 100;
const QString JobTitle = QStringLiteral("Zalvino");

// Returns the same value on each call, so whatever a window takes from its clock does not vary
// between runs.
int FixedClock()
{
    return 43'200'000;
}

// On the indicator: a radio button takes clicks on its indicator and caption only.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    // Images of unequal size give -1, which fails both the "== 0" and the "> 0" checks of the
    // callers. Two null images have equal sizes and would give 0, so callers first verify that at
    // least one side is not null.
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
    // A failing check here returns from this helper only, not from the test that called it; the
    // caller has to ask QTest::currentTestFailed() before going on.
    QCOMPARE(actual.Size, expected.Size);
    // Comes before the loop because the loop counts by the actual words but also indexes the
    // expected ones: a page with missing or extra words stops here.
    QCOMPARE(PageText(actual), PageText(expected));
    for (int i = 0; i < actual.Words.size(); ++i) {
        const QRectF a = actual.Words[i].Box;
        const QRectF e = expected.Words[i].Box;
        QVERIFY2(qAbs(a.left() - e.left()) < 0.01 && qAbs(a.top() - e.top()) < 0.01
                && qAbs(a.right() - e.right()) < 0.01 && qAbs(a.bottom() - e.bottom()) < 0.01,
            qPrintable(actual.Words[i].Text + " stands elsewhere"));
    }
}

TSheet DrawnSheet(const TSheetSettings& settings, int seed)
{
    // The seed that draws the amounts is also stored in the sheet, so the two belong together.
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

private:
    QString Pdf(const QString& name) const { return FDir.filePath(name + ".pdf"); }
    QTemporaryDir FDir;
};

// Qt Test runs this before the tests and skips them all if it fails, so a missing tool is reported
// once instead of as a failure in each test.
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
    // The three numbers are button indexes within their radio groups, clicked in the test through
    // Button().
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

    // The rows share these file names, so each row works on the paths the previous row used.
    const QString byButton = Pdf(QStringLiteral("button"));
    TShownWorksheet window(FixedClock, byButton);
    QVERIFY(window.Exposed);
    Click(window.Ui.RadioGroupCapacity->Button(capacity));
    Click(window.Ui.RadioGroupSparselyDensely->Button(density));
    Click(window.Ui.RadioGroupUnit->Button(unit));
    // The panel is open when the window appears, so a single click on this button closes it.
    if (!panelOpen)
        QTest::mouseClick(window.Ui.ButtonRadioGroupStartClose, Qt::LeftButton);
    QTest::mouseClick(window.Ui.ButtonPrintOut, Qt::LeftButton);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));

    const QString asValue = Pdf(QStringLiteral("value"));
    // The printer is still alive when the file is read below, so the PDF must be complete by the
    // time PrintSheets returns.
    TPrinter printer(asValue);
    PrintSheets(printer, JobTitle, { { window.Form->CurrentSheet() } });

    const QList<TPdfPage> expected = ReadPdfPages(byButton);
    const QList<TPdfPage> actual = ReadPdfPages(asValue);
    QCOMPARE(expected.size(), 1);
    QCOMPARE(actual.size(), 1);
    // Guards against two pages that agree only because both lack the sheet's content.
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
    // Taken after the first print, so anything that the button itself changes is already part of
    // the state to be kept.
    const TWindowSnapshot before(window);

    using namespace CupKinds;
    // The first and third sheets differ only in their seed, 1 against 3, while the one between has
    // other settings; anything carried over from page to page would show against the sheets
    // printed alone.
    const std::vector<TSheet> sheets {
        DrawnSheet({ bc0200, scMedium, 20, 20, 200, ukJapanese }, 1),
        DrawnSheet({ bc0500, scFew, 50, 50, 500, ukSign }, 2),
        DrawnSheet({ bc0200, scMedium, 20, 20, 200, ukJapanese }, 3),
    };
    // Without differing amounts, the later check that pages one and three look different would
    // have no ground.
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
        // RenderPdfPage counts pages from 1, the list from 0.
        images << RenderPdfPage(three, i + 1, PageDpi);
        QVERIFY(!images.last().isNull());
        QCOMPARE(DifferentPixels(images.last(), RenderPdfPage(alone, 1, PageDpi)), 0);
    }
    QVERIFY(DifferentPixels(images[0], images[2]) > 0);

    QVERIFY(TWindowSnapshot(window) == before);
    // Removes the earlier output so that a second print that writes nothing cannot pass by being
    // compared with the old file.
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
    // With the panel closed and the buttons hidden, the grab holds the sheet alone.
    QTest::mouseClick(window.Ui.ButtonRadioGroupStartClose, Qt::LeftButton);
    window.Ui.PanelButtons->hide();
    const QImage shown
        = window.Form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    window.Ui.PanelButtons->show();

    TSheetRenderer renderer;
    QImage drawn(shown.size(), QImage::Format_RGB32);
    // Red marks whatever Draw leaves unpainted, which then counts as different from the window's
    // picture.
    drawn.fill(Qt::red);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&drawn);
        renderer.Draw(painter, { window.Form->CurrentSheet() }, drawn.size());
    }
    QCOMPARE(DifferentPixels(drawn, shown), 0);

    // The canvas keeps the full size while Draw is given half of it, leaving room to catch
    // painting beyond the limit.
    QImage half(shown.size(), QImage::Format_RGB32);
    half.fill(Qt::red);
    {
        QPainter painter(&half);
        renderer.Draw(painter, { window.Form->CurrentSheet() }, shown.size() / 2);
    }
    const QRect fit(QPoint(0, 0), shown.size() / 2);
    int liquid = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb pixel = half.pixel(x, y);
            // The "!=" works as an exclusive or: inside the half no pixel may still be red,
            // outside every pixel must be. For an 800 by 600 window, 399,299 must be painted and
            // 400,0 must stay red.
            QVERIFY2(fit.contains(x, y) != (pixel == qRgb(255, 0, 0)),
                qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            liquid += pixel == qRgb(0, 255, 255);
        }
    }
    // Rules out a half filled with plain background, which would pass the red check as well.
    QVERIFY(liquid > 1000);
}

// A job stopped after its first page is thrown away: no page of it comes out.
void tst_SheetPrinting::stoppedPrintPrintsNothing()
{
    const QString stopped = Pdf(QStringLiteral("stopped"));
    const TSheet sheet = DrawnSheet({}, 5);
    TPrinter printer(stopped);
    int pages = 0;
    // The callback receives the number of pages done and returns false to stop the job. A second
    // call would set pages to 2, so the value 1 below shows that the job ended at once.
    const bool sent = PrintSheets(
        printer, JobTitle, { { sheet }, { sheet, true }, { sheet } }, [&pages](int done) {
            pages = done;
            return false;
        });
    QVERIFY(!sent);
    QCOMPARE(pages, 1);
    // Either outcome is accepted, no file at all or one without pages; the existence test comes
    // first so that a missing file is never read.
    QVERIFY(!QFile::exists(stopped) || ReadPdfPages(stopped).isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(tst_SheetPrinting)
#include "tst_sheetprinting.moc"
