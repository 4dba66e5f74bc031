#include "CupsPdf.h"
#include "Errors.h"
#include "FormPrint.h"
#include "ModalDialogs.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "TestPrinter.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

// Fit-to-page printing: the size a client area is printed at, and what a print through cups-pdf
// puts on the page.

namespace {

constexpr QSize LayoutClientSize(1028, 740);
constexpr QRect TopLeftMark(20, 20, 60, 60);
constexpr QRect BottomRightMark(950, 670, 40, 40);
constexpr QRect HiddenChild(600, 380, 240, 200);
const QString JobTitle = QStringLiteral("ZalvinoTest");
const QString NoDefaultPrinterText = QStringLiteral("デフォルト プリンタが存在しません");

// A stand-in for the worksheet's client area: white, two black marks at known places, labels in
// a pixel and a point font, and a red child that is hidden and must not be printed.
class TStandIn : public QWidget
{
public:
    TStandIn()
    {
        resize(LayoutClientSize);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        setPalette(white);

        PixelLabel = new QLabel(QStringLiteral("いくら入っているでしょう。"), this);
        QFont pixelFont(QStringLiteral("IPAGothic"));
        pixelFont.setPixelSize(24);
        PixelLabel->setFont(pixelFont);
        PixelLabel->move(120, 30);
        PixelLabel->adjustSize();

        PointLabel = new QLabel(QStringLiteral("Zalvino"), this);
        QFont pointFont(QStringLiteral("IPAGothic"));
        pointFont.setPointSize(18);
        PointLabel->setFont(pointFont);
        PointLabel->move(120, 690);
        PointLabel->adjustSize();

        auto* hidden = new QWidget(this);
        QPalette red = hidden->palette();
        red.setColor(QPalette::Window, Qt::red);
        hidden->setPalette(red);
        hidden->setAutoFillBackground(true);
        hidden->setGeometry(HiddenChild);
        hidden->hide();
    }

    QLabel* PixelLabel;
    QLabel* PointLabel;
    int PaintCount = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++PaintCount;
        QPainter painter(this);
        painter.fillRect(TopLeftMark, Qt::black);
        painter.fillRect(BottomRightMark, Qt::black);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(120, 300, 900, 300);
    }
};

// The message of the EPrinterError that `action` throws, or an empty text when it throws none.
QString PrinterErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EPrinterError& error) {
        return error.Message();
    }
    return QString();
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 96;
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

void PrintThroughCups(QWidget* clientArea, TPrintedPage& page)
{
    QVERIFY(RemoveCupsPdfJobFiles(JobTitle));

    TestPrinter().SetOrientation(QPageLayout::Landscape);
    TestPrinter().SetTitle(JobTitle);
    QPrinter& device = TestPrinter().Device();
    const QSize printed = ::FitToPage(clientArea->size(), QSize(device.width(), device.height()));
    page.Mapping = TPageMapping(device, clientArea->size(), printed, 50);
    PrintClientAreaToFit(TestPrinter(), clientArea);

    const QString unread = ReadCupsPdfJob(JobTitle, page);
    QVERIFY2(unread.isEmpty(), qPrintable(unread));
}

// The mark's ink on the page covers `expected` to within `tolerance`; ink is searched for
// `reach` pixels around it.
void CompareMark(const TPrintedPage& page, const QRectF& expected, int reach, qreal tolerance)
{
    const QRect found = BoundsOf(
        page.Image, expected.toAlignedRect().adjusted(-reach, -reach, reach, reach), IsDark);
    const QString difference = BoundsDifference(found, expected, tolerance);
    QVERIFY2(difference.isEmpty(), qPrintable("mark: " + difference));
}
} // namespace

class TestFormPrint : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetTestPrinter(); }
    void cleanupTestCase();

    void FitToPage_data();
    void FitToPage();
    void PrintsOneLandscapePageThroughCups();
    void PrintsWhatAScrolledViewportShows();
};

void TestFormPrint::cleanupTestCase()
{
    ResetTestPrinter();
    RemoveCupsPdfJobFiles(JobTitle);
}

void TestFormPrint::FitToPage_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("printable");
    QTest::addColumn<QSize>("printed");

    // 13699 x 9583 is the printable area of A4 at 1200 dpi with 10 pt margins.
    QTest::newRow("layout on landscape: height fills")
        << QSize(1028, 740) << QSize(13699, 9583) << QSize(13313, 9583);
    QTest::newRow("layout on portrait: width fills")
        << QSize(1028, 740) << QSize(9583, 13699) << QSize(9583, 6898);
    QTest::newRow("window wider than layout on landscape: width fills")
        << QSize(1400, 740) << QSize(13699, 9583) << QSize(13699, 7241);
    QTest::newRow("window smaller than layout on landscape: height fills")
        << QSize(600, 500) << QSize(13699, 9583) << QSize(11500, 9583);
    QTest::newRow("window taller than layout on portrait: height fills")
        << QSize(500, 800) << QSize(9583, 13699) << QSize(8562, 13699);
    QTest::newRow("width 500.5 rounds up to 501")
        << QSize(1, 2) << QSize(1000, 1001) << QSize(501, 1001);
    QTest::newRow("height 500.5 rounds up to 501")
        << QSize(2, 1) << QSize(1001, 100000) << QSize(1001, 501);
    QTest::newRow("same shape as the printable area: fills both")
        << QSize(1028, 740) << QSize(10280, 7400) << QSize(10280, 7400);
    QTest::newRow("empty client area prints nothing")
        << QSize(0, 740) << QSize(13699, 9583) << QSize(0, 0);
}

void TestFormPrint::FitToPage()
{
    QFETCH(QSize, client);
    QFETCH(QSize, printable);
    QFETCH(QSize, printed);
    QCOMPARE(::FitToPage(client, printable), printed);
}

void TestFormPrint::PrintsOneLandscapePageThroughCups()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    TStandIn standIn;
    TPrintedPage page;
    PrintThroughCups(&standIn, page);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(page.Info.Pages, 1);
    QCOMPARE(page.Info.FirstPageRotation, 0);
    QCOMPARE(page.Info.Title, JobTitle);
    // A portrait sheet: the landscape job arrives turned.
    QVERIFY2(
        page.Image.width() < page.Image.height(), "expected the landscape job on a portrait sheet");

    // Vector output: the text arrives as a font and nothing on the page is a picture.
    const QString raster = RasterContent(page.Pdf);
    QVERIFY2(raster.isEmpty(), qPrintable(raster));

    for (const QRect& mark : { TopLeftMark, BottomRightMark }) {
        const QRectF expected = page.Mapping.PageRect(mark);
        CompareMark(page, expected, 6, 1.5);
    }

    // Text keeps its size and place on the sheet, whether its font was set in pixels or points:
    // the ink of each label lands where the ink on screen maps to.
    const QImage screen = standIn.grab().toImage();
    for (const QLabel* label : { standIn.PixelLabel, standIn.PointLabel }) {
        const QRect onScreen = BoundsOf(screen, label->geometry(), IsDark);
        QVERIFY(!onScreen.isEmpty());
        const QRectF expected = page.Mapping.PageRect(onScreen);
        CompareMark(page, expected, 8, 2);
    }

    int redPixels = 0;
    for (int y = 0; y < page.Image.height(); ++y)
        for (int x = 0; x < page.Image.width(); ++x)
            redPixels += IsRed(page.Image.pixel(x, y)) ? 1 : 0;
    QCOMPARE(redPixels, 0);
    QVERIFY2(
        BoundsOf(page.Image, page.Mapping.PageRect(HiddenChild).toAlignedRect(), IsDark).isEmpty(),
        "something was printed where the hidden child lies");
}

void TestFormPrint::PrintsWhatAScrolledViewportShows()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    // A window smaller than the layout, scrolled so that only the bottom-right mark shows.
    QScrollArea scrollArea;
    auto* standIn = new TStandIn;
    scrollArea.setWidget(standIn);
    scrollArea.resize(500, 400);
    scrollArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrollArea));
    scrollArea.horizontalScrollBar()->setValue(600);
    scrollArea.verticalScrollBar()->setValue(400);
    QWidget* viewport = scrollArea.viewport();
    const QPoint shift = standIn->mapTo(viewport, QPoint(0, 0));
    QVERIFY(viewport->rect().contains(BottomRightMark.translated(shift)));
    QVERIFY(!viewport->rect().intersects(TopLeftMark.translated(shift)));

    TPrintedPage page;
    PrintThroughCups(viewport, page);
    if (QTest::currentTestFailed())
        return;

    const QRectF expected = page.Mapping.PageRect(BottomRightMark.translated(shift));
    CompareMark(page, expected, 6, 1.5);
    // Nothing beyond the viewport: the only ink on the page is that mark and the labels' and
    // line's parts that show.
    const QRectF printedArea = page.Mapping.PageRect(viewport->rect());
    const QRect outside = BoundsOf(page.Image, page.Image.rect(), IsDark);
    QVERIFY2(printedArea.adjusted(-1, -1, 1, 1).contains(QRectF(outside)),
        "something was printed outside the viewport's part of the page");
}
// Run with CUPS_SERVER pointing at a socket that does not exist, so that there is no printer.
class TestFormPrintWithoutPrinter : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetTestPrinter(); }

    void FailsWithoutStarting();
};

void TestFormPrintWithoutPrinter::FailsWithoutStarting()
{
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());

    TStandIn standIn;
    TModalDialogs dialogs;
    QCOMPARE(PrinterErrorOf([&standIn] { PrintClientAreaToFit(TestPrinter(), &standIn); }),
        NoDefaultPrinterText);
    QVERIFY2(dialogs.Classes.isEmpty(), "a dialog was shown");
    QCOMPARE(standIn.PaintCount, 0); // nothing was drawn for a job
    QVERIFY(TestPrinter().PrinterName().isEmpty());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.startsWith('/') && !QFileInfo::exists(server)) {
        TestFormPrintWithoutPrinter test;
        return QTest::qExec(&test, argc, argv);
    }
    TestFormPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formprint.moc"
