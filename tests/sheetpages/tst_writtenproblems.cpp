/*
 * Checks written problems in three ways: by the pixels they paint, by the accessible tree a screen
 * reader walks, and by the labels of the sheet view. A sheet is made for a kind and a seed,
 * SheetTextsOf turns it into problems, and these are either painted straight into an image or
 * shown through a TSheetView. ProblemRect then gives the place of each problem in the image, where
 * ink and red pixels are looked for. The tests that run over kinds share one data function; the
 * sheet view tests compare the view after a second Display with what is expected of the new sheet
 * or look.
 */
#include "KindSheet.h"
#include "KindTable.h"
#include "SheetTexts.h"
#include "SheetView.h"
#include "WrittenProblems.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

// Lets a kind travel through QtTest's data table, whose columns need a registered metatype. The
// macro has to stand outside every namespace.
Q_DECLARE_METATYPE(TProblemKind)

namespace {

// A sheet of `kind` with its default settings, drawn from `seed`.
TSheet SheetOf(TProblemKind kind, int seed = 4'321'000)
{
    return KindSheet(kind, seed);
}

QImage Drawn(const std::vector<TProblem>& problems, const TWrittenProblems::TLook& look)
{
    // The image is as large as the area and starts at (0, 0), so places computed for a rectangle
    // of that size at the origin are pixel positions in it.
    QImage image(TWrittenProblems::Area.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; without the fill, leftovers could count as ink or
    // make two equal drawings differ.
    image.fill(Qt::white);
    QPainter painter(&image);
    TWrittenProblems::Paint(painter, image.rect(), problems, look);
    return image;
}

int RedPixelsIn(const QImage& image, const QRect& place)
{
    int red = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The condition adds 1 or 0. Pure red (255, 0, 0) counts, while white fails on its
            // green and black on its red.
            red += qRed(pixel) > 180 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
        }
    }
    return red;
}

// Red counts as ink here too: qGray of (255, 0, 0) is 255 * 11 / 32, about 87, which is below 128.
// An empty `place` gives false, since neither loop runs.
bool InkIn(const QImage& image, const QRect& place)
{
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

// How the written problems look and what a screen reader hears of them.
class tst_WrittenProblems : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    // QtTest looks for a test's data in the slot of the same name with _data added, so each of
    // these forwards to the shared table. kinds_data ends in _data itself and is therefore not run
    // as a test.
    void eachProblemStandsInItsOwnPlace_data() { kinds_data(); }
    void eachProblemStandsInItsOwnPlace();
    void theKeyWritesInEveryProblemAndNowhereElse_data() { kinds_data(); }
    void theKeyWritesInEveryProblemAndNowhereElse();
    void aScreenReaderHearsEachProblemByItsNumber_data() { kinds_data(); }
    void aScreenReaderHearsEachProblemByItsNumber();
    void theSheetViewShowsTheQuestionOfItsKind();
    void theSheetViewRedrawsAChangeOfLookAlone_data();
    void theSheetViewRedrawsAChangeOfLookAlone();
};

void tst_WrittenProblems::kinds_data()
{
    QTest::addColumn<TProblemKind>("kind");
    for (const TKindRow& row : KindRows) {
        if (WritesProblems(row.Layout))
            QTest::newRow(row.Name) << row.Kind;
    }
}

// Numbered in reading order: across each row, then down; no two problems share a place, and
// all lie inside the area, below the window's button row.
void tst_WrittenProblems::eachProblemStandsInItsOwnPlace()
{
    QFETCH(TProblemKind, kind);
    const TKindRow& row = KindRowOf(kind);
    const std::vector<TProblem> problems = SheetTextsOf(SheetOf(kind)).Problems;
    const QRect area(QPoint(), TWrittenProblems::Area.size());
    QRect before;
    for (int i = 0; i < row.Problems; ++i) {
        const QRect place = TWrittenProblems::ProblemRect(problems, row.Layout, area, i);
        QVERIFY(area.contains(place));
        if (i > 0) {
            QVERIFY(!place.intersects(before));
            const bool sameRow = place.top() == before.top();
            QVERIFY2(sameRow ? place.left() > before.left() : place.top() > before.top(),
                qPrintable(QStringLiteral("problem %1").arg(i + 1)));
        }
        before = place;
    }
    // The places above are relative to the area, so the area's own offset on the sheet is checked
    // apart.
    QVERIFY(TWrittenProblems::Area.top() >= 72);
}

// Red appears in each problem's place on the key, and nowhere on the pupils' sheet; the
// pupils' sheet has each problem's ink in its place.
void tst_WrittenProblems::theKeyWritesInEveryProblemAndNowhereElse()
{
    QFETCH(TProblemKind, kind);
    const TSheetTexts texts = SheetTextsOf(SheetOf(kind));
    const TKindRow& row = KindRowOf(kind);
    // The loop below counts to row.Problems and indexes the problems with it, so the two numbers
    // must agree first.
    QCOMPARE(int(texts.Problems.size()), row.Problems);
    // The two flags of the look are the key, then the place table.
    const QImage pupils = Drawn(texts.Problems, { row.Layout, false, false });
    const QImage key = Drawn(texts.Problems, { row.Layout, true, false });
    const QRect area(QPoint(), TWrittenProblems::Area.size());
    QCOMPARE(RedPixelsIn(pupils, area), 0);
    for (int i = 0; i < row.Problems; ++i) {
        const QRect place = TWrittenProblems::ProblemRect(texts.Problems, row.Layout, area, i);
        QVERIFY2(InkIn(pupils, place), qPrintable(QString::number(i + 1)));
        QVERIFY2(RedPixelsIn(key, place) > 20, qPrintable(QString::number(i + 1)));
        // Nothing of a problem runs past its place: the gaps right of it and below it are blank.
        const QRect right = QRect(place.right() + 1, place.top(), 8, place.height()) & area;
        // At the area's edge the strip is cut to nothing, and InkIn finds no ink in an empty
        // rectangle. Both strips are looked at on the key, which carries the answers besides the
        // problems.
        const QRect below = QRect(place.left(), place.bottom() + 1, place.width(), 8) & area;
        QVERIFY2(!InkIn(key, right) && !InkIn(key, below),
            qPrintable(QStringLiteral("problem %1 runs out of its place").arg(i + 1)));
    }
}

void tst_WrittenProblems::aScreenReaderHearsEachProblemByItsNumber()
{
    QFETCH(TProblemKind, kind);
    TSheetView view;
    const TSheet sheet = SheetOf(kind);
    view.Display(sheet);
    auto* problems = view.findChild<TWrittenProblems*>();
    QVERIFY(problems);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(problems);
    QVERIFY(group);
    // The expected texts are drawn again from the sheet on show, so this relies on one sheet
    // giving the same problems each time.
    const TSheetTexts texts = SheetTextsOf(sheet);
    QCOMPARE(group->childCount(), int(texts.Problems.size()));
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* item = group->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::StaticText);
        // A problem in words that shows faces is heard with them after its text, one sign
        // between.
        const TProblem& problem = texts.Problems[std::size_t(i)];
        const QString name = item->text(QAccessible::Name);
        const QString spoken = QStringLiteral("(%1) ").arg(i + 1) + problem.Text;
        if (problem.Faces.empty() || problem.Heard.isEmpty()) {
            QCOMPARE(name, spoken);
        } else {
            QVERIFY2(name.startsWith(spoken) && name.endsWith(problem.Heard), qPrintable(name));
            QCOMPARE(name.size(), spoken.size() + 1 + problem.Heard.size());
        }
        // On the pupils' sheet the description stays empty, so the answer is not read out.
        QCOMPARE(item->text(QAccessible::Description), QString());
        QCOMPARE(group->indexOfChild(item), i);
    }

    // The same group is asked again after the key is turned on, so its children must follow the
    // new look.
    view.Display(sheet, true);
    for (int i = 0; i < group->childCount(); ++i) {
        const TProblem& problem = texts.Problems[std::size_t(i)];
        const QString description = group->child(i)->text(QAccessible::Description);
        // A problem without an expression starts at once with its answer; one with an expression
        // gives that first.
        QVERIFY2(description.startsWith(problem.Expression.isEmpty() ? QStringLiteral("こたえ ")
                                                                     : QStringLiteral("しき ")),
            qPrintable(description));
        QVERIFY2(description.endsWith(QStringLiteral("こたえ ") + problem.Answer),
            qPrintable(description));
    }
}

// The question is the kind's; the reading of 入 stands above it only where the question has it.
void tst_WrittenProblems::theSheetViewShowsTheQuestionOfItsKind()
{
    TSheetView view;
    view.Display(SheetOf(TProblemKind::Conversion));
    auto* question = view.findChild<QLabel*>(QStringLiteral("LabelMondai"));
    auto* reading = view.findChild<QLabel*>(QStringLiteral("LabelHurigana"));
    QVERIFY(question && reading);
    QCOMPARE(question->text(), QStringLiteral("□に あてはまる 数を 書きましょう。"));
    // isHidden rather than isVisible: the view is never shown, so no child of it would count as
    // visible.
    QVERIFY(reading->isHidden());

    view.Display(SheetOf(TProblemKind::MeasuringCupCc));
    // The labels found before the second Display are still used here, so the view has to keep them
    // and change their state.
    QCOMPARE(question->text(), QStringLiteral("いくら入っているでしょう。"));
    QVERIFY(!reading->isHidden());
    QCOMPARE(reading->pos(), QPoint(96, 6));
    QVERIFY(view.findChild<TWrittenProblems*>()->isHidden());
}

void tst_WrittenProblems::theSheetViewRedrawsAChangeOfLookAlone_data()
{
    QTest::addColumn<bool>("keyBefore");
    QTest::addColumn<bool>("tableBefore");
    QTest::addColumn<bool>("keyAfter");
    QTest::addColumn<bool>("tableAfter");
    // Each row changes just one of the two flags and keeps the other, so a redraw cannot be owed
    // to the other flag.
    QTest::newRow("the place table ticked") << false << false << false << true;
    QTest::newRow("the place table unticked") << false << true << false << false;
    QTest::newRow("the place table ticked on the key") << true << false << true << true;
    QTest::newRow("the key turned on") << false << true << true << true;
    QTest::newRow("the key turned off") << true << false << false << false;
}

// The same problems shown again with another look, the place table or the key alone changed,
// are drawn in the new look, as a page drawn afresh draws them.
void tst_WrittenProblems::theSheetViewRedrawsAChangeOfLookAlone()
{
    QFETCH(bool, keyBefore);
    QFETCH(bool, tableBefore);
    QFETCH(bool, keyAfter);
    QFETCH(bool, tableAfter);
    TSheet sheet = SheetOf(TProblemKind::Conversion);
    TSheetView view;
    sheet.Settings.Choices.PlaceTable = tableBefore;
    view.Display(sheet, keyBefore);
    sheet.Settings.Choices.PlaceTable = tableAfter;
    view.Display(sheet, keyAfter);

    auto* problems = view.findChild<TWrittenProblems*>();
    QVERIFY(problems);
    QImage shown(problems->size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    // Paints the widget into the image without a window on the screen.
    problems->render(&shown);
    const std::vector<TProblem> texts = SheetTextsOf(sheet).Problems;
    const TPageLayout layout = KindRowOf(sheet.Settings).Layout;
    const QImage before = Drawn(texts, { layout, keyBefore, tableBefore });
    const QImage after = Drawn(texts, { layout, keyAfter, tableAfter });
    // Guards the next check: if both looks drew alike, a view that had kept its old drawing would
    // pass as well.
    QVERIFY(before != after);
    // QImage compares size as well as pixels, so the widget must also be as large as the area.
    QVERIFY(shown == after);
}

QTEST_MAIN(tst_WrittenProblems)
#include "tst_writtenproblems.moc"
