#include "KindSheet.h"
#include "KindTable.h"
#include "PdfPages.h"
#include "SheetPrinting.h"
#include "SheetShape.h"
#include "SheetTexts.h"
#include "WrittenProblems.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Sheets of written problems as a printer gets them: saved as a PDF file on A4 inside the margins
// of a printer that keeps 12 mm, rendered at 300 dpi, and measured where a pupil writes and reads.

namespace {

constexpr int Dpi = 300;
constexpr double Margins = 12; // mm
constexpr int LineHeight = 44; // of a problem's line, in the sheet's pixels: as high as its boxes

QPageLayout PrinterPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(Margins, Margins, Margins, Margins), QPageLayout::Millimeter);
}

// A rectangle of the area of the problems, on the rendered page.
QRect OnPage(const QRect& inArea)
{
    const QTransform onPage
        = SheetOnPage(PrinterPage(), PdfWriterResolution(), TSheetShape::ScreenSize, Dpi);
    return onPage.mapRect(QRectF(inArea.translated(TWrittenProblems::Area.topLeft())))
        .toAlignedRect();
}

QImage Rendered(const TSheet& sheet)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("written.pdf"));
    if (!SaveSheetsAsPdf(file, PrinterPage(), { { sheet, false } }))
        return {};
    return RenderPdfPage(file, 1, Dpi).convertToFormat(QImage::Format_RGB32);
}

double Millimetres(double pixels)
{
    return pixels * 25.4 / Dpi;
}

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

bool InkInColumn(const QImage& page, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        if (IsInk(page.pixel(x, y)))
            return true;
    }
    return false;
}

// The middles of the dark runs met going from `from` to `to`, one pixel at a time.
QList<double> RunMiddles(const QImage& page, QPoint from, QPoint to)
{
    QList<double> middles;
    const QPoint step(
        (to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int runStart = -1;
    int at = 0;
    for (QPoint p = from; p != to + step; p += step, ++at) {
        const bool ink = IsInk(page.pixel(p));
        if (ink && runStart < 0)
            runStart = at;
        if (!ink && runStart >= 0) {
            middles << (runStart + at - 1) / 2.0;
            runStart = -1;
        }
    }
    if (runStart >= 0)
        middles << (runStart + at - 1) / 2.0;
    return middles;
}

} // namespace

class tst_WrittenPages : public QObject
{
    Q_OBJECT

private slots:
    void thePlaceTableHasCellsAPupilWritesADigitIn();
    void theColumnsOfCalculationsStandApart_data();
    void theColumnsOfCalculationsStandApart();
};

// Under each conversion the place table's lower row, where the pupil writes the digits, has
// cells at least 8 mm high and wide.
void tst_WrittenPages::thePlaceTableHasCellsAPupilWritesADigitIn()
{
    TSheet sheet = KindSheet(TProblemKind::Conversion, 43'200'000);
    sheet.Settings.Choices.PlaceTable = true;
    const QImage page = Rendered(sheet);
    QVERIFY(!page.isNull());
    const std::vector<TProblem> problems = SheetTextsOf(sheet).Problems;
    const QRect area(QPoint(), TWrittenProblems::Area.size());
    for (int i = 0; i < int(problems.size()); ++i) {
        const QRect cell
            = TWrittenProblems::ProblemRect(problems, TPageLayout::EquationColumns, area, i);
        // The table is the only ink under its problem's line.
        const QRect lower = OnPage(cell.adjusted(0, LineHeight + 1, 0, 0));
        QRect table;
        for (int y = lower.top(); y <= lower.bottom(); ++y) {
            for (int x = lower.left(); x <= lower.right(); ++x) {
                if (IsInk(page.pixel(x, y)))
                    table |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!table.isEmpty(), qPrintable(QStringLiteral("(%1) has no table").arg(i + 1)));
        // Down the third column, which has no name: the top, the line under the names, the
        // bottom. The lower row's middle, across: the five sides of its four cells.
        const int x = table.left() + table.width() * 5 / 8;
        const QList<double> across = RunMiddles(page, QPoint(x, table.top() - 2),
            QPoint(x, std::min(table.bottom() + 2, page.height() - 1)));
        QCOMPARE(across.size(), 3);
        const double high = Millimetres(across[2] - across[1]);
        const int y = table.top() - 2 + qRound((across[1] + across[2]) / 2);
        const QList<double> sides
            = RunMiddles(page, QPoint(table.left() - 2, y), QPoint(table.right() + 2, y));
        QCOMPARE(sides.size(), 5);
        double narrowest = 1000;
        for (int side = 1; side < int(sides.size()); ++side)
            narrowest = std::min(narrowest, Millimetres(sides[side] - sides[side - 1]));
        QVERIFY2(high >= 8.0 && narrowest >= 8.0,
            qPrintable(
                QStringLiteral("(%1): cells of %2 × %3 mm").arg(i + 1).arg(narrowest).arg(high)));
    }
}

void tst_WrittenPages::theColumnsOfCalculationsStandApart_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<TOperandForm>("forms");
    QTest::addColumn<double>("gutter");
    for (int units = 0; units < int(CalculationUnits.size()); ++units) {
        const TUnitsChoice& choice = CalculationUnits[std::size_t(units)];
        // Two parts before each of two units take the half width even set smallest: 2dL50mL,
        // and most of all 3L800mL.
        const bool longest = !choice.Decimals && choice.Units != TUnitPair::LitresDecilitres;
        for (const auto& [forms, formName] : { std::pair { TOperandForm::BothParts, "both parts" },
                 { TOperandForm::SomeOnePart, "some of one part" },
                 { TOperandForm::SmallerUnitOnly, "the smaller unit alone" } }) {
            const bool twoParts = forms != TOperandForm::SmallerUnitOnly;
            QTest::addRow("%s, %s", choice.Name, formName)
                << units << forms << (longest && twoParts ? 5.0 : 10.0);
        }
    }
}

void tst_WrittenPages::theColumnsOfCalculationsStandApart()
{
    QFETCH(int, units);
    QFETCH(TOperandForm, forms);
    QFETCH(double, gutter);
    const QRect area(QPoint(), TWrittenProblems::Area.size());
    for (int seed : { 43'200'000, 7'654'321, 12'345 }) {
        TSheet sheet = KindSheet(TProblemKind::Calculation, seed);
        sheet.Settings.Choices.Units = CalculationUnits[std::size_t(units)].Units;
        sheet.Settings.Choices.Decimals = CalculationUnits[std::size_t(units)].Decimals;
        sheet.Settings.Choices.Forms = forms;
        sheet.Settings.Choices.Carrying = TCarrying::Mixed;
        if (!KindRowOf(sheet.Settings).SettingsProblem(sheet.Settings).isEmpty())
            continue;
        const std::vector<TProblem> problems = SheetTextsOf(sheet).Problems;
        const QImage page = Rendered(sheet);
        QVERIFY(!page.isNull());
        for (int i = 0; i + 1 < int(problems.size()); i += 2) {
            const QRect left = OnPage(
                TWrittenProblems::ProblemRect(problems, TPageLayout::WorkedEquations, area, i));
            const QRect right = OnPage(
                TWrittenProblems::ProblemRect(problems, TPageLayout::WorkedEquations, area, i + 1));
            QVERIFY2(right.top() == left.top(), "the calculations stand in one column");
            // The line of the equations: the height of their boxes.
            const int top = left.top();
            const int bottom = left.top() + OnPage(QRect(0, 0, 1, LineHeight)).height();
            int leftInk = right.left() - 2;
            while (leftInk > left.left() && !InkInColumn(page, leftInk, top, bottom))
                --leftInk;
            int number = right.left() - 2;
            while (number < right.right() && !InkInColumn(page, number, top, bottom))
                ++number;
            const double white = Millimetres(number - leftInk - 1);
            QVERIFY2(white >= gutter,
                qPrintable(QStringLiteral("seed %1, (%2) and (%3): %4 mm between them")
                               .arg(seed)
                               .arg(i + 1)
                               .arg(i + 2)
                               .arg(white)));
        }
    }
}

QTEST_MAIN(tst_WrittenPages)
#include "tst_writtenpages.moc"
