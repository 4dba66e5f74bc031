#include "ControlInput.h"
#include "CupsPdf.h"
#include "ErrorBox.h"
#include "FormPrint.h"
#include "GaugeFrame.h"
#include "MeasuringCup.h"
#include "ModalDialogs.h"
#include "PrintResult.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "PrinterSetupDialog.h"
#include "QtTranslations.h"
#include "RadioGroup.h"
#include "ScaleRules.h"
#include "SchoolCell.h"
#include "SchoolContainer.h"
#include "SchoolSheetLayout.h"
#include "ShownWorksheet.h"
#include "UnitZalvino.h"
#include "WrittenProblems.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QtMath>
#include <functional>
#include <memory>

namespace {

const QString NoDefaultPrinterText = QStringLiteral("デフォルト プリンタが存在しません");
// The window's caption names the job, and cups-pdf names the file after the job.
const QString JobTitle = QStringLiteral("Zalvino");
constexpr int PageDpi = 100;

// Where the button row and the settings panel lie on the sheet, and the footer line with the
// program name and the summary line.
constexpr QRect ButtonRowArea(72, 40, 307, 28);
constexpr QRect SettingsPanelArea(302, 38, 227, 443);
constexpr int FooterY = 720;
constexpr QRect FooterArea(0, FooterY - 4, 1028, 24);
// The cup farthest from the buttons: a pressed button repaints at once what lies under it, so
// only a print paints this one while a button is being pressed.
constexpr int FarCup = 5;

// The worksheet window shown offscreen, with errors collected instead of shown in a modal box,
// printing on the system's default printer.
class Sheet : public TShownWorksheet
{
public:
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Counts the paints a widget receives, for the screen or for a print.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// The shape a sheet of `settings` is laid out at on the printable area of `device`.
TSheetShape PrintedShape(const QPrinter& device, const TSheetSettings& settings)
{
    QPageLayout layout = device.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    return TSheetShape::OnPage(
        settings, layout.paintRect(QPageLayout::Point), layout.fullRect(QPageLayout::Point));
}

// Presses "印刷(&P)" and reads back the page that cups-pdf made of the job, with the mapping of
// the sheet onto it taken from the printer the window printed on.
void PrintByButton(Sheet& sheet, TPrintedPage& page, int dpi = PageDpi)
{
    QVERIFY(RemoveCupsPdfJobFiles(JobTitle));
    sheet.Click(sheet.Ui.ButtonPrintOut);
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));

    QPrinter& device = sheet.Printer->Device();
    QCOMPARE(device.pageLayout().orientation(), QPageLayout::Landscape);
    // Every sheet is printed at the shape its page gives it: a school sheet's own, any other the
    // screen's.
    const QSize client = PrintedShape(device, sheet.Form->CurrentSheet().Settings).Size;
    const QSize printed = FitToPage(client, QSize(device.width(), device.height()));
    page.Mapping = TPageMapping(device, client, printed, dpi);

    const QString unread = ReadCupsPdfJob(JobTitle, page);
    QVERIFY2(unread.isEmpty(), qPrintable(unread));
}

// clAqua; the blend with white or black at the liquid's edges does not count.
bool IsLiquid(QRgb pixel)
{
    return qRed(pixel) < 100 && qGreen(pixel) > 180 && qBlue(pixel) > 180;
}

// The page as a monochrome printer sees it: each colour turned into grey as PostScript's
// DeviceGray takes it, 0.3 red + 0.59 green + 0.11 blue (cyan is 70 % of white).
QImage AsPrintedInGrey(const QImage& page)
{
    QImage grey(page.size(), QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            const int value = (30 * qRed(pixel) + 59 * qGreen(pixel) + 11 * qBlue(pixel)) / 100;
            grey.setPixel(x, y, qRgb(value, value, value));
        }
    }
    return grey;
}

// Compares the page with the sheet as the screen draws it, inside `region` of the sheet and
// both ways: ink on the page where the sheet is blank, and ink of the sheet that the page lacks.
// Marks within two pixels count as the same, for the rounding of the stretch and the different
// smoothing of edges on screen and in the rendered PDF.
QString InkDifferences(const TPrintedPage& page, const QImage& sheet, const QRect& region)
{
    constexpr int Reach = 2;
    int extra = 0;
    int missing = 0;
    QPoint firstExtra;
    QPoint firstMissing;

    const QRect pageArea = page.PageArea(region);
    for (int y = pageArea.top(); y <= pageArea.bottom(); ++y) {
        for (int x = pageArea.left(); x <= pageArea.right(); ++x) {
            if (!IsInk(page.Image.pixel(x, y)))
                continue;
            const QPointF onSheet = page.Mapping.ClientPoint(QPointF(x + 0.5, y + 0.5));
            if (!region.contains(QPoint(qFloor(onSheet.x()), qFloor(onSheet.y()))))
                continue;
            if (!AnyWithin(sheet, onSheet, Reach, IsMarked) && extra++ == 0)
                firstExtra = onSheet.toPoint();
        }
    }
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!IsInk(sheet.pixel(x, y)))
                continue;
            const QPointF onPage = page.Mapping.PagePoint(QPointF(x + 0.5, y + 0.5));
            if (!AnyWithin(page.Image, onPage, Reach, IsMarked) && missing++ == 0)
                firstMissing = QPoint(x, y);
        }
    }
    if (extra == 0 && missing == 0)
        return QString();
    return QStringLiteral("%1 page pixels of ink where the sheet is blank (first at sheet %2,%3), "
                          "%4 sheet pixels of ink missing from the page (first at %5,%6)")
        .arg(extra)
        .arg(firstExtra.x())
        .arg(firstExtra.y())
        .arg(missing)
        .arg(firstMissing.x())
        .arg(firstMissing.y());
}

// Each cup complete at its place on the page: the eight points of its outline inked, and its
// liquid covering the same part of it as on screen, also where the settings panel covers it
// there.
void CheckCups(const TPrintedPage& page, const Sheet& sheet)
{
    for (TMeasuringCup* cup : sheet.Ui.MeasuringCup) {
        const QPoint origin = cup->mapTo(sheet.Form->ClientArea(), QPoint(0, 0));
        const int w = cup->width();
        const int h = cup->height();
        const int m = cup->Margin();
        const int ro = cup->ROutside();
        const int ri = cup->RInside();
        const QPoint outline[] = { { m, m }, { m + ro, m + ro }, { m + ro, h - m - ri },
            { m + ro + ri, h - m }, { w - m - ro - ri, h - m }, { w - m - ro, h - m - ri },
            { w - m - ro, m + ro }, { w - m, m } };
        for (const QPoint& point : outline) {
            const QPoint onSheet = origin + point;
            QVERIFY2(AnyWithin(page.Image,
                         page.Mapping.PagePoint(QPointF(onSheet) + QPointF(0.5, 0.5)), 2, IsInk),
                qPrintable(QStringLiteral("%1: no outline at sheet %2,%3")
                               .arg(cup->objectName())
                               .arg(onSheet.x())
                               .arg(onSheet.y())));
        }

        const QImage onScreen = cup->grab().toImage();
        const QRect liquid = BoundsOf(onScreen, onScreen.rect(), IsLiquid).translated(origin);
        QVERIFY2(!liquid.isEmpty(), qPrintable(cup->objectName() + ": no liquid on screen"));
        const QString difference
            = BoundsDifference(BoundsOf(page.Image, page.PageArea(liquid, 6), IsLiquid),
                page.Mapping.PageRect(liquid), 2);
        QVERIFY2(difference.isEmpty(),
            qPrintable(cup->objectName() + ": liquid on the page at " + difference));
    }
}

} // namespace

class tst_PrintSheet : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();

    void printsTheSheetOnOneLandscapePage_data();
    void printsTheSheetOnOneLandscapePage();
    void portraitChosenInSetupStillPrintsLandscape();
    void printedScaleIsEven();
    void printedSchoolLevelsStandOnTheirMarks();
    void printedStoriesGiveTheSumTenCentimetres();
    void blackAndWhitePrintShowsEveryMarkThroughTheWater_data();
    void blackAndWhitePrintShowsEveryMarkThroughTheWater();
    void previewPrintsOnThePaperChosenAndKeepsIt();
    void classSetSentSaysToWhichPrinter();
    void printDialogSpeaksJapanese();
    void printSaysWhetherThePrinterTookTheJob_data();
    void printSaysWhetherThePrinterTookTheJob();
};

void tst_PrintSheet::cleanupTestCase()
{
    RemoveCupsPdfJobFiles(JobTitle);
}

void tst_PrintSheet::printsTheSheetOnOneLandscapePage_data()
{
    QTest::addColumn<bool>("panelOpen");
    QTest::newRow("settings panel open") << true;
    QTest::newRow("settings panel closed") << false;
}

void tst_PrintSheet::printsTheSheetOnOneLandscapePage()
{
    QFETCH(bool, panelOpen);
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    TFormZalvino& form = *sheet.Form;
    const TWorksheetControls& ui = sheet.Ui;
    // Another capacity than at start-up, so that the footer shows a summary line of this run.
    ClickIndicator(ui.RadioGroupCapacity->Button(3));
    QVERIFY(ui.LabelHyoudai1->text().startsWith(QStringLiteral("容量:1000cc")));
    if (!panelOpen)
        sheet.Click(ui.ButtonRadioGroupStartClose);
    QCOMPARE(ui.GroupBoxStart->isVisible(), panelOpen);

    TPrintedPage page;
    PrintByButton(sheet, page);
    if (QTest::currentTestFailed())
        return;

    // The window is as it was before the print.
    QVERIFY(ui.PanelButtons->isVisible());
    QCOMPARE(ui.GroupBoxStart->isVisible(), panelOpen);
    QCOMPARE(ui.ButtonRadioGroupStartClose->isVisible(), panelOpen);
    QCOMPARE(ui.ButtonStart->isVisible(), !panelOpen);

    QCOMPARE(page.Info.Pages, 1);
    QCOMPARE(page.Info.FirstPageRotation, 0);
    QCOMPARE(page.Info.Title, JobTitle);
    QVERIFY2(
        page.Image.width() < page.Image.height(), "expected the landscape job on a portrait sheet");

    // Vector output: the text arrives as a font and nothing on the page is a picture.
    const QString raster = RasterContent(page.Pdf);
    QVERIFY2(raster.isEmpty(), qPrintable(raster));

    CheckCups(page, sheet);
    if (QTest::currentTestFailed())
        return;

    // The footer: the program name and the summary line, each as wide and placed as on screen.
    for (QLabel* label : { ui.LabelProjectName, ui.LabelHyoudai1 }) {
        QCOMPARE(label->y(), FooterY);
        const QImage onScreen = label->grab().toImage();
        const QRect ink = BoundsOf(onScreen, onScreen.rect(), IsInk)
                              .translated(label->mapTo(form.ClientArea(), QPoint(0, 0)));
        QVERIFY(!ink.isEmpty());
        const QString difference = BoundsDifference(
            BoundsOf(page.Image, page.PageArea(ink, 6), IsInk), page.Mapping.PageRect(ink), 2);
        QVERIFY2(difference.isEmpty(),
            qPrintable(label->objectName() + ": ink on the page at " + difference));
    }

    // The page is the sheet as the screen shows it without the window's controls, ink for ink
    // over the whole sheet: where the button row and the settings panel lie on screen it shows
    // the sheet under them, and the footer holds nothing but its two texts.
    ui.PanelButtons->hide();
    ui.GroupBoxStart->hide();
    const QImage bareSheet
        = form.ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ui.GroupBoxStart->setVisible(panelOpen);
    ui.PanelButtons->show();
    // Under the panel lie parts of three cups, so the page must show more there than paper.
    QVERIFY(!BoundsOf(bareSheet, SettingsPanelArea, IsLiquid).isEmpty());
    QVERIFY(!BoundsOf(bareSheet, SettingsPanelArea, IsInk).isEmpty());
    const struct
    {
        const char* Name;
        QRect Area;
    } areas[] = { { "button row", ButtonRowArea }, { "settings panel", SettingsPanelArea },
        { "footer", FooterArea }, { "whole sheet", bareSheet.rect() } };
    for (const auto& area : areas) {
        const QString difference = InkDifferences(page, bareSheet, area.Area);
        QVERIFY2(difference.isEmpty(), qPrintable(QString(area.Name) + ": " + difference));
    }
}

void tst_PrintSheet::portraitChosenInSetupStillPrintsLandscape()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    const TWorksheetControls& ui = sheet.Ui;
    {
        TModalDialogs dialogs({ [&sheet](QDialog& dialog) {
            auto* setup = qobject_cast<TPrinterSetupDialog*>(&dialog);
            QVERIFY2(setup, "another dialog than the printer-setup dialog opened");
            ClickIndicator(setup->RadioButtonPortrait());
            sheet.Click(setup->ButtonOK());
        } });
        sheet.Click(ui.ButtonPrinterSetup);
        QVERIFY(dialogs.WaitUntilClosed());
        QVERIFY2(!dialogs.Classes.isEmpty(), "the printer-setup dialog did not open");
    }
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    QCOMPARE(sheet.Printer->Orientation(), QPageLayout::Portrait);

    TPrintedPage page;
    PrintByButton(sheet, page);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page.Info.Pages, 1);
    // Turned on the portrait sheet exactly as a landscape job: the cups are where the landscape
    // mapping puts them.
    CheckCups(page, sheet);
}

// 100 cc, dense: a line at every cc, 2.5 sheet pixels apart, which the screen can only show 2
// and 3 pixels apart. Printed and rendered at 300 dpi, they stand evenly spaced on paper.
void tst_PrintSheet::printedScaleIsEven()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    ClickIndicator(sheet.Ui.RadioGroupCapacity->Button(0));
    ClickIndicator(sheet.Ui.RadioGroupSparselyDensely->Button(2));
    QVERIFY(sheet.Ui.LabelHyoudai1->text().startsWith(QStringLiteral("容量:100cc")));

    TPrintedPage page;
    PrintByButton(sheet, page, 300);
    if (QTest::currentTestFailed())
        return;
    for (TMeasuringCup* cup : sheet.Ui.MeasuringCup) {
        const QPointF middle
            = cup->mapTo(sheet.Form->ClientArea(), QPoint(cup->width() / 2, 0)) + QPointF(0.5, 0);
        const QList<TPixelRun> lines
            = RunsAlong(page.Image, page.Mapping.PagePoint(middle + QPointF(0, 20)),
                page.Mapping.PagePoint(middle + QPointF(0, cup->height())), IsInk);
        QCOMPARE(lines.size(), 101); // 100 down to 1, and the bottom line at 0
        const QString uneven = UnevenSpacing(lines, 1);
        QVERIFY2(uneven.isEmpty(), qPrintable(cup->objectName() + ": " + uneven));
    }
}

void tst_PrintSheet::blackAndWhitePrintShowsEveryMarkThroughTheWater_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("density");
    QTest::newRow("200 cc, medium, as at start-up") << 1 << 1;
    QTest::newRow("100 cc, dense: a line at every cc") << 0 << 2;
    QTest::newRow("1000 cc, sparse") << 3 << 0;
}

// On a monochrome printer the page is grey scale. With 「白黒印刷向け」 checked the water prints
// light, lighter than four fifths of white yet not blank paper, and every line of each cup's scale
// is found in its place, those under the water too.
void tst_PrintSheet::blackAndWhitePrintShowsEveryMarkThroughTheWater()
{
    QFETCH(int, capacity);
    QFETCH(int, density);
    constexpr int LightestInk = 127; // IsInk: the dark half of the grey scale
    constexpr int DarkestWater = 204;
    constexpr int LightestWater = 245;
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    QAction* blackAndWhite = sheet.MenuCommand(QStringLiteral("白黒印刷向け(&B)"));
    QVERIFY(blackAndWhite);
    QVERIFY(blackAndWhite->isCheckable() && !blackAndWhite->isChecked());
    blackAndWhite->trigger();
    QVERIFY(sheet.Form->BlackAndWhite());
    ClickIndicator(sheet.Ui.RadioGroupCapacity->Button(capacity));
    ClickIndicator(sheet.Ui.RadioGroupSparselyDensely->Button(density));

    TPrintedPage page;
    PrintByButton(sheet, page, 300);
    if (QTest::currentTestFailed())
        return;
    const QImage grey = AsPrintedInGrey(page.Image);
    QWidget* client = sheet.Form->ClientArea();
    for (TMeasuringCup* cup : sheet.Ui.MeasuringCup) {
        QList<qint32> lines { 0 };
        for (const TScaleMark& mark : ScaleMarks(cup->TypeBeakerCapacity(), cup->TypeScaleCount(),
                 cup->ValueMin(), cup->ValueMax()))
            if (mark.Value != lines.last())
                lines.append(mark.Value);
        const TGaugeFrame frame = ComputeGaugeFrame(
            cup->height(), cup->Margin(), cup->ROutside(), cup->BelowFromTop(), cup->FontSizecc());
        const QPointF origin = cup->mapTo(client, QPoint(0, 0));
        const QPointF middle = origin + QPointF(cup->width() / 2.0, 0);
        const QList<TPixelRun> marks
            = RunsAlong(grey, page.Mapping.PagePoint(middle + QPointF(0, frame.ScaleTopY - 4)),
                page.Mapping.PagePoint(middle + QPointF(0, frame.ScaleBottomY + 4)), IsInk);
        QVERIFY2(marks.size() == lines.size(),
            qPrintable(QStringLiteral("%1 holding %2: %3 of its %4 lines found")
                           .arg(cup->objectName())
                           .arg(cup->Value())
                           .arg(marks.size())
                           .arg(lines.size())));

        // Inside the left wall, from below the surface down to above the bottom line.
        const double level = ValueToY(cup->Value(), cup->ValueMin(), cup->ValueMax(), frame);
        const double wall = cup->Margin() + cup->ROutside() + 4.5;
        const double bottom = cup->height() - cup->Margin() - 4;
        int samples = 0;
        int light = 0;
        int darkest = 255;
        for (double y = level + 4; y < bottom; y += 1) {
            const QPoint onPage = page.Mapping.PagePoint(origin + QPointF(wall, y)).toPoint();
            const int value = qGray(grey.pixel(onPage));
            ++samples;
            light += value >= DarkestWater && value <= LightestWater;
            darkest = std::min(darkest, value);
        }
        QVERIFY2(samples == 0 || (light == samples && darkest > LightestInk),
            qPrintable(QStringLiteral("%1: %2 of %3 points of its water between grey %4 and %5; "
                                      "the darkest %6")
                           .arg(cup->objectName())
                           .arg(light)
                           .arg(samples)
                           .arg(DarkestWater)
                           .arg(LightestWater)
                           .arg(darkest)));
    }
}

// With JIS B4 chosen for the printer, the print button of the preview opens the print dialog, and
// once it is accepted the job comes out on B4 landscape; the printer keeps its name and B4.
void tst_PrintSheet::previewPrintsOnThePaperChosenAndKeepsIt()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(RemoveCupsPdfJobFiles(JobTitle));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    const QPageSize b4(QPageSize::JisB4);
    sheet.Printer->SetPageSize(b4);
    const QString printerName = sheet.Printer->PrinterName();

    QStringList seen;
    QTimer answers;
    answers.setInterval(20);
    QPointer<QDialog> last;
    QObject::connect(&answers, &QTimer::timeout, [&seen, &last] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last)
            return;
        last = dialog;
        const bool again = seen.contains(dialog->objectName());
        seen << dialog->objectName();
        if (dialog->objectName() == QStringLiteral("PrintPreviewDialog") && !again) {
            // The preview's own print command, once its loop runs again.
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* action : dialog->findChildren<QAction*>()) {
                if (action->text() == print)
                    QTimer::singleShot(0, action, &QAction::trigger);
            }
        } else if (dialog->objectName() == QStringLiteral("PrintDialog")) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    answers.start();
    sheet.Form->MenuPrintPreviewClick(nullptr);
    QVERIFY2(WaitUntilNoModalWindow(), "a dialog is still open");
    answers.stop();
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    QCOMPARE(seen, (QStringList { "PrintPreviewDialog", "PrintDialog" }));

    QCOMPARE(sheet.Printer->PrinterName(), printerName);
    QVERIFY2(sheet.Printer->PageSize().isEquivalentTo(b4),
        qPrintable("the printer's paper is now " + sheet.Printer->PageSize().name()));

    // cups-pdf puts the landscape page on a portrait sheet of the same paper.
    const QString pdf = WaitForCupsPdfJob(JobTitle);
    QVERIFY2(!pdf.isEmpty(), "the preview printed nothing");
    const QList<TPdfPage> pages = ReadPdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QSizeF printed = pages.front().Size;
    const QSizeF points = b4.size(QPageSize::Point);
    // Ghostscript rounds the paper to whole points on its way: A4 would be 595 x 842.
    QVERIFY2(
        qAbs(printed.width() - points.width()) < 5 && qAbs(printed.height() - points.height()) < 5,
        qPrintable(QStringLiteral("printed on %1 x %2 pts, B4 is %3 x %4 pts")
                       .arg(printed.width())
                       .arg(printed.height())
                       .arg(points.width())
                       .arg(points.height())));
}

// Once a class set has gone to the printer, the status bar names the printer.
void tst_PrintSheet::classSetSentSaysToWhichPrinter()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(RemoveCupsPdfJobFiles(JobTitle));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QStringLiteral("ClassSetDialog"))
            return;
        dialog->findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(1);
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
            if (radio->text().remove('&') == QStringLiteral("プリンタ"))
                radio->click();
        }
        dialog->accept();
    });
    answer.start();
    sheet.Form->MenuClassSetClick(nullptr);
    QVERIFY2(WaitUntilNoModalWindow(), "a dialog is still open");
    answer.stop();
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    QVERIFY2(!WaitForCupsPdfJob(JobTitle).isEmpty(), "the class set was not printed");
    QCOMPARE(sheet.Form->statusBar()->currentMessage(),
        QStringLiteral("クラス分1枚をプリンタ「%1」に送りました。")
            .arg(sheet.Printer->PrinterName()));
}

namespace {

// What a dialog shows in words: captions, titles, list items and tab titles, on every tab of it,
// each with the name of the control that shows it. The printer's name, model and place are the
// print server's names for it, not words of the dialog.
QStringList ShownTexts(QDialog& dialog)
{
    static const QStringList names { "printers", "type", "location" };
    QStringList texts { dialog.windowTitle() };
    const auto collect = [&] {
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisible() || names.contains(widget->objectName()))
                continue;
            QStringList shown;
            if (const auto* label = qobject_cast<QLabel*>(widget))
                shown << label->text();
            else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                shown << button->text();
            else if (const auto* box = qobject_cast<QGroupBox*>(widget))
                shown << box->title();
            else if (const auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    shown << list->itemText(i);
            else if (const auto* tabs = qobject_cast<QTabWidget*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    shown << tabs->tabText(i);
            for (const QString& text : shown)
                texts << widget->objectName() + QStringLiteral(": ") + text;
        }
    };
    collect();
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            collect();
        }
    }
    texts.removeDuplicates();
    return texts;
}

// The English words in `texts`: runs of two or more Latin letters, but for abbreviations in
// capitals (PDF, DPI, ISO, JIS, OK) and the symbols of length units.
QStringList EnglishWords(const QStringList& texts)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList units { "mm", "cm", "in", "pt", "pc" };
    QStringList english;
    for (const QString& text : texts) {
        const QString shown = text.section(QStringLiteral(": "), 1);
        for (const QRegularExpressionMatch& match : word.globalMatch(shown)) {
            const QString found = match.captured();
            if (found != found.toUpper() && !units.contains(found))
                english << text;
        }
    }
    english.removeDuplicates();
    return english;
}

} // namespace

// The print dialog that the preview's print button opens, its options shown, and its printer's
// properties with every tab: no English word, also where the words come from the print server
// (the papers, the printer's options).
void tst_PrintSheet::printDialogSpeaksJapanese()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    InstallJapaneseQtTranslations(*QCoreApplication::instance());

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    QStringList seen;
    QStringList texts;
    QPointer<QDialog> last;
    QTimer answers;
    answers.setInterval(20);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last)
            return;
        last = dialog;
        const QString name = dialog->objectName().isEmpty()
            ? QString::fromLatin1(dialog->metaObject()->className())
            : dialog->objectName();
        const bool again = seen.contains(name);
        seen << name;
        if (name == QStringLiteral("PrintPreviewDialog") && !again) {
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* action : dialog->findChildren<QAction*>()) {
                if (action->text() == print)
                    QTimer::singleShot(0, action, &QAction::trigger);
            }
        } else if (name == QStringLiteral("PrintDialog") && !again) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text().contains(QStringLiteral(">>")))
                    button->click();
            }
            texts << ShownTexts(*dialog);
            if (auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties")))
                QTimer::singleShot(0, properties, &QPushButton::click);
        } else if (name == QStringLiteral("QPrintPropertiesDialog")) {
            texts << ShownTexts(*dialog);
            dialog->reject();
        } else {
            dialog->reject();
        }
    });
    answers.start();
    sheet.Form->MenuPrintPreviewClick(nullptr);
    QVERIFY2(WaitUntilNoModalWindow(), "a dialog is still open");
    answers.stop();
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    QCOMPARE(seen.mid(0, 3),
        (QStringList { "PrintPreviewDialog", "PrintDialog", "QPrintPropertiesDialog" }));
    QVERIFY2(texts.size() > 50, qPrintable(texts.join('\n')));
    // The paper sizes of the printer and the names of its options were read.
    QVERIFY2(texts.join('\n').contains(QStringLiteral("A4")), qPrintable(texts.join('\n')));
    const QStringList english = EnglishWords(texts);
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
}

// Run with CUPS_SERVER pointing at a socket that does not exist, so that there is no printer.
class tst_PrintSheetWithoutPrinter : public QObject
{
    Q_OBJECT

private slots:

    void printStopsAndBringsTheButtonsBack_data();
    void printStopsAndBringsTheButtonsBack();
    void printerSetupStopsAndChangesNothing();
};

// A 文章題 sheet printed through the print server, rendered at 300 dpi: across each story's
// place, the widest empty stretch between two marks is the inside of its しき box, over 100 mm;
// printed as the key, the 式 stands in it in red, over 5 mm tall.
void tst_PrintSheet::printedStoriesGiveTheSumTenCentimetres()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    sheet.MenuCommand(QStringLiteral("文章題(&W)"))->trigger();
    auto* stories = sheet.Form->findChild<TWrittenProblems*>();
    QVERIFY(stories && stories->isVisible());
    TPrintedPage pupils;
    PrintByButton(sheet, pupils, 300);
    if (QTest::currentTestFailed())
        return;
    sheet.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    TPrintedPage key;
    PrintByButton(sheet, key, 300);
    if (QTest::currentTestFailed())
        return;
    const auto millimetres = [](double pixels) { return pixels * 25.4 / 300; };
    const TPixelTest isRed
        = [](QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 120 && qBlue(pixel) < 120; };
    for (int i = 0; i < int(stories->Problems().size()); ++i) {
        const QRect place = stories->ProblemRect(i).translated(
            stories->mapTo(sheet.Form->ClientArea(), QPoint(0, 0)));
        // Each row's widest empty stretch between two marks; a text's row may have one too,
        // but only the box's holds it on every row of the box's height.
        struct TStretch
        {
            int Row = 0;
            double Left = 0; // sheet pixels
            int Length = 0; // page pixels
        };
        std::vector<TStretch> stretches;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            const QPointF from = pupils.Mapping.PagePoint(QPointF(place.left(), y + 0.5));
            const QPointF to = pupils.Mapping.PagePoint(QPointF(place.right(), y + 0.5));
            const QList<TPixelRun> runs = RunsAlong(pupils.Image, from, to, IsInk);
            const double perPixel = QLineF(from, to).length() / place.width();
            TStretch widest { y, 0, 0 };
            for (int run = 1; run < runs.size(); ++run) {
                const int end = runs[run - 1].Start + runs[run - 1].Length;
                if (runs[run].Start - end > widest.Length)
                    widest = { y, place.left() + end / perPixel, runs[run].Start - end };
            }
            stretches.push_back(widest);
        }
        constexpr int BoxRows = 20; // sheet rows, well inside the box's height
        int widest = 0;
        std::size_t box = 0;
        for (std::size_t first = 0; first + BoxRows <= stretches.size(); ++first) {
            int least = stretches[first].Length;
            bool same = true;
            for (std::size_t row = first; row < first + BoxRows; ++row) {
                least = std::min(least, stretches[row].Length);
                same = same && std::abs(stretches[row].Left - stretches[first].Left) < 2;
            }
            if (same && least > widest) {
                widest = least;
                box = first;
            }
        }
        // The box's inside: every row around those that holds the same stretch.
        const auto sameStretch = [&](std::size_t row) {
            return std::abs(stretches[row].Left - stretches[box].Left) < 2
                && stretches[row].Length >= widest - 4;
        };
        std::size_t top = box;
        while (top > 0 && sameStretch(top - 1))
            --top;
        std::size_t bottom = box;
        while (bottom + 1 < stretches.size() && sameStretch(bottom + 1))
            ++bottom;
        const double pagePerSheet = QLineF(pupils.Mapping.PagePoint(place.topLeft()),
                                        pupils.Mapping.PagePoint(place.topRight()))
                                        .length()
            / place.width();
        const QRectF inside(
            stretches[box].Left, stretches[top].Row, widest / pagePerSheet, int(bottom - top) + 1);
        QVERIFY2(millimetres(widest) >= 100,
            qPrintable(QStringLiteral("story %1: the しき box is %2 mm inside")
                           .arg(i + 1)
                           .arg(millimetres(widest))));
        const QRect red = BoundsOf(
            key.Image, key.Mapping.PageRect(inside.toAlignedRect()).toAlignedRect(), isRed);
        QVERIFY2(
            !red.isEmpty(), qPrintable(QStringLiteral("story %1: no 式 in the box").arg(i + 1)));
        QVERIFY2(millimetres(std::min(red.width(), red.height())) >= 5,
            qPrintable(QStringLiteral("story %1: the 式 is %2 mm tall")
                           .arg(i + 1)
                           .arg(millimetres(std::min(red.width(), red.height())))));
    }
}

// A sheet of 1Lます printed by the window's 印刷 through the print server, laid out at the shape
// of the printer's page: in every container of every problem the liquid's surface lies on the
// row of the mark of the amount the window shows, within a pixel of 300 dpi.
void tst_PrintSheet::printedSchoolLevelsStandOnTheirMarks()
{
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    sheet.MenuCommand(QStringLiteral("1Lます（L・dL）(&L)"))->trigger();
    const TSheet shown = sheet.Form->CurrentSheet();
    const TSchoolKind& kind = *SchoolKindOf(shown.Settings.Kind);

    TPrintedPage page;
    PrintByButton(sheet, page, 300);
    if (QTest::currentTestFailed())
        return;
    // The surface's navy, where the page's rendering keeps it apart from the aqua below it.
    const TPixelTest isSurface
        = [](QRgb pixel) { return qBlue(pixel) > 80 && qRed(pixel) < 90 && qGreen(pixel) < 90; };
    const TSchoolSheetLayout layout(kind,
        TSchoolSheetLayout::MostContainers(kind, shown.Settings.UpperEnd),
        shown.Settings.NumberedMarks, PrintedShape(sheet.Printer->Device(), shown.Settings));
    for (int problem = 0; problem < SheetCups; ++problem) {
        const QRect cell = layout.CellPlace(problem);
        const QPointF origin = cell.topLeft();
        TSchoolCellLook look;
        look.NumberedMarks = shown.Settings.NumberedMarks;
        look.Scale = layout.ContainerScale();
        const std::vector<TSchoolContainer> containers
            = TSchoolCell::Containers(kind, shown.Amounts[problem], look);
        const QRect area = layout.ContainerArea();
        const std::vector<QRect> places
            = TSchoolCell::ContainerPlaces(containers, look.Scale, area);
        for (std::size_t i = 0; i < containers.size(); ++i) {
            const double markRow = TSchoolContainer::MarkRow(
                kind.Container, containers[i].Fill(), places[i], containers[i].NumberedMarks());
            const QPointF mark
                = origin + QPointF(places[i].left() + places[i].width() * 0.6, markRow);
            // Down the page from 4 sheet pixels above the mark: the first run is the surface,
            // and it starts where the mark lies, within a pixel of the page.
            const QPointF from = page.Mapping.PagePoint(mark - QPointF(0, 4));
            const QList<TPixelRun> runs = RunsAlong(
                page.Image, from, page.Mapping.PagePoint(mark + QPointF(0, 4)), isSurface);
            const double expected = QLineF(from, page.Mapping.PagePoint(mark)).length();
            QVERIFY2(!runs.isEmpty() && std::abs(runs.first().Start - expected) <= 1.5,
                qPrintable(
                    QStringLiteral("problem %1, container %2: surface %3 pixels down, mark %4")
                        .arg(problem + 1)
                        .arg(i + 1)
                        .arg(runs.isEmpty() ? -1 : runs.first().Start)
                        .arg(expected)));
        }
    }
}

void tst_PrintSheetWithoutPrinter::printStopsAndBringsTheButtonsBack_data()
{
    QTest::addColumn<bool>("panelOpen");
    QTest::newRow("settings panel open") << true;
    QTest::newRow("settings panel closed") << false;
}

void tst_PrintSheetWithoutPrinter::printStopsAndBringsTheButtonsBack()
{
    QFETCH(bool, panelOpen);
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    const TWorksheetControls& ui = sheet.Ui;
    if (!panelOpen)
        sheet.Click(ui.ButtonRadioGroupStartClose);

    QCoreApplication::processEvents(); // the screen's pending paints, before counting
    TPaintCounter paints(ui.MeasuringCup[FarCup]);
    sheet.Click(ui.ButtonPrintOut);

    QCOMPARE(sheet.Errors, QStringList { NoDefaultPrinterText });
    // The print stopped at the orientation: the job was not named and nothing was drawn for it.
    QVERIFY(sheet.Printer->Title().isEmpty());
    QCOMPARE(paints.Count, 0);

    QVERIFY(ui.PanelButtons->isVisible());
    QCOMPARE(ui.GroupBoxStart->isVisible(), panelOpen);
    QCOMPARE(ui.ButtonRadioGroupStartClose->isVisible(), panelOpen);
    QCOMPARE(ui.ButtonStart->isVisible(), !panelOpen);
}

void tst_PrintSheetWithoutPrinter::printerSetupStopsAndChangesNothing()
{
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    const TWorksheetControls& ui = sheet.Ui;
    QList<int> amounts;
    for (const TMeasuringCup* cup : ui.MeasuringCup)
        amounts << cup->Value();
    const QString line = ui.LabelHyoudai1->text();

    TModalDialogs dialogs;
    sheet.Click(ui.ButtonPrinterSetup);

    QCOMPARE(sheet.Errors, QStringList { NoDefaultPrinterText });
    QVERIFY2(dialogs.Classes.isEmpty(), "a dialog was shown");
    QVERIFY(ui.PanelButtons->isVisible());
    QVERIFY(ui.GroupBoxStart->isVisible());
    QVERIFY(ui.ButtonRadioGroupStartClose->isVisible());
    QVERIFY(ui.ButtonStart->isHidden());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ui.MeasuringCup[i]->Value(), amounts[i]);
    QCOMPARE(ui.LabelHyoudai1->text(), line);
}

namespace {

// The ways a teacher prints the sheet.
enum class TPrintPath { Button, Preview, ClassSet };

// Prints the sheet shown one way, answering the dialogs that way opens: the preview's print
// button, the print dialog's OK, one sheet to the printer in the class-set dialog. A preview
// left open after its print is closed.
void PrintBy(Sheet& sheet, TPrintPath path)
{
    if (path == TPrintPath::Button) {
        sheet.Click(sheet.Ui.ButtonPrintOut);
        return;
    }
    QPointer<QDialog> last;
    QTimer answers;
    answers.setInterval(20);
    QObject::connect(&answers, &QTimer::timeout, [&last] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last)
            return;
        last = dialog;
        const QString name = dialog->objectName();
        if (name == QStringLiteral("PrintPreviewDialog")) {
            // Its print button once; when the preview is met again, its print is over.
            if (dialog->property("printed").toBool()) {
                dialog->reject();
                return;
            }
            dialog->setProperty("printed", true);
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* action : dialog->findChildren<QAction*>()) {
                if (action->text() == print)
                    QTimer::singleShot(0, action, &QAction::trigger);
            }
        } else if (name == QStringLiteral("ClassSetDialog")) {
            dialog->findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(1);
            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
                if (radio->text().remove('&') == QStringLiteral("プリンタ"))
                    radio->click();
            }
            dialog->accept();
        } else if (name == QStringLiteral("PrintDialog")) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    answers.start();
    // Through the menu, which tells an error as the window does.
    sheet
        .MenuCommand(path == TPrintPath::Preview ? QStringLiteral("印刷プレビュー(&V)...")
                                                 : QStringLiteral("クラス分を作成(&K)..."))
        ->trigger();
    QVERIFY2(WaitUntilNoModalWindow(), "a dialog is still open");
}

} // namespace

void tst_PrintSheet::printSaysWhetherThePrinterTookTheJob_data()
{
    QTest::addColumn<TPrintPath>("path");
    QTest::addColumn<QString>("kind"); // the menu item of the kind printed; empty: the cups in cc
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("sent");
    const QString sheetSent = QStringLiteral("シートをプリンタ「%1」に送りました。");
    const QString classSetSent = QStringLiteral("クラス分1枚をプリンタ「%1」に送りました。");
    // A school sheet takes another way to the printer, the page's own shape.
    const QString school = QStringLiteral("1Lます（L・dL）(&L)");
    QTest::newRow("印刷 taken") << TPrintPath::Button << QString() << false << sheetSent;
    QTest::newRow("印刷 refused") << TPrintPath::Button << QString() << true << sheetSent;
    QTest::newRow("印刷 of 1Lます taken") << TPrintPath::Button << school << false << sheetSent;
    QTest::newRow("印刷 of 1Lます refused") << TPrintPath::Button << school << true << sheetSent;
    QTest::newRow("preview's print taken")
        << TPrintPath::Preview << QString() << false << sheetSent;
    QTest::newRow("preview's print refused")
        << TPrintPath::Preview << QString() << true << sheetSent;
    QTest::newRow("class set taken") << TPrintPath::ClassSet << QString() << false << classSetSent;
    QTest::newRow("class set refused") << TPrintPath::ClassSet << QString() << true << classSetSent;
}

// A queue that refuses jobs (cupsreject) takes none: every way of printing tells the teacher so,
// and none says that the job was sent. A queue that takes it says where it went.
void tst_PrintSheet::printSaysWhetherThePrinterTookTheJob()
{
    QFETCH(TPrintPath, path);
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    QFETCH(QString, sent);
    const QString unavailable = CupsPdfUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(RemoveCupsPdfJobFiles(JobTitle));

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    if (!kind.isEmpty())
        sheet.MenuCommand(kind)->trigger();
    const QString queue = sheet.Printer->PrinterName();
    if (refused && QProcess::execute(QStringLiteral("cupsreject"), { queue }) != 0)
        QSKIP("The print queue cannot be made to refuse jobs here (cupsreject needs root).");
    const auto accept = qScopeGuard([&] {
        if (refused)
            QProcess::execute(QStringLiteral("cupsaccept"), { queue });
    });
    PrintBy(sheet, path);
    if (QTest::currentTestFailed())
        return;

    if (refused) {
        QCOMPARE(sheet.Errors, QStringList { PrintRefusedMessage(queue) });
        QCOMPARE(sheet.Form->statusBar()->currentMessage(), QString());
        QVERIFY(CupsPdfJobFiles(JobTitle).isEmpty());
    } else {
        QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
        QCOMPARE(sheet.Form->statusBar()->currentMessage(), sent.arg(queue));
        QVERIFY2(!WaitForCupsPdfJob(JobTitle).isEmpty(), "nothing was printed");
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.startsWith('/') && !QFileInfo::exists(server)) {
        tst_PrintSheetWithoutPrinter test;
        return QTest::qExec(&test, argc, argv);
    }
    tst_PrintSheet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printsheet.moc"
