/*
 * Drives the worksheet window through its menus and dialogs for the written kinds of problem, then
 * holds what it shows, saves and prints against texts computed apart from it with SheetTextsOf.
 * Sheets are compared through their numbers: one read from the form or from a page's text is
 * opened again and must give the same settings and problems. PDF files are read back as words with
 * boxes, and one page also as an image to measure its ink. Each dialog's answers are set up before
 * the command that opens it, in a block of their own, so they are gone before the next command.
 * File names carry the row's tag or kind, which keeps one row's output apart from another's.
 */
#include "DialogAnswers.h"
#include "FirstRunTest.h"
#include "KindTable.h"
#include "MeasuringCup.h"
#include "ModalDialogs.h"
#include "PdfPages.h"
#include "SheetNumber.h"
#include "SheetTexts.h"
#include "ShownWorksheet.h"
#include "WrittenProblems.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

// Lets QTest keep a TProblemKind in a data column and QFETCH take it out again. It has to stand at
// global scope, before the first use of the type as a column.
Q_DECLARE_METATYPE(TProblemKind)

namespace {

// How tall the ink of `word` stands on its page rendered at 300 dpi, in mm.
double InkHeightMm(const QImage& page, const TPdfWord& word)
{
    // Word boxes are in points, 72 to the inch, so a length of 36 points becomes 150 pixels. The
    // image passed in must be rendered at this same resolution, or the box falls on the wrong part
    // of the page.
    constexpr double Dpi = 300;
    // toAlignedRect grows the box outwards to whole pixels, so no edge row of ink is cut off; the
    // intersection keeps pixel() from being asked for a point outside the image.
    const QRect box = QRectF(word.Box.topLeft() * Dpi / 72, word.Box.size() * Dpi / 72)
                          .toAlignedRect()
                          .intersected(page.rect());
    // -1 means that no inked row has been met yet; a word without ink leaves it so.
    int top = -1;
    int bottom = -1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // A grey below 160 counts as ink, so the paler pixels of a smoothed edge add nothing
            // to the height. One such pixel settles the row, hence the break: the first row found
            // stays in top, while bottom moves on to the last.
            if (qGray(page.pixel(x, y)) < 160) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    // Both end rows count, hence the 1. Rows 100 to 159 are 60 rows, or 5.08 mm; 59 rows would be
    // 4.995 mm and miss the 5 mm asked for below. No ink gives 0, which fails there too.
    return top < 0 ? 0 : (bottom - top + 1) * 25.4 / Dpi;
}

} // namespace

// The kinds whose problems are written, as a teacher uses them from the window: chosen in the
// menu 問題, set in 問題の設定, drawn, keyed, saved, printed and opened again by number.
class tst_WrittenKinds : public TFirstRunTest
{
    Q_OBJECT

public:
    tst_WrittenKinds()
        : TFirstRunTest(QStringLiteral("Written"))
    { }

private slots:
    void fromTheMenuToTheNumber_data();
    void fromTheMenuToTheNumber();
    void answerListFollowsTheNumbers_data();
    void answerListFollowsTheNumbers();
    void choicesThatCannotGiveASheetAreRefused();
    void theCupsComeBackAfterAWrittenKind();
    void problemSettingsAreRememberedForTheNextRun();
};

void tst_WrittenKinds::fromTheMenuToTheNumber_data()
{
    // The choices of a row must move the settings away from the defaults of its kind, as the test
    // checks, and summaryPiece must then appear in the window's heading. The version is the first
    // character of the sheet number.
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("summaryPiece");
    // Version 3 numbers the choices every written kind had at first; version 4 the others.
    QTest::addColumn<QChar>("version");
    QTest::newRow("単位の換算: the place table and L と mL")
        << TProblemKind::Conversion
        << QStringList { QStringLiteral("たすけの表（L | dL | | mL）を付ける(&H)"),
               QStringLiteral("L と mL → mL（3年）") }
        << QStringLiteral("向き:6種類") << QChar(u'3');
    QTest::newRow("かさの計算: adding with carrying")
        << TProblemKind::Calculation << QStringList { QStringLiteral("＋"), QStringLiteral("あり") }
        << QStringLiteral("計算:＋") << QChar(u'3');
    QTest::newRow("かさの計算: decimals of L, some operands in one part, zero parts")
        << TProblemKind::Calculation
        << QStringList { QStringLiteral("L（小数）"),
               QStringLiteral("4.2L ＋ 4L、1L － 0.4L の形もまぜる"),
               QStringLiteral("答えが 4L や 0.6L になる問題もまぜる") }
        << QStringLiteral("単位:L（小数）, 計算:＋と－, くり上がり・くり下がり:なし, "
                          "式:片方だけも, 0の位:あり")
        << QChar(u'4');
    QTest::newRow("かさの計算: dL alone, regrouped")
        << TProblemKind::Calculation
        << QStringList { QStringLiteral("＋"), QStringLiteral("あり"),
               QStringLiteral("5dL ＋ 7dL、12dL － 5dL の形") }
        << QStringLiteral("式:小さい単位だけ") << QChar(u'4');
    QTest::newRow("文章題: taking away")
        << TProblemKind::WordProblems << QStringList { QStringLiteral("－") }
        << QStringLiteral("計算:－") << QChar(u'3');
    QTest::newRow("かさくらべ: dL and mL")
        << TProblemKind::Comparison << QStringList { QStringLiteral("dL・mL") }
        << QStringLiteral("単位:dL・mL") << QChar(u'3');
}

void tst_WrittenKinds::fromTheMenuToTheNumber()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, choices);
    QFETCH(QString, summaryPiece);
    QFETCH(QChar, version);
    // The file that 印刷 leaves its output in, read back further down.
    const QString printed = FilePath(QStringLiteral("printed-%1.pdf").arg(DataTagFileName()));
    TShownWorksheet window(SystemMillisecondsSinceMidnight, printed);
    QVERIFY(window.Exposed);
    const TKindRow& row = KindRowOf(kind);

    window.MenuCommand(QString::fromUtf8(row.MenuItem))->trigger();
    QCOMPARE(window.Form->CurrentSheet().Settings.Kind, kind);
    // This one widget is held to the end of the test: it is asked for its problems again after the
    // window has gone to the cups and come back.
    auto* problems = window.Form->findChild<TWrittenProblems*>();
    QVERIFY(problems && problems->isVisible());
    QCOMPARE(int(problems->Problems().size()), row.Problems);

    {
        // The answer has to be waiting when the command opens the dialog. QTRY_COMPARE then gives
        // the dialog time to be noted, and fails if another one came up or none did.
        TModalDialogs answers({ Choose(choices) });
        window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "DrillSettingsDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const TSheet sheet = window.Form->CurrentSheet();
    // Guards against choices that changed nothing: the rest would then pass on the default sheet
    // without trying what the row is about.
    QVERIFY(sheet.Settings != row.Defaults());
    QVERIFY2(window.Ui.LabelHyoudai1->text().contains(summaryPiece),
        qPrintable(window.Ui.LabelHyoudai1->text()));
    // The expected texts come from the sheet alone, not from the widget, and serve for both PDF
    // files and for the sheet reopened at the end.
    const TSheetTexts texts = SheetTextsOf(sheet);
    QCOMPARE(int(texts.Problems.size()), row.Problems);
    const QString number = window.Form->CurrentSheetNumber();
    QCOMPARE(number.front(), version);

    // On A4 the amounts a pupil reads stand at least 5 mm tall, measured on the pupils' sheet
    // saved and rendered at 300 dpi: every word of the problems that begins with an amount.
    const QString pupils = FilePath(QStringLiteral("pupils-%1.pdf").arg(DataTagFileName()));
    {
        TModalDialogs answers({ SaveAs(pupils) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    // The 300 must agree with Dpi in InkHeightMm.
    const QImage page = RenderPdfPage(pupils, 1, 300);
    QVERIFY(!page.isNull());
    int measured = 0;
    // value(0) gives an empty page when nothing could be read; no word is measured then, and the
    // count after the loop fails.
    const TPdfPage pupilsPage = ReadPdfPages(pupils).value(0);
    for (const TPdfWord& word : pupilsPage.Words) {
        // The footer, for the teacher, lies below the problems.
        const bool inProblems = word.Box.center().y() < pupilsPage.Size.height() * 0.93;
        // The pattern is anchored at the start of the word: "4.2L" is measured, a unit or a number
        // standing alone is not.
        if (inProblems
            && word.Text.contains(QRegularExpression(QStringLiteral("^[0-9.]+(L|dL|mL)")))) {
            const double height = InkHeightMm(page, word);
            QVERIFY2(height >= 5.0,
                qPrintable(QStringLiteral("%1 is %2 mm tall").arg(word.Text).arg(height)));
            ++measured;
        }
    }
    // Without this count a page on which no word matched would pass the height check unmeasured.
    // Each problem is expected to bring at least one amount.
    QVERIFY(measured >= row.Problems);

    // The key, saved and printed: every answer and the number on the page.
    window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    // The form and the widget each hold this state, and both must have followed the command.
    QVERIFY(window.Form->AnswerKey() && problems->AnswerKey());
    const QString saved = FilePath(QStringLiteral("saved-%1.pdf").arg(DataTagFileName()));
    {
        TModalDialogs answers({ SaveAs(saved) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    // No dialog is answered here: printing goes straight to the file given to the window.
    window.MenuCommand(QStringLiteral("印刷(&P)"))->trigger();
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    for (const QString& pdf : { saved, printed }) {
        const QString text = TextOfOnlyPage(pdf);
        QVERIFY2(text.contains(number), qPrintable(pdf));
        // Each part of every answer stands on the page as a word of its own, in its box; a word
        // problem's 式 and answer in theirs.
        QStringList words = WordsOfPages(pdf);
        // removeOne takes the word it finds out of the list, so two answers that both read "5"
        // need two such words on the page. Problems with an expression are looked up in the
        // running text instead, where a part need not be one word.
        for (const TProblem& problem : texts.Problems) {
            for (const QString& part : problem.AnswerParts) {
                // An empty part puts nothing on the page; removeOne would look for an empty word
                // and fail.
                if (part.isEmpty())
                    continue;
                const bool found
                    = problem.Expression.isEmpty() ? words.removeOne(part) : text.contains(part);
                QVERIFY2(found, qPrintable(part + QStringLiteral(" in ") + pdf));
            }
        }
    }

    // The number opens exactly this sheet from another kind.
    window.MenuCommand(QStringLiteral("計量カップ（cc）(&K)"))->trigger();
    // The window stands on the cups at this point, so kind, choices and seed can come only from
    // the number.
    window.Form->OpenSheetNumber(number);
    QCOMPARE(window.Form->CurrentSheet().Settings, sheet.Settings);
    QCOMPARE(window.Form->CurrentSheet().Seed, sheet.Seed);
    // Checked before the loop, which indexes the widget's list by the length of the expected one.
    QCOMPARE(int(problems->Problems().size()), row.Problems);
    for (std::size_t i = 0; i < texts.Problems.size(); ++i)
        QCOMPARE(problems->Problems()[i].Text, texts.Problems[i].Text);
}

void tst_WrittenKinds::answerListFollowsTheNumbers_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("sheets");
    // Each sheet has more than six answers, so 13 sheets make 26 lines.
    QTest::newRow("13 sheets of 単位の換算: two lines a sheet, two pages")
        << TProblemKind::Conversion << 13;
    QTest::newRow("3 sheets of かさの計算") << TProblemKind::Calculation << 3;
    QTest::newRow("3 sheets of 文章題: one line a sheet") << TProblemKind::WordProblems << 3;
    QTest::newRow("3 sheets of かさくらべ") << TProblemKind::Comparison << 3;
}

// A class set's answer list gives each sheet's answers in the order of the problems' numbers,
// six a line, the sheet's place and number on its first line; read back from the file and held
// against the sheets that the numbers on their pages open.
void tst_WrittenKinds::answerListFollowsTheNumbers()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, sheets);
    TShownWorksheet window;
    QVERIFY(window.Exposed);
    window.MenuCommand(QString::fromUtf8(KindRowOf(kind).MenuItem))->trigger();
    // The kind is enough to tell the files apart as long as each kind has a single row above.
    const QString path = FilePath(QStringLiteral("list-%1.pdf").arg(int(kind)));
    {
        // Buttons are found by how their label starts, so the wording after that may change
        // freely.
        const auto chooseList = [sheets](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(sheets);
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                if (button->text().startsWith(QStringLiteral("答えを一覧にして最後に"))
                    || button->text().startsWith(QStringLiteral("PDFファイル")))
                    button->click();
            }
            dialog.accept();
        };
        // Answers are given in the order the dialogs open: the class set first, then the file
        // name.
        TModalDialogs answers({ chooseList, SaveAs(path) });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen, (QStringList { "ClassSetDialog", "PdfFileDialog" }));
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));

    const QList<TPdfPage> pages = ReadPdfPages(path);
    // The sheets come first, a page each, and the list after them. The loop below relies on this
    // when it takes pages[i] for every sheet.
    QVERIFY(pages.size() > sheets);
    QList<QStringList> expected;
    for (int i = 0; i < sheets; ++i) {
        QString number;
        const QList<TPdfWord>& words = pages[i].Words;
        // The number is the word right after its label; stopping one word early keeps w + 1 inside
        // the list.
        for (int w = 0; w + 1 < words.size(); ++w) {
            if (words[w].Text == QStringLiteral("シート番号"))
                number = words[w + 1].Text;
        }
        // The check must come before the sheet is dereferenced, and shows the text that was taken
        // for a number.
        const std::optional<TSheet> sheet = SheetFromNumber(number);
        QVERIFY2(sheet, qPrintable(number));
        QStringList answers;
        for (const TProblem& problem : SheetTextsOf(*sheet).Problems)
            answers << problem.Answer;
        // With 12 answers this makes two lines, from 0 and from 6; mid() gives a shorter last line
        // when fewer than six remain. Each answer is one entry, so it must stand in the file as
        // one word.
        for (int first = 0; first < answers.size(); first += 6) {
            QStringList line = answers.mid(first, 6);
            // Only a sheet's first line carries its place, counted from 1, and its number: eight
            // words when full, against six on the next line.
            if (first == 0)
                line = QStringList { QString::number(i + 1), number } + line;
            expected << line;
        }
    }
    // The lines of the table: below the header, the words of each line from the left.
    QList<QStringList> listed;
    for (int p = sheets; p < pages.size(); ++p) {
        // Words whose centres round to the same height form a line. QMap runs through its keys in
        // ascending order, so the lines come out from the top of the page down.
        QMap<int, QList<TPdfWord>> lines;
        for (const TPdfWord& word : pages[p].Words)
            lines[qRound(word.Box.center().y())].append(word);
        for (QList<TPdfWord>& line : lines) {
            // Sorting by the left edge makes the comparison independent of the order in which the
            // words were read from the file.
            std::sort(line.begin(), line.end(),
                [](const TPdfWord& a, const TPdfWord& b) { return a.Box.left() < b.Box.left(); });
            QStringList words;
            for (const TPdfWord& word : line)
                words << word.Text;
            // A line exists only because a word was appended to it, so there is always a first
            // one.
            const QString first = words.first();
            // Lines around the table are told by their first word. A new heading or footer on
            // these pages has to be added here, or it would be taken for answers.
            if (first == QStringLiteral("枚目") || first.startsWith(u'(')
                || first.startsWith(QStringLiteral("答えの一覧"))
                || first.startsWith(QStringLiteral("問題:")) || first == QStringLiteral("Zalvino"))
                continue;
            listed << words;
        }
    }
    // Compared as a whole, so a line missing, doubled or out of order fails as well as a wrong
    // answer.
    QCOMPARE(listed, expected);
}

// No direction ticked: the dialog says why and offers no OK; the sheet stays as it was.
void tst_WrittenKinds::choicesThatCannotGiveASheetAreRefused()
{
    TShownWorksheet window;
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("単位の換算(&T)"))->trigger();
    const TSheet before = window.Form->CurrentSheet();
    QString said;
    // Starts as true so that the test fails if the dialog never opens or has no OK button.
    bool okEnabled = true;
    {
        TModalDialogs answers({ [&](QDialog& dialog) {
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                if (button->objectName().startsWith(QStringLiteral("CheckBoxDirection"))
                    && button->isChecked())
                    button->click();
                if (button->text() == QStringLiteral("OK"))
                    okEnabled = button->isEnabled();
            }
            // OK is read again once the last direction is off, because it may come before some of
            // the check boxes in the first loop.
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                if (button->text() == QStringLiteral("OK"))
                    okEnabled = button->isEnabled();
            }
            said = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"))->text();
            // Called directly, past the disabled button. If the dialog stays open it is closed
            // with reject(), so that the command can end and the sheet be compared.
            dialog.accept();
            if (dialog.isVisible())
                dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "DrillSettingsDialog" });
    }
    QVERIFY(!okEnabled);
    QCOMPARE(said, QStringLiteral("換算の向きを一つ以上えらんでください。"));
    QCOMPARE(window.Form->CurrentSheet(), before);
}

// The cups show again as the panel left them, with the question that reads 入.
void tst_WrittenKinds::theCupsComeBackAfterAWrittenKind()
{
    TShownWorksheet window;
    QVERIFY(window.Exposed);
    // Taken before any other kind is chosen, as the state that must return.
    const TSheetSettings cups = window.Form->CurrentSheet().Settings;
    window.MenuCommand(QStringLiteral("かさの計算(&P)"))->trigger();
    QVERIFY(!window.Ui.MeasuringCup[0]->isVisible());
    window.MenuCommand(QStringLiteral("計量カップ（cc）(&K)"))->trigger();
    QCOMPARE(window.Form->CurrentSheet().Settings, cups);
    QVERIFY(window.Ui.MeasuringCup[0]->isVisible());
    QVERIFY(!window.Form->findChild<TWrittenProblems*>()->isVisible());
    QCOMPARE(window.Form->findChild<QLabel*>(QStringLiteral("LabelMondai"))->text(),
        QStringLiteral("いくら入っているでしょう。"));
}

// 問題の設定 of the written kinds taken in one window is what they start with in the next, which
// still opens on the cups in cc.
void tst_WrittenKinds::problemSettingsAreRememberedForTheNextRun()
{
    const QString conversion = QStringLiteral("単位の換算(&T)");
    const QString comparison = QStringLiteral("かさくらべ(&H)");
    {
        TShownWorksheet window;
        QVERIFY(window.Exposed);
        // Chooses the kind before opening 問題の設定, since the dialog works on the kind the window is
        // showing.
        const auto set = [&window](const QString& kind, const TModalDialogs::TAnswer& answer) {
            window.MenuCommand(kind)->trigger();
            TModalDialogs answers({ answer });
            window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
            QTRY_COMPARE(answers.Seen, QStringList { "DrillSettingsDialog" });
        };
        set(conversion, [](QDialog& dialog) {
            // The two ends of the range are told apart by their accessible names; each spin box
            // that is not the lower end gets 70.
            for (QSpinBox* end : dialog.findChildren<QSpinBox*>())
                end->setValue(end->accessibleName() == QStringLiteral("範囲の下限") ? 3 : 70);
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
                if (box->text().startsWith(QStringLiteral("たすけの表")))
                    box->setChecked(true);
            }
            dialog.accept();
        });
        set(comparison, Choose({ QStringLiteral("dL・mL") }));
        // The window is destroyed at the end of this block, before the next is built, so what the
        // second one knows must have been kept outside the first.
        QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    }

    TShownWorksheet next;
    QVERIFY(next.Exposed);
    // The kind itself is not carried over, only the settings belonging to each.
    QCOMPARE(next.Form->CurrentSheet().Settings.Kind, TProblemKind::MeasuringCupCc);
    next.MenuCommand(conversion)->trigger();
    const TSheetSettings converted = next.Form->CurrentSheet().Settings;
    // The settings hold a hundred times what the dialog shows: 3 became 300 and 70 became 7000.
    QCOMPARE(converted.LowerEnd, 300);
    QCOMPARE(converted.UpperEnd, 7000);
    QVERIFY(converted.Choices.PlaceTable);
    next.MenuCommand(comparison)->trigger();
    // Compared as int so that a failure prints the two values.
    QCOMPARE(int(next.Form->CurrentSheet().Settings.Choices.Units),
        int(TUnitPair::DecilitresMillilitres));
    QVERIFY2(next.Errors.isEmpty(), qPrintable(next.Errors.join('\n')));
}

QTEST_MAIN(tst_WrittenKinds)
#include "tst_writtenkinds.moc"
