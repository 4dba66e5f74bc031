#include "DialogAnswers.h"
#include "FirstRunTest.h"
#include "KindTable.h"
#include "ModalDialogs.h"
#include "PdfPages.h"
#include "SheetTexts.h"
#include "ShownWorksheet.h"
#include "WrittenProblems.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)

// The clock kinds as a teacher uses them from the window: chosen in the menu 問題, set in
// 問題の設定, drawn, keyed, saved, printed and opened again by number.
class tst_ClockKinds : public TFirstRunTest
{
    Q_OBJECT

public:
    tst_ClockKinds()
        : TFirstRunTest(QStringLiteral("Clock"))
    { }

private slots:
    void fromTheMenuToTheNumber_data();
    void fromTheMenuToTheNumber();
};

void tst_ClockKinds::fromTheMenuToTheNumber_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("summaryPiece");
    // Whether the pupils' sheet writes each problem's answer: the time a face is drawn for.
    QTest::addColumn<bool>("answersOnThePupilsSheet");
    QTest::newRow("とけいの よみかた: 1分ごと, たすけの数字")
        << TProblemKind::ClockReading
        << QStringList { QStringLiteral("1分ごと"),
               QStringLiteral("たすけの数字（5, 10, … 55）を付ける(&N)") }
        << QStringLiteral("段階:1分ごと, 学年:1年, たすけの数字:あり") << false;
    QTest::newRow("とけいの よみかた: なんじはん, 2年")
        << TProblemKind::ClockReading
        << QStringList { QStringLiteral("なんじはん"), QStringLiteral("2年") }
        << QStringLiteral("段階:なんじはん, 学年:2年") << false;
    QTest::newRow("とけいの はりを かこう: 5分ごと, 2年, the short hand given")
        << TProblemKind::ClockDrawing
        << QStringList { QStringLiteral("5分ごと"), QStringLiteral("2年"),
               QStringLiteral("みじかい はりを かいておく(&S)") }
        << QStringLiteral("段階:5分ごと, 学年:2年, みじかい はり:あり") << true;
    QTest::newRow("時こくと時間: 3年")
        << TProblemKind::ElapsedTime << QStringList { QStringLiteral("3年") }
        << QStringLiteral("学年:3年") << false;
    QTest::newRow("時間の たんい: 時間と分")
        << TProblemKind::TimeUnits << QStringList { QStringLiteral("時間と分") }
        << QStringLiteral("単位:時間と分") << false;
}

void tst_ClockKinds::fromTheMenuToTheNumber()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, choices);
    QFETCH(QString, summaryPiece);
    QFETCH(bool, answersOnThePupilsSheet);
    const QString printed = FilePath(QStringLiteral("printed-%1.pdf").arg(DataTagFileName()));
    TShownWorksheet window(SystemMillisecondsSinceMidnight, printed);
    QVERIFY(window.Exposed);
    const TKindRow& row = KindRowOf(kind);

    window.MenuCommand(QString::fromUtf8(row.MenuItem))->trigger();
    QCOMPARE(window.Form->CurrentSheet().Settings.Kind, kind);
    auto* problems = window.Form->findChild<TWrittenProblems*>();
    QVERIFY(problems && problems->isVisible());
    QCOMPARE(int(problems->Problems().size()), row.Problems);

    {
        TModalDialogs answers({ Choose(choices) });
        window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "DrillSettingsDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const TSheet sheet = window.Form->CurrentSheet();
    QVERIFY(sheet.Settings != row.Defaults());
    QVERIFY2(window.Ui.LabelHyoudai1->text().contains(summaryPiece),
        qPrintable(window.Ui.LabelHyoudai1->text()));
    const TSheetTexts texts = SheetTextsOf(sheet);
    QCOMPARE(int(texts.Problems.size()), row.Problems);
    const QString number = window.Form->CurrentSheetNumber();
    QCOMPARE(number.front(), QChar(u'5'));

    // The pupils' sheet, saved: its number, and no answer unless it is what the pupil draws.
    const QString pupils = FilePath(QStringLiteral("pupils-%1.pdf").arg(DataTagFileName()));
    {
        TModalDialogs answers({ SaveAs(pupils) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    const QStringList pupilsWords = WordsOfPages(pupils);
    QVERIFY2(TextOfOnlyPage(pupils).contains(number), qPrintable(pupils));
    if (answersOnThePupilsSheet) {
        QStringList words = pupilsWords;
        for (const TProblem& problem : texts.Problems)
            QVERIFY2(words.removeOne(problem.Answer), qPrintable(problem.Answer));
    }

    // The key, saved and printed: every answer and the number on the page; the key of 時間の
    // たんい writes each part in its box, a story's しき stands in its box.
    window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    QVERIFY(window.Form->AnswerKey() && problems->AnswerKey());
    const QString saved = FilePath(QStringLiteral("saved-%1.pdf").arg(DataTagFileName()));
    {
        TModalDialogs answers({ SaveAs(saved) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    window.MenuCommand(QStringLiteral("印刷(&P)"))->trigger();
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    // What the key adds to the pupils' sheet holds every answer: a time asked for may stand in
    // a problem's words too (「50分 本を 読みました」), on both pages.
    for (const QString& pdf : { saved, printed }) {
        const QString text = TextOfOnlyPage(pdf);
        QVERIFY2(text.contains(number), qPrintable(pdf));
        QStringList added = WordsOfPages(pdf);
        for (const QString& word : pupilsWords)
            added.removeOne(word);
        for (const TProblem& problem : texts.Problems) {
            const bool inBoxes = row.Layout == TPageLayout::EquationColumns;
            for (const QString& part :
                inBoxes ? problem.AnswerParts : QStringList { problem.Answer }) {
                QVERIFY2(answersOnThePupilsSheet || added.removeOne(part),
                    qPrintable(part + QStringLiteral(" in ") + pdf));
            }
            if (!problem.Expression.isEmpty())
                QVERIFY2(text.contains(problem.Expression), qPrintable(problem.Expression));
        }
    }

    // The number opens exactly this sheet from another kind.
    window.MenuCommand(QStringLiteral("計量カップ（cc）(&K)"))->trigger();
    window.Form->OpenSheetNumber(number);
    QCOMPARE(window.Form->CurrentSheet().Settings, sheet.Settings);
    QCOMPARE(window.Form->CurrentSheet().Seed, sheet.Seed);
    QCOMPARE(int(problems->Problems().size()), row.Problems);
    for (std::size_t i = 0; i < texts.Problems.size(); ++i) {
        QCOMPARE(problems->Problems()[i].Text, texts.Problems[i].Text);
        QCOMPARE(problems->Problems()[i].Faces, texts.Problems[i].Faces);
    }
}

QTEST_MAIN(tst_ClockKinds)
#include "tst_clockkinds.moc"
