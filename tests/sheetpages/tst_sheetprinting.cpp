#include "AmountDraw.h"
#include "ControlInput.h"
#include "CupsPdf.h"
#include "Errors.h"
#include "FormPrint.h"
#include "GaugeFrame.h"
#include "KindTable.h"
#include "MeasuringCup.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "Printer.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "ScaleRules.h"
#include "SheetNumber.h"
#include "SheetPrinting.h"
#include "SheetRenderer.h"
#include "SheetView.h"
#include "ShownWorksheet.h"
#include "SmallDisk.h"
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
#include <csignal>

namespace {

constexpr int PageDpi = 100;
const QString JobTitle = QStringLiteral("Zalvino");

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

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a save of `pages` answers: empty when it wrote the file, the error's message when not.
QString SaveMessage(const QString& path, const std::vector<TSheetPage>& pages)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    try {
        if (!SaveSheetsAsPdf(path, layout, pages))
            return QStringLiteral("stopped");
    } catch (const EToolkitError& error) {
        return error.Message();
    }
    return QString();
}

// A save that failed says why in the program's words first, the file's name next, and the
// system's own words, in whatever language they come, only after those.
void CheckSaysWhy(const QString& message, const QString& path, const QString& why)
{
    const QString failed = QStringLiteral("PDFファイルを保存できませんでした。");
    QVERIFY2(message.startsWith(failed + why), qPrintable(message));
    const QStringList lines = message.mid(failed.size()).split(u'\n');
    QVERIFY2(lines.contains(path), qPrintable(message));
    for (const QString& line : lines.mid(0, lines.indexOf(path))) {
        for (const QChar c : line)
            QVERIFY2(!c.isLetter() || c.unicode() > 0x7F, qPrintable(message));
    }
    if (lines.size() > lines.indexOf(path) + 1)
        QVERIFY2(lines.last().startsWith(QStringLiteral("詳細: ")), qPrintable(message));
}

// The answer boxes of a rendered page of equations, found as the ink that runs down at least
// `tall` pixels: each box's left edge and its top and bottom, left to right, top to bottom.
struct TFoundBox
{
    int Left;
    int Top;
    int Bottom;
};

QList<TFoundBox> BoxesOn(const QImage& page, int tall)
{
    QList<TFoundBox> edges;
    for (int x = 0; x < page.width(); ++x) {
        for (const TPixelRun& run :
            RunsAlong(page, QPointF(x, 0), QPointF(x, page.height() - 1), IsInk)) {
            if (run.Length < tall || run.Length > 2 * tall)
                continue;
            // The pen is a few pixels wide: a run beside one found is the same edge.
            const bool known = std::any_of(edges.begin(), edges.end(), [&](const TFoundBox& e) {
                return std::abs(e.Top - run.Start) <= 3 && x - e.Left <= 8 && x >= e.Left;
            });
            if (!known)
                edges.append({ x, run.Start, run.Start + run.Length - 1 });
        }
    }
    // Of each box its left edge, the right one the next edge in its row.
    std::sort(edges.begin(), edges.end(), [](const TFoundBox& a, const TFoundBox& b) {
        return std::abs(a.Top - b.Top) > 3 ? a.Top < b.Top : a.Left < b.Left;
    });
    QList<TFoundBox> boxes;
    for (int i = 0; i + 1 < edges.size(); i += 2)
        boxes.append(edges[i]);
    return boxes;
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
    void stoppedPrintPrintsNothing();
    void progressCountsEveryPageDone_data();
    void progressCountsEveryPageDone();
    void failedOrStoppedSaveKeepsTheFileThatWasThere();
    void saveEndedBySignalKeepsTheFileThatWasThere_data();
    void saveEndedBySignalKeepsTheFileThatWasThere();
    void fullDiskKeepsTheFileThatWasThere_data();
    void fullDiskKeepsTheFileThatWasThere();
    void readOnlyDiskKeepsTheFileThatWasThere();
    void knownReasonLeavesOutTheSystemsWords_data();
    void knownReasonLeavesOutTheSystemsWords();
    void marksEvenlySpacedOnPaper_data();
    void marksEvenlySpacedOnPaper();
    void blackAndWhitePagesHoldNoCyan_data();
    void blackAndWhitePagesHoldNoCyan();
    void calculationRowsHaveRoomAndLineUp_data();
    void calculationRowsHaveRoomAndLineUp();
    void pdfPaperKeepsItsMarginsFree_data();
    void pdfPaperKeepsItsMarginsFree();

private:
    QString Pdf(const QString& name) const { return FDir.filePath(name + ".pdf"); }
    QTemporaryDir FDir;
};

void tst_SheetPrinting::initTestCase()
{
    QVERIFY(FDir.isValid());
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
    TShownWorksheet window(NoonClock, byButton);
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
    TShownWorksheet window(NoonClock, windowPdf);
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

// A save stopped part of the way, or one that cannot be written, leaves the file that was
// there as it was.
void tst_SheetPrinting::failedOrStoppedSaveKeepsTheFileThatWasThere()
{
    const QString path = FDir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the file that was there");
    }
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const TSheet sheet { {}, { 20, 40, 60, 80, 100, 120 }, 1 };
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());

    int pagesBeforeStop = 0;
    const bool written = SaveSheetsAsPdf(
        path, layout, { { sheet }, { sheet, true }, { sheet } }, [&pagesBeforeStop](int done) {
            pagesBeforeStop = done;
            return done < 2;
        });
    QVERIFY(!written);
    QCOMPARE(pagesBeforeStop, 2);
    QCOMPARE(contents(), QByteArray("the file that was there"));
    QCOMPARE(QDir(FDir.path()).entryList({ "kept.pdf*" }, QDir::Files), QStringList { "kept.pdf" });

    // A folder that cannot be written: here a file stands where the folder should be.
    try {
        SaveSheetsAsPdf(path + QStringLiteral("/sheet.pdf"), layout, { { sheet } });
        QFAIL("the save did not fail");
    } catch (const EToolkitError& error) {
        QVERIFY2(error.Message().startsWith(QStringLiteral(
                     "PDFファイルを保存できませんでした。保存先のフォルダが見つかりません。")),
            qPrintable(error.Message()));
    }
    QCOMPARE(contents(), QByteArray("the file that was there"));
}

namespace {

volatile std::sig_atomic_t SignalReceived = 0;

extern "C" void ReceiveSignal(int signal)
{
    SignalReceived = signal;
}

} // namespace

void tst_SheetPrinting::saveEndedBySignalKeepsTheFileThatWasThere_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("page"); // made when the signal comes
    QTest::addColumn<bool>("ignored"); // by the program, as nohup ignores SIGHUP

    QTest::newRow("SIGTERM on the first of three pages") << int(SIGTERM) << 1 << false;
    QTest::newRow("SIGTERM on the last page") << int(SIGTERM) << 3 << false;
    QTest::newRow("SIGINT on the second page") << int(SIGINT) << 2 << false;
#ifdef SIGHUP
    QTest::newRow("SIGHUP on the last page") << int(SIGHUP) << 3 << false;
    QTest::newRow("SIGHUP ignored") << int(SIGHUP) << 2 << true;
#endif
}

// The program asked to end while it saves (a logout, a Ctrl+C in the terminal) gives the new
// file up, leaves the file that was there as it was and no other, and then ends as asked; a
// signal it ignores lets the save finish.
void tst_SheetPrinting::saveEndedBySignalKeepsTheFileThatWasThere()
{
    QFETCH(int, signal);
    QFETCH(int, page);
    QFETCH(bool, ignored);

    const QString path = FDir.filePath(QStringLiteral("ended.pdf"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        earlier.write("the file that was there");
    }
    const TSheet sheet { {}, { 20, 40, 60, 80, 100, 120 }, 1 };
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    // This test's handler stands for the end of the program.
    SignalReceived = 0;
    const auto previous = std::signal(signal, ignored ? SIG_IGN : ReceiveSignal);
    int receivedDuringSave = -1;
    const bool written
        = SaveSheetsAsPdf(path, layout, { { sheet }, { sheet, true }, { sheet } }, [&](int done) {
              if (done == page) {
                  std::raise(signal);
                  receivedDuringSave = SignalReceived;
              }
              return true;
          });
    const int received = SignalReceived;
    std::signal(signal, previous);

    QCOMPARE(
        QDir(FDir.path()).entryList({ "ended.pdf*" }, QDir::Files), QStringList { "ended.pdf" });
    if (ignored) {
        QVERIFY(written);
        QCOMPARE(ReadPdfPages(path).size(), 3);
        return;
    }
    QCOMPARE(receivedDuringSave, 0);
    QCOMPARE(received, signal);
    QVERIFY(!written);
    QCOMPARE(Contents(path), QByteArray("the file that was there"));
}

void tst_SheetPrinting::fullDiskKeepsTheFileThatWasThere_data()
{
    QTest::addColumn<qint64>("free"); // bytes left on the disk beside the file that is there
    // The class set takes some 57 KiB: the disk fills at every point of its writing, on the
    // pages of memory the disk is made of, up to room enough.
    for (int kilobytes = 0; kilobytes <= 72; kilobytes += 4)
        QTest::addRow("%d KiB free", kilobytes) << qint64(kilobytes) * 1024;
    QTest::newRow("128 KiB free") << qint64(128) * 1024;
}

// A class set saved over a sheet saved before, on a disk with little room left: the new file is
// there whole, or the save says that the disk is full and the file that was there stays as it
// was, with no other file left behind.
void tst_SheetPrinting::fullDiskKeepsTheFileThatWasThere()
{
    QFETCH(qint64, free);

    using namespace CupKinds;
    std::vector<TSheetPage> classSet;
    for (int seed = 1; seed <= 4; ++seed)
        classSet.push_back({ DrawnSheet({ bc0500, scLot, 5, 5, 500, ukSign }, seed) });
    const QString reference = Pdf(QStringLiteral("classset-reference"));
    QCOMPARE(SaveMessage(reference, classSet), QString());
    const qint64 size = QFileInfo(reference).size();

    TSmallDisk disk(size + free + 256 * 1024);
    if (!disk.Mounted())
        QSKIP(qPrintable(disk.WhyNot()));
    const QString path = disk.FilePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(
        SaveMessage(path, { { DrawnSheet({ bc0200, scMedium, 20, 20, 200, ukJapanese }, 9) } }),
        QString());
    const QByteArray before = Contents(path);
    QVERIFY(!before.isEmpty());
    QVERIFY(disk.LeaveFree(free));

    const QString message = SaveMessage(path, classSet);
    QCOMPARE(disk.Files(), (QStringList { "filler", "sheet.pdf" }));
    if (message.isEmpty()) {
        QVERIFY2(free >= size, qPrintable(QStringLiteral("%1 bytes in %2").arg(size).arg(free)));
        QCOMPARE(ReadPdfPages(path).size(), int(classSet.size()));
        QCOMPARE(QFileInfo(path).size(), size);
    } else {
        QVERIFY2(free < size + 4096, qPrintable(message));
        CheckSaysWhy(message, path, QStringLiteral("ディスクがいっぱいです。"));
        QCOMPARE(Contents(path), before);
    }
}

void tst_SheetPrinting::readOnlyDiskKeepsTheFileThatWasThere()
{
    TSmallDisk disk(1024 * 1024);
    if (!disk.Mounted())
        QSKIP(qPrintable(disk.WhyNot()));
    const QString path = disk.FilePath(QStringLiteral("sheet.pdf"));
    const TSheet sheet = DrawnSheet({}, 3);
    QCOMPARE(SaveMessage(path, { { sheet } }), QString());
    const QByteArray before = Contents(path);
    QVERIFY(disk.MakeReadOnly());

    const QString message = SaveMessage(path, { { sheet, true } });
    CheckSaysWhy(message, path, QStringLiteral("このフォルダには書き込めません。"));
    QCOMPARE(Contents(path), before);
    QCOMPARE(disk.Files(), QStringList { "sheet.pdf" });
}

void tst_SheetPrinting::knownReasonLeavesOutTheSystemsWords_data()
{
    QTest::addColumn<QString>("name"); // within the test's folder
    QTest::addColumn<QString>("why");
    QTest::newRow("folder missing") << QStringLiteral("missing/sheet.pdf")
                                    << QStringLiteral("保存先のフォルダが見つかりません。");
    QTest::newRow("name too long") << QString(300, u'a') + QStringLiteral(".pdf")
                                   << QStringLiteral("ファイル名が長すぎます。");
}

// A reason the program knows is told in its words alone: no line of the system's English
// ("詳細: File name too long") follows the file's name.
void tst_SheetPrinting::knownReasonLeavesOutTheSystemsWords()
{
    QFETCH(QString, name);
    QFETCH(QString, why);

    const QString path = FDir.filePath(name);
    const QString message = SaveMessage(path, { { DrawnSheet({}, 3) } });
    CheckSaysWhy(message, path, why);
    QVERIFY2(message.endsWith(u'\n' + path), qPrintable(message));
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

    // The window's sheet stands its cups where the page paints them.
    TSheetView shown;
    shown.Display(sheet);
    QWidget* view = &shown;
    QCOMPARE(TSheetRenderer().LayOut({ sheet }).Size, view->size());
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

void tst_SheetPrinting::calculationRowsHaveRoomAndLineUp_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("blanks"); // in each problem
    // L・mL, ＋ and －, carrying mixed: its ＝ did not line up, all in one column.
    QTest::newRow("3C00-H2DA-7VD0-0R3, L・mL") << QStringLiteral("3C00-H2DA-7VD0-0R3") << 2;
    QTest::newRow("3C00-027E-2870-0BQ, L・dL") << QStringLiteral("3C00-027E-2870-0BQ") << 2;
    QTest::newRow("3C00-AGBR-RAE0-0WG, dL・mL") << QStringLiteral("3C00-AGBR-RAE0-0WG") << 2;
    TSheet decimals;
    decimals.Settings = KindRowOf(TProblemKind::Calculation).Defaults();
    decimals.Settings.Choices.Decimals = true;
    decimals.Settings.Choices.Forms = TOperandForm::SomeOnePart;
    decimals.Seed = 4321;
    QTest::newRow("L（小数）, some operands in one part") << SheetNumber(decimals) << 1;
    TSheet alone = decimals;
    alone.Settings.Choices.Decimals = false;
    alone.Settings.Choices.Units = TUnitPair::LitresMillilitres;
    alone.Settings.Choices.Forms = TOperandForm::SmallerUnitOnly;
    QTest::newRow("L・mL, mL alone") << SheetNumber(alone) << 2;
}

// On an A4 page rendered at 300 dpi, かさの計算 stands in two columns of six rows, with at least
// 12 mm free under each row to work in; in each column the ＝ signs stand one under the other,
// and so do the boxes.
void tst_SheetPrinting::calculationRowsHaveRoomAndLineUp()
{
    QFETCH(QString, number);
    QFETCH(int, blanks);
    constexpr int kDpi = 300;
    constexpr double kPixelsPerMm = kDpi / 25.4;
    const std::optional<TSheet> sheet = SheetFromNumber(number);
    QVERIFY2(sheet, qPrintable(number));
    const QString pdf = Pdf(QStringLiteral("calculation"));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    QVERIFY(SaveSheetsAsPdf(pdf, layout, { { *sheet } }));
    const QImage page = RenderPdfPage(pdf, 1, kDpi);
    QVERIFY(!page.isNull());

    // Boxes are 44 sheet pixels, about 12 mm tall.
    const QList<TFoundBox> boxes = BoxesOn(page, int(10 * kPixelsPerMm));
    QCOMPARE(int(boxes.size()), 12 * blanks);
    QList<QList<TFoundBox>> columns(2);
    for (const TFoundBox& box : boxes)
        columns[box.Left < page.width() / 2 ? 0 : 1].append(box);
    for (int c = 0; c < 2; ++c) {
        const QList<TFoundBox>& column = columns[c];
        QVERIFY2(column.size() == 6 * blanks,
            qPrintable(QStringLiteral("%1 boxes in column %2").arg(column.size()).arg(c + 1)));
        for (int row = 0; row < 6; ++row) {
            for (int b = 0; b < blanks; ++b) {
                const TFoundBox& box = column[row * blanks + b];
                const TFoundBox& first = column[b];
                QVERIFY2(std::abs(box.Left - first.Left) <= 2,
                    qPrintable(
                        QStringLiteral("column %1 row %2 box %3 at %4 mm, the first at %5 mm")
                            .arg(c + 1)
                            .arg(row + 1)
                            .arg(b + 1)
                            .arg(box.Left / kPixelsPerMm)
                            .arg(first.Left / kPixelsPerMm)));
            }
            const TFoundBox& box = column[row * blanks];
            // The ＝ before the first box: the right end of the ink just left of it.
            const QRect beforeBox(box.Left - int(8 * kPixelsPerMm), box.Top + 4,
                int(8 * kPixelsPerMm) - 4, box.Bottom - box.Top - 8);
            const int equalsRight = BoundsOf(page, beforeBox, IsInk).right();
            const TFoundBox& top = column[0];
            const int topEqualsRight = BoundsOf(page,
                QRect(top.Left - int(8 * kPixelsPerMm), top.Top + 4, int(8 * kPixelsPerMm) - 4,
                    top.Bottom - top.Top - 8),
                IsInk)
                                           .right();
            QVERIFY2(equalsRight > 0 && std::abs(equalsRight - topEqualsRight) <= 2,
                qPrintable(QStringLiteral("column %1 row %2: ＝ ends at %3 mm, the first at %4 mm")
                               .arg(c + 1)
                               .arg(row + 1)
                               .arg(equalsRight / kPixelsPerMm)
                               .arg(topEqualsRight / kPixelsPerMm)));
            if (row + 1 < 6) {
                const TFoundBox& below = column[(row + 1) * blanks];
                const double free = (below.Top - box.Bottom) / kPixelsPerMm;
                QVERIFY2(free >= 12,
                    qPrintable(QStringLiteral("column %1: %2 mm under row %3")
                                   .arg(c + 1)
                                   .arg(free)
                                   .arg(row + 1)));
            }
        }
    }
}

// The paper of a PDF file keeps at least 6 mm free on every side, as any printer that prints it
// later at its actual size needs: where the printer (a PDF printer) gives the whole page, and
// beside wider margins of a printer, which stay. (Where there is no printer at all, tests of the
// command line measure the ink of the page saved.)
void tst_SheetPrinting::pdfPaperKeepsItsMarginsFree_data()
{
    QTest::addColumn<QMarginsF>("printersMargins"); // millimetres, on the page in landscape
    QTest::addColumn<QMarginsF>("expected");
    QTest::newRow("a printer that gives the whole page") << QMarginsF() << QMarginsF(6, 6, 6, 6);
    QTest::newRow("a printer's wider margins above and below")
        << QMarginsF(4, 15, 4, 15) << QMarginsF(6, 15, 6, 15);
}

void tst_SheetPrinting::pdfPaperKeepsItsMarginsFree()
{
    QFETCH(QMarginsF, printersMargins);
    QFETCH(QMarginsF, expected);

    TPrinter printer(Pdf(QStringLiteral("margins")));
    printer.Device().setPageOrientation(QPageLayout::Landscape);
    QVERIFY(printer.Device().setPageMargins(printersMargins, QPageLayout::Millimeter));
    const QPageLayout layout = PdfPageLayout(printer);
    QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.05; };
    QVERIFY2(near(margins.left(), expected.left()) && near(margins.top(), expected.top())
            && near(margins.right(), expected.right()) && near(margins.bottom(), expected.bottom()),
        qPrintable(QStringLiteral("margins %1, %2, %3, %4 mm")
                       .arg(margins.left())
                       .arg(margins.top())
                       .arg(margins.right())
                       .arg(margins.bottom())));
}

QTEST_MAIN(tst_SheetPrinting)
#include "tst_sheetprinting.moc"
