#include "AmountDraw.h"
#include "ClassSet.h"
#include "Colors.h"
#include "ControlInput.h"
#include "CraftedNumber.h"
#include "CupsPdf.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FirstRunTest.h"
#include "MeasuringCup.h"
#include "ModalDialogs.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "ProblemSettingsDialog.h"
#include "ProgramSettings.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SchoolCell.h"
#include "SchoolSheetLayout.h"
#include "SettingsTables.h"
#include "SheetNumber.h"
#include "SheetPrinting.h"
#include "SheetView.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"
#include "WindowSnapshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

namespace {

// Compared as the whole message, so a changed wording in the program has to be changed here as
// well.
const QString InvalidNumberText = QStringLiteral("シート番号が正しくありません。");

// Types `number` into the sheet number dialog and presses Return: the number is refused there,
// and the dialog stays open with the number as typed, until it is closed.
void RefuseInDialog(TShownWorksheet& window, const QString& number)
{
    // The results are carried out of the callback and checked after it, because a failing QVERIFY
    // leaves just the function it stands in, here the lambda. The starting values fail the checks
    // below if the callback did not run to its end.
    bool keptOpen = false;
    QString kept;
    {
        // The answer is queued before the key press that opens the dialog, so that it is there
        // when the dialog appears.
        TModalDialogs answers({ [&](QDialog& dialog) {
            // Takes the widget that has the focus instead of looking the edit up by name: a dialog
            // that opens with the focus elsewhere, or on no widget, gives null here and fails.
            auto* field = qobject_cast<QLineEdit*>(dialog.focusWidget());
            QVERIFY(field);
            // insert() puts the text at the cursor and also accepts an empty string, so the same
            // steps serve the row that presses Return on an empty field.
            field->insert(number);
            QTest::keyClick(field, Qt::Key_Return);
            keptOpen = dialog.isVisible();
            kept = field->text();
            // Read the state first, close afterwards: once rejected the dialog is hidden, and
            // isVisible() would say nothing about how it took the Return key.
            dialog.reject();
        } });
        QTest::keyClick(window.Form.get(), Qt::Key_O, Qt::ControlModifier);
        // Runs the event loop until the dialog has been seen, so the variables filled by the
        // callback are ready when the block ends.
        QTRY_COMPARE(answers.Seen, QStringList { "SheetNumberDialog" });
    }
    QVERIFY(keptOpen);
    QCOMPARE(kept, number);
}

// Clicks キャンセル on the class set's progress once, at the last moment a click made while the
// page that completes the job is drawn can be seen: as the dialog counts that page done. The
// pages are painted without the event loop, so the click is made from the dialog's own count,
// followed from the moment the dialog is made (its children are added as it is built).
class TCancelWhileMaking : public QObject
{
public:
    TCancelWhileMaking(QWidget& window, int pages)
        : FWindow(window)
        , FPages(pages)
    {
        // Installed on the application, since the widgets that paint while a page is being made
        // are not known here; a filter there sees the events of the widgets of all windows.
        qApp->installEventFilter(this);
    }
    // Ends the watch with the object's scope, before the window that FWindow refers to is
    // destroyed, as long as the object is declared after that window.
    ~TCancelWhileMaking() override { qApp->removeEventFilter(this); }

    // Read by the test afterwards: without this check, a job that stopped for another reason would
    // look like one that was cancelled. It also keeps the filter from clicking again on the paints
    // that follow.
    bool Clicked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* progress = qobject_cast<QProgressDialog*>(watched);
        if (!progress || event->type() != QEvent::ChildAdded || FFollowed.contains(progress))
            return false;
        auto* bar = progress->findChild<QProgressBar*>();
        if (!bar)
            return false;
        FFollowed << progress;
        connect(bar, &QProgressBar::valueChanged, this, [this, progress](int done) {
            if (Clicked || done != FPages || progress->parentWidget() != &FWindow
                || progress->objectName() != QStringLiteral("ClassSetProgress"))
                return;
            for (QPushButton* button : progress->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("キャンセル")) {
                    button->click();
                    Clicked = true;
                }
            }
        });
        return false;
    }

private:
    QWidget& FWindow;
    int FPages;
    QList<QPointer<QProgressDialog>> FFollowed;
};

// Answers a file dialog with `path`, checking where it started and what it suggested.
TModalDialogs::TAnswer SaveAs(const QString& path, QString* suggested)
{
    // The answer runs after SaveAs() has returned, so the path and the pointer are captured by
    // value. The string that `suggested` points to must live until the dialog has been answered.
    return [path, suggested](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        // This is the object name of the name edit in Qt's own file dialog. A native dialog of the
        // platform has no such child, and the check below would fail.
        auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The folder and the name go into one string with '|' between them, such as
        // "/home/a/Documents|sheet.pdf"; callers get the folder back with section('|', 0, 0). A
        // null pointer means that the caller does not want the suggestion.
        if (suggested)
            *suggested = files.directory().absolutePath() + QLatin1Char('|') + name->text();
        // Typed as a teacher types a name: the dialog may still be filling in its suggestion.
        name->setText(path);
        // QFileDialog makes accept() protected, while it is public in QDialog. The call through
        // the base class is still virtual, so the file dialog's own handling of the typed name
        // runs.
        static_cast<QDialog&>(files).accept();
    };
}

// From the points of a page that the program saved on `layout` to the pixels of its sheet, laid
// out at `sheet` pixels.
QTransform PageToSheet(const QPageLayout& layout, QSize sheet = TSheetView::SheetSize)
{
    return SheetOnPage(layout, PdfWriterResolution(), sheet, 72).inverted();
}

// The shape a sheet of `settings` is laid out at on a page saved on `layout`.
TSheetShape ShapeOnPage(const QPageLayout& layout, const TSheetSettings& settings)
{
    return TSheetShape::OnPage(
        settings, layout.paintRect(QPageLayout::Point), layout.fullRect(QPageLayout::Point));
}

// The whole numbers in each cup's answer blank on a page, cup 1 first; empty where none.
constexpr std::array<QPoint, 6> CupBlanks { { { 84, 342 }, { 84, 686 }, { 420, 342 }, { 420, 686 },
    { 756, 342 }, { 756, 686 } } };

// Where the blanks of a school sheet stand, problem 1 first.
std::array<QPoint, 6> SchoolBlanks(const TSheet& sheet, const TSheetShape& shape)
{
    const TSchoolKind& school = *SchoolKindOf(sheet.Settings.Kind);
    const TSchoolSheetLayout layout(school,
        TSchoolSheetLayout::MostContainers(school, sheet.Settings.UpperEnd),
        sheet.Settings.NumberedMarks, shape);
    std::array<QPoint, 6> blanks;
    for (int i = 0; i < SheetCups; ++i)
        blanks[std::size_t(i)] = layout.BlankPlace(i, sheet.Amounts[std::size_t(i)]);
    return blanks;
}

// Sorts the whole numbers of a page into the six blanks by where they stand. Units, captions and
// the sheet number are passed over because toInt() refuses them, as it would a decimal such as
// 0.5. Numbers that share a blank are joined in the order of page.Words: 3 and 4 give "34".
QStringList AmountsInBlanks(const TPdfPage& page, const QTransform& toSheet,
    const std::array<QPoint, 6>& Blanks = CupBlanks)
{
    // Starts with six empty strings, so a pupils' page, whose blanks hold no numbers, compares
    // equal to QStringList(6).
    QStringList amounts(6);
    for (const TPdfWord& word : page.Words) {
        bool number = false;
        word.Text.toInt(&number);
        if (!number)
            continue;
        // The centre decides, not the whole box, so a tall or wide digit that reaches a little
        // over the blank's edge still belongs to it.
        const QPointF centre = toSheet.map(word.Box.center());
        // A blank is 228 by 24 sheet pixels. That of cup 1 starts at (84, 342) and so spans x 84
        // to 312 and y 342 to 366: a number centred at (150, 354) goes to amounts[0], one centred
        // at (150, 400) to none.
        for (int i = 0; i < 6; ++i) {
            if (QRectF(Blanks[i], QSizeF(228, 24)).contains(centre))
                amounts[i] += word.Text;
        }
    }
    return amounts;
}

// Plain digits without a unit, the same form in which AmountsInBlanks() reads them back, so the
// two lists can be compared directly.
QStringList AmountTexts(const std::array<qint32, 6>& amounts)
{
    QStringList texts;
    for (qint32 amount : amounts)
        texts << QString::number(amount);
    return texts;
}

// The radio button captioned `caption` in `dialog`.
QRadioButton* RadioCaptioned(QDialog& dialog, const QString& caption)
{
    // An accelerator mark in the button's text does not matter: "&PDF" is compared as "PDF". Gives
    // null when no button has the caption, so a caption passed in must match the dialog's wording
    // exactly.
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->text().remove('&') == caption)
            return radio;
    }
    return nullptr;
}

// Cyan water, also where it is blended with the paper, a line or the surface.
bool IsCyan(QRgb pixel)
{
    // Green and blue must both exceed red by more than 48. Full cyan (0, 255, 255) passes and so
    // does a pale (180, 240, 240), while the grey (221, 221, 221) fails because its channels are
    // equal, and pure blue fails on green.
    return qGreen(pixel) > qRed(pixel) + 48 && qBlue(pixel) > qRed(pixel) + 48;
}

// Adds 1 for each matching pixel. The tests ask either for none at all or for more than some
// thousands, so the exact count does not matter.
int CyanPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsCyan(image.pixel(x, y));
    return count;
}

// The rows of a page of the answer list that list a sheet, each as its words from left to right:
// a line of words that starts with a whole number.
QList<QStringList> ListRows(const TPdfPage& page)
{
    // Words are gathered into lines by their vertical centres, because the order in which they
    // were read from the page need not follow the rows.
    QList<QList<TPdfWord>> lines;
    for (const TPdfWord& word : page.Words) {
        // Each word is compared with the first word of a line, so small differences cannot add up
        // along it. With a first centre at y = 100, a word at 101.5 joins the line and one at 102
        // starts a new one.
        auto line = std::find_if(lines.begin(), lines.end(), [&word](const QList<TPdfWord>& l) {
            return qAbs(l.first().Box.center().y() - word.Box.center().y()) < 2;
        });
        if (line == lines.end())
            lines.append({ word });
        else
            line->append(word);
    }
    // Puts the lines in order from top to bottom; the answer list test compares the rows with the
    // sheets in exactly this order.
    std::sort(lines.begin(), lines.end(), [](const QList<TPdfWord>& a, const QList<TPdfWord>& b) {
        return a.first().Box.top() < b.first().Box.top();
    });
    QList<QStringList> rows;
    for (QList<TPdfWord>& line : lines) {
        // Left to right matters twice: the caller compares the cells in order, and the leftmost
        // word decides below whether the line is a row for a sheet.
        std::sort(line.begin(), line.end(),
            [](const TPdfWord& a, const TPdfWord& b) { return a.Box.left() < b.Box.left(); });
        QStringList words;
        for (const TPdfWord& word : line)
            words << word.Text;
        // The leftmost word must be a whole number in full. "12" makes the line a row; a heading
        // fails, and so does a sheet number such as 1AH9-6BG0-009W. No line is empty, as each was
        // started with a word.
        bool place = false;
        words.first().toInt(&place);
        if (place)
            rows << words;
    }
    return rows;
}

// The sheet number in the footer of a page.
QString NumberOnPage(const TPdfPage& page)
{
    // The number is the word that follows the label in reading order. The bound i + 1 keeps a
    // label that ends the page from reading past the list; the result is then empty, as it is on a
    // page without the label.
    for (int i = 0; i + 1 < page.Words.size(); ++i) {
        if (page.Words[i].Text == QStringLiteral("シート番号"))
            return page.Words[i + 1].Text;
    }
    return QString();
}

} // namespace

// Lets the settings travel through a test data column and QFETCH. The macro has to stand outside
// any namespace, hence after the unnamed one has ended.
Q_DECLARE_METATYPE(TSheetSettings)

class tst_SheetCommands : public TFirstRunTest
{
    Q_OBJECT

public:
    tst_SheetCommands()
        : TFirstRunTest(QStringLiteral("School"))
    { }

private slots:
    void menusHoldTheirCommandsAboveTheSheet();
    void answerKeyShowsTheAmountsInRed();
    void savesTheSheetAsOnePdfPage();
    void failedSaveReachesTheErrorBox();
    void classSetIntoOnePdfFile_data();
    void classSetIntoOnePdfFile();
    void classSetSaysWhenSixAmountsCannotBeDrawn();
    void cancelAtTheLastPageStopsTheClassSet_data();
    void cancelAtTheLastPageStopsTheClassSet();
    void classSetWhileTypingTakesTheEndsAsLeft();
    void aNameWithDoubleQuotesIsRefused();
    void openingANumberSetsThePanelAndTheAmounts();
    void wrongNumberIsRefused_data();
    void wrongNumberIsRefused();
    void numbersAsTeachersCopyThemOpen();
    void numbersThePanelCannotShowChangeNothing_data();
    void numbersThePanelCannotShowChangeNothing();
    void everyNumberOpensExactlyItsSheet_data();
    void everyNumberOpensExactlyItsSheet();
    void previewShowsTheSheetAndChangesNothing();
    void everyPageOfTheSheetIsTheSamePage();
    void aSchoolKindDrawsInItsOwnUnits_data();
    void aSchoolKindDrawsInItsOwnUnits();
    void theCupsComeBackAsThePanelKeptThem();
    void problemSettingsSetTheRangeOfTheNextDraws();
    void aSchoolKeyWritesEachPartOfTheAnswer();
    void schoolSheetsAreLegibleOnA4_data();
    void schoolSheetsAreLegibleOnA4();
    void aNumberOpensItsKindOfProblem();
    void openingANumberSetsBothEnds_data();
    void openingANumberSetsBothEnds();
    void pdfFileNameSaysKeyOnlyForAKey_data();
    void pdfFileNameSaysKeyOnlyForAKey();
    void previewAndItsPrintShowTheSheet_data();
    void previewAndItsPrintShowTheSheet();
    void blackAndWhiteReachesEveryPage();
    void previewOpensWithTheWholePageReadable_data();
    void previewOpensWithTheWholePageReadable();
    void statusBarSaysWhatWasWritten_data();
    void statusBarSaysWhatWasWritten();
    void fileDialogShowsWholeNames();
    void answerListGivesEverySheetsAnswers_data();
    void answerListGivesEverySheetsAnswers();
    void fileDialogStartsInTheFolderOfTheLastPdf();
    void problemSettingsAreRememberedForTheNextRun();
    void statusMessageGoesAfterAFewSeconds();
    void blackAndWhiteTurnsASchoolSheetsWaterGrey();
    void numberOfMarksTheDialogCannotNumberChangesNothing();
};

void tst_SheetCommands::menusHoldTheirCommandsAboveTheSheet()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    const QList<QAction*> menus = window.Form->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(menus[1]->text(), QStringLiteral("問題(&M)"));
    QCOMPARE(menus[2]->text(), QStringLiteral("表示(&V)"));

    QStringList file;
    for (QAction* action : menus[0]->menu()->actions()) {
        if (!action->isSeparator())
            file << action->text() + QLatin1Char('|') + action->shortcut().toString();
    }
    QCOMPARE(file,
        (QStringList { "シート番号から開く(&O)...|Ctrl+O", "PDFに保存(&D)...|Ctrl+S",
            "クラス分を作成(&K)...|", "印刷プレビュー(&V)...|", "印刷(&P)|Ctrl+P",
            "プリンタ設定(&U)...|", "終了(&X)|Ctrl+Q" }));
    // A line stands between the groups of kinds, and before 問題の設定.
    QStringList problems;
    for (QAction* action : menus[1]->menu()->actions()) {
        if (action->isSeparator())
            problems << QStringLiteral("—");
        else
            problems << action->text() + QLatin1Char('|') + (action->isChecked() ? "checked" : "");
    }
    QCOMPARE(problems,
        (QStringList { "計量カップ（cc）(&K)|checked", "1Lます（L・dL）(&L)|",
            "1dLます（dL・mL）(&D)|", "1Lの計量カップ（mL）(&C)|", "1Lます・小数（L）(&S)|",
            "1Lますと1dLます（L・dL）(&B)|", "1dLます・小数（dL）(&F)|", "—", "単位の換算(&T)|",
            "かさの計算(&P)|", "文章題(&W)|", "かさくらべ(&H)|", "—", "とけいの よみかた(&R)|",
            "とけいの はりを かこう(&G)|", "時こくと時間(&J)|", "時間の たんい(&U)|", "—",
            "問題の設定(&E)...|" }));
    const QList<QAction*> view = menus[2]->menu()->actions();
    QCOMPARE(view.size(), 2);
    QCOMPARE(view[0]->text(), QStringLiteral("答えを表示(&A)"));
    QCOMPARE(view[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(view[1]->text(), QStringLiteral("白黒印刷向け(&B)"));
    QCOMPARE(view[1]->shortcut(), QKeySequence());
    for (const QAction* item : view) {
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
    }

    // The client area keeps its size, and the sheet its places, under the menu bar.
    QWidget* client = window.Form->ClientArea();
    QCOMPARE(client->size(), QSize(1028, 740));
    QVERIFY(client->mapTo(window.Form.get(), QPoint(0, 0)).y()
        >= window.Form->menuBar()->geometry().bottom());
    QCOMPARE(window.Ui.PanelButtons->mapTo(client, QPoint(0, 0)), QPoint(72, 40));
    QCOMPARE(window.Ui.MeasuringCup[5]->mapTo(client, QPoint(0, 0)), QPoint(736, 400));
}

void tst_SheetCommands::answerKeyShowsTheAmountsInRed()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QAction* key = window.MenuCommand(QStringLiteral("答えを表示(&A)"));
    QVERIFY(key);

    // Run once when the key is turned on and again after a new draw, since the red amounts have to
    // follow the cups and not keep the values of the first sheet.
    const auto checkKey = [&] {
        QVERIFY(window.Form->findChild<QLabel*>(QStringLiteral("LabelAnswerKey"))->isVisible());
        for (int i = 0; i < 6; ++i) {
            QLabel* blank = window.Ui.LabelAnswer[i];
            auto* amount
                = window.Form->findChild<QLabel*>(QStringLiteral("LabelKeyAmount%1").arg(i + 1));
            // The expected number comes from the cup itself, so the label and the accessible
            // description are held against the amount that is drawn.
            const int value = window.Ui.MeasuringCup[i]->Value();
            QVERIFY(amount->isVisible());
            QCOMPARE(amount->text(), QString::number(value));
            QCOMPARE(amount->palette().color(QPalette::WindowText), QColor(Qt::red));
            // In the blank, in its row, ending before the unit ("ミリリットル" fills the
            // blank's last 144 pixels).
            QCOMPARE(amount->y(), blank->y());
            QVERIFY(amount->x() > blank->x());
            // In a blank 228 pixels wide this leaves the first 84 pixels for the amount, as 228 -
            // 144 = 84.
            QVERIFY(amount->geometry().right() < blank->x() + blank->width() - 144);
            QVERIFY(blank->accessibleDescription().contains(QString::number(value)));
        }
    };
    key->trigger();
    QVERIFY(window.Form->AnswerKey());
    checkKey();
    QTest::mouseClick(window.Ui.ButtonNew, Qt::LeftButton);
    checkKey();

    // The same command turns the key off again.
    key->trigger();
    QVERIFY(!window.Form->AnswerKey());
    QVERIFY(!window.Form->findChild<QLabel*>(QStringLiteral("LabelAnswerKey"))->isVisible());
    // The description read to a screen reader must lose the answer too, not just the picture;
    // otherwise the pupils' sheet would still give it away.
    QVERIFY(!window.Ui.LabelAnswer[0]->accessibleDescription().contains(
        QString::number(window.Ui.MeasuringCup[0]->Value())));
    QVERIFY(window.Errors.isEmpty());
}

void tst_SheetCommands::savesTheSheetAsOnePdfPage()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    const TWindowSnapshot before(window);
    const QString number = window.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());

    const QString path = FilePath(QStringLiteral("key.pdf"));
    QString suggested;
    {
        TModalDialogs answers({ SaveAs(path, &suggested) });
        QTest::keyClick(window.Form.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(suggested.section('|', 0, 0),
        documents.exists() ? documents.absolutePath() : QDir::home().absolutePath());
    QVERIFY2(suggested.contains(QStringLiteral("200cc")) && suggested.contains(number),
        qPrintable(suggested));
    QVERIFY(TWindowSnapshot(window) == before);

    const QList<TPdfPage> pages = ReadPdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].Size.width() > pages[0].Size.height());
    QCOMPARE(NumberOnPage(pages[0]), number);
    const QTransform toSheet = PageToSheet(PdfPageLayout(*window.Printer));
    QCOMPARE(AmountsInBlanks(pages[0], toSheet), AmountTexts(before.Sheet.Amounts));
    // Vectors with embedded fonts: every font embedded, no picture.
    const QList<TPdfFont> fonts = PdfFonts(path);
    QVERIFY(!fonts.isEmpty());
    for (const TPdfFont& font : fonts)
        QVERIFY2(font.Embedded, qPrintable(font.Name + " (" + font.Type + ") is not embedded"));
    QCOMPARE(RasterContent(path), QString());
}

// A save that fails reaches the error box, and the window goes on; the success of the save
// before it no longer stands in the status bar beside the error.
void tst_SheetCommands::failedSaveReachesTheErrorBox()
{
    // A folder that cannot be written: here a file stands where the folder should be.
    const QString path = FilePath(QStringLiteral("kept.pdf"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the file that was there");
    }
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    const auto save = [&window](const QString& to) {
        TModalDialogs answers({ SaveAs(to, nullptr) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen.size(), 1);
    };
    save(FilePath(QStringLiteral("saved-before.pdf")));
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QStatusBar* status = window.Form->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    QCOMPARE(status->currentMessage(),
        QStringLiteral("PDFファイル「saved-before.pdf」を保存しました。"));

    save(path + QStringLiteral("/sheet.pdf"));
    QCOMPARE(window.Errors.size(), 1);
    QVERIFY(window.Errors[0].startsWith(QStringLiteral("PDFファイルを保存できませんでした。")));
    QCOMPARE(status->currentMessage(), QString());
    QVERIFY(window.Ui.PanelButtons->isVisible());
    QVERIFY(window.Ui.GroupBoxStart->isVisible());
}

void tst_SheetCommands::classSetIntoOnePdfFile_data()
{
    // The number is the place of the radio button to click in the class set dialog.
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<int>>("sheetOfPage"); // 1, 2, 3 for sheets; -1, -2, -3 for keys
    QTest::newRow("no keys") << 0 << QList<int> { 1, 2, 3 };
    QTest::newRow("a key after each sheet") << 1 << QList<int> { 1, -1, 2, -2, 3, -3 };
    QTest::newRow("keys at the end") << 2 << QList<int> { 1, 2, 3, -1, -2, -3 };
}

void tst_SheetCommands::classSetIntoOnePdfFile()
{
    QFETCH(int, keys);
    QFETCH(QList<int>, sheetOfPage);

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    const TWindowSnapshot before(window);
    const QString path = FilePath(QStringLiteral("class%1.pdf").arg(keys));
    {
        const auto chooseSet = [keys](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(3);
            const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
            QCOMPARE(radios.size(), 6);
            radios[keys]->click();
            radios[5]->click(); // PDFファイル
            dialog.accept();
        };
        TModalDialogs answers({ chooseSet, SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen, (QStringList { "ClassSetDialog", "PdfFileDialog" }));
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QVERIFY(TWindowSnapshot(window) == before);

    QVERIFY2(QFile::exists(path), qPrintable(path + " was not written"));
    const QList<TPdfPage> pages = ReadPdfPages(path);
    QCOMPARE(pages.size(), sheetOfPage.size());
    const QTransform toSheet = PageToSheet(PdfPageLayout(*window.Printer));
    QMap<int, QString> numbers;
    for (int i = 0; i < pages.size(); ++i) {
        const int sheet = sheetOfPage[i];
        const QString number = NumberOnPage(pages[i]);
        const std::optional<TSheet> opened = SheetFromNumber(number);
        QVERIFY2(opened, qPrintable(QStringLiteral("page %1: number '%2'").arg(i + 1).arg(number)));
        QCOMPARE(opened->Settings, before.Sheet.Settings);
        if (sheet > 0) {
            QVERIFY2(!numbers.values().contains(number), "two sheets with one number");
            numbers[sheet] = number;
            QCOMPARE(AmountsInBlanks(pages[i], toSheet), QStringList(6));
        } else {
            QCOMPARE(number, numbers.value(-sheet));
            QCOMPARE(AmountsInBlanks(pages[i], toSheet), AmountTexts(opened->Amounts));
        }
    }
}

void tst_SheetCommands::classSetSaysWhenSixAmountsCannotBeDrawn()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    // Step 10 cc, the upper end down to 60, then 20 cc: the range 0 … 60 holds four amounts.
    ClickIndicator(window.Ui.RadioButtonDivision10cc);
    // The arrow key moves by the chosen step, so the step of 10 must be set before: fourteen
    // presses take the upper end from 200 to 200 - 140 = 60. Choosing 20 cc afterwards leaves 0,
    // 20, 40 and 60, too few for six different amounts.
    window.Ui.SpinEditMax->setFocus();
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(window.Ui.SpinEditMax, Qt::Key_Down);
    ClickIndicator(window.Ui.RadioButtonDivision20cc);
    QCOMPARE(window.Ui.SpinEditMin->Value(), 0);
    QCOMPARE(window.Ui.SpinEditMax->Value(), 60);
    QCOMPARE(window.Errors.size(), 1); // the failed draw
    // Without six amounts there is no sheet, and so there is no number for one.
    QCOMPARE(window.Form->CurrentSheetNumber(), QString());

    // Both start at the value that fails, so the test does not pass if the callback was not run or
    // found no OK button.
    bool said = false;
    bool okOffered = true;
    {
        TModalDialogs answers({ [&](QDialog& dialog) {
            auto* why = dialog.findChild<QLabel*>(QStringLiteral("LabelCannotDraw"));
            said = why && why->isVisible();
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("OK"))
                    okOffered = button->isEnabled();
            }
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen.size(), 1);
    }
    QVERIFY(said);
    QVERIFY(!okOffered);
}

void tst_SheetCommands::cancelAtTheLastPageStopsTheClassSet_data()
{
    QTest::addColumn<bool>("toPdfFile");
    QTest::newRow("to the printer") << false;
    QTest::newRow("into a PDF file") << true;
}

// キャンセル clicked while the class set's last page is being made: the job stops there, and
// neither a file nor a print is made.
void tst_SheetCommands::cancelAtTheLastPageStopsTheClassSet()
{
    QFETCH(bool, toPdfFile);

    // A folder of its own, because the last check wants it empty; the shared folder holds the
    // files of other tests.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    // The second argument is the file into which this window's printer prints, so a print can be
    // looked for like a saved file.
    TShownWorksheet window(NoonClock, printed);
    QVERIFY(window.Exposed);
    constexpr int Sheets = 3;
    // Declared after the window and therefore destroyed before it, which matters because it keeps
    // a reference to the form.
    TCancelWhileMaking cancel(*window.Form, Sheets);
    {
        // The list grows with the target: printing asks one dialog, a PDF file also asks for the
        // name. The wait below uses the list's size and so fits both.
        QList<TModalDialogs::TAnswer> steps { [toPdfFile](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(Sheets);
            RadioCaptioned(dialog, QStringLiteral("答えを付けない"))->click();
            RadioCaptioned(
                dialog, toPdfFile ? QStringLiteral("PDFファイル") : QStringLiteral("プリンタ"))
                ->click();
            dialog.accept();
        } };
        if (toPdfFile)
            steps << SaveAs(saved, nullptr);
        TModalDialogs answers(steps);
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen.size(), steps.size());
    }
    // Shows that the last page was really reached and the button clicked; without it an empty
    // folder would prove little.
    QVERIFY(cancel.Clicked);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    // Hidden files are listed too, so a half-written file under a name that starts with a dot
    // would also be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A lower end typed as -30 and the class set made from the menu while the edit keeps the focus:
// every sheet takes the lower end the edit shows once left, 0, and its number opens it.
void tst_SheetCommands::classSetWhileTypingTakesTheEndsAsLeft()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    ClickIndicator(window.Ui.RadioGroupCapacity->Button(2));
    TSpinEdit* lower = window.Ui.SpinEditMin;
    lower->setFocus();
    lower->selectAll();
    QTest::keyClicks(lower, QStringLiteral("-30"));
    const QString path = FilePath(QStringLiteral("typing.pdf"));
    {
        const auto chooseSet = [](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(2);
            // The dialog starts with the choices of the set made before.
            RadioCaptioned(dialog, QStringLiteral("答えを付けない"))->click();
            RadioCaptioned(dialog, QStringLiteral("PDFファイル"))->click();
            dialog.accept();
        };
        TModalDialogs answers({ chooseSet, SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen, (QStringList { "ClassSetDialog", "PdfFileDialog" }));
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(lower->Text(), QStringLiteral("0"));
    const QList<TPdfPage> pages = ReadPdfPages(path);
    QCOMPARE(pages.size(), 2);
    for (const TPdfPage& page : pages) {
        const std::optional<TSheet> opened = SheetFromNumber(NumberOnPage(page));
        QVERIFY2(opened, qPrintable(NumberOnPage(page)));
        QCOMPARE(opened->Settings, window.Form->CurrentSheet().Settings);
        QCOMPARE(opened->Settings.LowerEnd, 0);
    }
}

// Qt's file dialog would read the name as a list of quoted names and save "d.pdf"; the name is
// refused instead, and the dialog stays open with the name as typed.
void tst_SheetCommands::aNameWithDoubleQuotesIsRefused()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Quotes, spaces and a part outside the quotes in one name, the mixture that a list of quoted
    // names would be cut out of.
    const QString typed = QStringLiteral("a b \"d\" シート.pdf");
    bool keptOpen = false;
    QString kept;
    {
        TModalDialogs answers({ [&](QDialog& dialog) {
            // Points the dialog at the empty folder, so that whatever might be saved from the
            // typed name ends up where the last check looks.
            static_cast<QFileDialog&>(dialog).setDirectory(dir.path());
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            // Return is pressed in the edit, as on a keyboard; the helper SaveAs() calls accept()
            // directly instead.
            QTest::keyClick(name, Qt::Key_Return);
            keptOpen = dialog.isVisible();
            kept = name->text();
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    QVERIFY(keptOpen);
    QCOMPARE(kept, typed);
    QCOMPARE(window.Errors.size(), 1);
    QVERIFY2(window.Errors[0].contains(QStringLiteral("二重引用符")), qPrintable(window.Errors[0]));
    // Neither the typed name nor a part of it, such as d.pdf, became a file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A sheet made in one window opens in another with the same panel, amounts and number.
void tst_SheetCommands::openingANumberSetsThePanelAndTheAmounts()
{
    // Another clock than that of the second window, so the two start with different draws and the
    // amounts can agree only if the number brought them over.
    TShownWorksheet made(TTestClock(12'345'678));
    QVERIFY(made.Exposed);
    // The capacity, the density, the unit and the step are all chosen anew, so the second window
    // has to set each of these groups from the number.
    ClickIndicator(made.Ui.RadioGroupCapacity->Button(3));
    ClickIndicator(made.Ui.RadioGroupSparselyDensely->Button(0));
    ClickIndicator(made.Ui.RadioGroupUnit->Button(0));
    ClickIndicator(made.Ui.RadioButtonDivision50cc);
    const TWindowSnapshot madeState(made);
    QVERIFY(!madeState.Number.isEmpty());

    TShownWorksheet opening(NoonClock);
    QVERIFY(opening.Exposed);
    // Typed as a teacher might: small letters, no hyphens, full-width digits are fine too.
    const QString typed = QString(madeState.Number).remove('-').toLower();
    {
        TModalDialogs answers({ [&typed](QDialog& dialog) {
            QWidget* field = dialog.focusWidget();
            // Checks the focus by name first, as the keys go to whatever widget has it. A null
            // field gives an empty name and fails here instead of being typed into.
            QCOMPARE(field ? field->objectName() : QString(), QStringLiteral("EditSheetNumber"));
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        } });
        QTest::keyClick(opening.Form.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(answers.Seen, QStringList { "SheetNumberDialog" });
    }
    QVERIFY2(opening.Errors.isEmpty(), qPrintable(opening.Errors.join('\n')));
    const TWindowSnapshot openedState(opening);
    // Compared part by part, so that a failure says which part differs: the number, the sheet, the
    // texts, the checked buttons or the items.
    QCOMPARE(openedState.Number, madeState.Number);
    QCOMPARE(openedState.Sheet, madeState.Sheet);
    QCOMPARE(openedState.Texts, madeState.Texts);
    QCOMPARE(openedState.Checked, madeState.Checked);
    QCOMPARE(openedState.Items, madeState.Items);
}

void tst_SheetCommands::wrongNumberIsRefused_data()
{
    // The rows name a way of spoiling the number, since the number itself is known only once a
    // window has drawn its sheet.
    QTest::addColumn<QString>("change");
    QTest::newRow("one character changed") << "change";
    QTest::newRow("two characters swapped") << "swap";
    QTest::newRow("too short") << "short";
    QTest::newRow("too long") << "long";
    QTest::newRow("empty") << "empty";
}

void tst_SheetCommands::wrongNumberIsRefused()
{
    QFETCH(QString, change);
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    // The hyphens go first, so that each position used below holds a character of the number and
    // not a separator.
    QString number = window.Form->CurrentSheetNumber().remove('-');
    // The third character and a pair of neighbours are changed below, so the number has to be long
    // enough for both.
    QVERIFY(number.size() > 4);
    // The new character is 7, or 8 where a 7 stood, so the number is certain to differ from the
    // valid one in exactly one place.
    if (change == "change")
        number[2] = number[2] == QLatin1Char('7') ? QLatin1Char('8') : QLatin1Char('7');
    else if (change == "swap") {
        // Looks for the first two neighbours that differ, as swapping equal ones would leave the
        // number valid. In 1AH9 the first pair already differs and gives A1H9; in 11A9 the second
        // pair is swapped and gives 1A19.
        int i = 0;
        while (i + 1 < number.size() && number[i] == number[i + 1])
            ++i;
        std::swap(number[i], number[i + 1]);
    } else if (change == "short")
        number.chop(1);
    else if (change == "long")
        number += QLatin1Char('7');
    else
        number.clear();
    const TWindowSnapshot before(window);
    RefuseInDialog(window, number);
    QCOMPARE(window.Errors, QStringList { InvalidNumberText });
    // The snapshot was taken just before the attempt, so the panel and the sheet have to come
    // through the refusal unchanged.
    QVERIFY(TWindowSnapshot(window) == before);
}

void tst_SheetCommands::numbersAsTeachersCopyThemOpen()
{
    // A different clock from the opening window's, so the sheet that comes up cannot be the one
    // that window already showed.
    TShownWorksheet made([] { return 23'456'789; });
    QVERIFY(made.Exposed);
    const QString number = made.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());

    // From a spreadsheet cell, written with the long vowel mark of a Japanese keyboard.
    TShownWorksheet opening(NoonClock);
    QVERIFY(opening.Exposed);
    // The tab and the line break are what comes along with a copied cell. The dialog has to pass
    // over them and read the long vowel marks as hyphens.
    QGuiApplication::clipboard()->setText(QString(number).replace(u'-', u'ー') + "\t\n");
    {
        TModalDialogs answers({ [](QDialog& dialog) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        } });
        QTest::keyClick(opening.Form.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(answers.Seen, QStringList { "SheetNumberDialog" });
    }
    QVERIFY2(opening.Errors.isEmpty(), qPrintable(opening.Errors.join('\n')));
    QCOMPARE(opening.Form->CurrentSheetNumber(), number);
    QCOMPARE(opening.Form->CurrentSheet(), made.Form->CurrentSheet());
}

// Numbers of settings the panel cannot show, as a teacher might make them up: each is refused
// as it is typed, and the window stays exactly as it was, its panel and its sheet.
void tst_SheetCommands::numbersThePanelCannotShowChangeNothing_data()
{
    QTest::addColumn<QStringList>("numbers");

    using namespace CupKinds;
    // The third to fifth values are the step, the lower end and the upper end; the number after
    // the braces is the seed. These are valid in form, so each must be refused for its settings
    // and not for a mistyped character.
    QTest::newRow("100cc by 100, a step the panel disables")
        << QStringList { CraftedNumber({ bc0100, scMedium, 100, 100, 1000, ukJapanese }, 1) };
    QTest::newRow("upper end 5000 on 200cc")
        << QStringList { CraftedNumber({ bc0200, scMedium, 20, 20, 5000, ukJapanese }, 1) };
    QTest::newRow("lower end -30 to 500 by 50 on 500cc")
        << QStringList { CraftedNumber({ bc0500, scFew, 50, -30, 500, ukJapanese }, 1) };

    // On every capacity, every step: the steps its panel disables, and with its enabled ones
    // ends beyond the edits' bounds or closer than five steps.
    QStringList generated;
    for (const TCapacitySetting& capacity : CapacitySettings) {
        const int c = capacity.Capacity;
        for (const TStepSetting& step : StepSettings) {
            const int s = step.Step;
            // The capacity and the step come from the two loops; a case below gives just its two
            // ends.
            const auto add = [&](int lowerEnd, int upperEnd) {
                generated << CraftedNumber(
                    { capacity.BeakerCapacity, scLot, s, lowerEnd, upperEnd, ukSign }, 4321);
            };
            // Steps above the capacity's own step are disabled in its panel, so even the plain
            // range 0 to c has to be refused. No finer cases are needed for them.
            if (s > capacity.OwnStep) {
                add(0, c);
                add(s, c);
                continue;
            }
            // The first four cases reach outside 0 to c, below or above. For 200 cc by 20 they are
            // -20 to 200, -1 to 200, 20 to 201 and 20 to 220.
            add(-s, c);
            add(-1, c);
            add(s, c + 1);
            add(s, c + s);
            // Then come ranges one short of five steps, at the bottom and at the top: for 200 cc
            // by 20 these are 0 to 99 and 101 to 200, each 99 wide where 100 is the least.
            add(0, 5 * s - 1);
            add(c - 5 * s + 1, c);
            // Last, the ends the wrong way round.
            add(c, 0);
        }
    }
    QTest::newRow("generated: each capacity and step, just beyond the panel") << generated;
}

void tst_SheetCommands::numbersThePanelCannotShowChangeNothing()
{
    QFETCH(QStringList, numbers);

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    const TWindowSnapshot before(window);
    const QStringList enabled = window.Ui.EnabledSteps();
    // The first number goes through the dialog as a teacher would type it; the rest go to the
    // window directly, which spares a dialog for each generated number.
    RefuseInDialog(window, numbers.first());
    // OpenSheetNumber() throws when it refuses a number, as the last test of this class shows.
    // Within Dispatch() the message ends up in window.Errors, where the next check counts one for
    // each number.
    for (const QString& number : numbers.mid(1))
        Dispatch([&] { window.Form->OpenSheetNumber(number); });
    QCOMPARE(window.Errors, QStringList(numbers.size(), InvalidNumberText));
    QVERIFY(TWindowSnapshot(window) == before);
    QCOMPARE(window.Ui.EnabledSteps(), enabled);
    QCOMPARE(window.Draws, 5); // those of the start
}

// A number opens exactly its sheet, and the panel then shows its very settings, whatever state
// the panel was left in: the footer shows the number opened.
void tst_SheetCommands::everyNumberOpensExactlyItsSheet_data()
{
    QTest::addColumn<QString>("before"); // what the teacher did before opening
    QTest::addColumn<TSheetSettings>("settings");

    using namespace CupKinds;
    // The ends sit at the limits of what the panel allows. 0 to 50 by 10 and 1 to 501 by 100 are
    // exactly five steps wide, and 7 to 193 by 20 has ends that are not on the series of the step.
    const QList<std::pair<const char*, TSheetSettings>> sheets {
        { "100cc by 10, 0 to 50: five steps from 0", { bc0100, scFew, 10, 0, 50, ukSign } },
        { "100cc by 1, 95 to 100: five steps at the top", { bc0100, scLot, 1, 95, 100, ukSign } },
        { "200cc by 20, 7 to 193: ends off the series", { bc0200, scLot, 20, 7, 193, ukSign } },
        { "500cc by 2, 0 to 500", { bc0500, scMedium, 2, 0, 500, ukJapanese } },
        { "1000cc by 100, 1 to 501", { bc1000, scFew, 100, 1, 501, ukJapanese } },
        { "1000cc by 100, 500 to 1000", { bc1000, scMedium, 100, 500, 1000, ukSign } },
    };
    // The second text is a small script: actions separated by ';', each a verb and a number,
    // carried out by the test below. An empty script leaves the panel as it starts.
    const QList<std::pair<const char*, const char*>> states {
        { "nothing", "" },
        { "100cc chosen at 10cc with the lower end at 150", "step 10; min 150; capacity 0" },
        { "the upper end down to 60 at 10cc, then 20cc", "step 10; maxdown 14; step 20" },
        { "1000cc at 1cc, the lower end at 990", "capacity 3; step 1; min 990" },
    };
    // Pairs each state with each sheet: four states times six sheets make 24 rows.
    for (const auto& [state, script] : states) {
        for (const auto& [sheet, settings] : sheets)
            QTest::addRow("%s, after %s", sheet, state) << QString(script) << settings;
    }
}

void tst_SheetCommands::everyNumberOpensExactlyItsSheet()
{
    QFETCH(QString, before);
    QFETCH(TSheetSettings, settings);

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    // Skipping empty parts lets the empty script run no action at all.
    for (const QString& action : before.split(';', Qt::SkipEmptyParts)) {
        // The space after a ';' is trimmed before the action is split: " maxdown 14" gives the
        // verb "maxdown" and the number 14.
        const QString verb = action.trimmed().section(' ', 0, 0);
        const int argument = action.trimmed().section(' ', 1).toInt();
        if (verb == "capacity") {
            ClickIndicator(window.Ui.RadioGroupCapacity->Button(argument));
        } else if (verb == "step") {
            // The buttons stand in the order of StepSettings, so the row whose Step is the number
            // is also the place of its button.
            ClickIndicator(window.Ui.StepButtons()[std::size_t(
                RowOf(StepSettings, &TStepSetting::Step, argument))]);
        } else if (verb == "min") {
            window.Ui.SpinEditMin->setFocus();
            window.Ui.SpinEditMin->selectAll();
            QTest::keyClicks(window.Ui.SpinEditMin, QString::number(argument));
            // Moving the focus away ends the typing, so the panel takes the new lower end before
            // the next action.
            window.Ui.ButtonNew->setFocus();
        } else if (verb == "maxdown") {
            window.Ui.SpinEditMax->setFocus();
            for (int i = 0; i < argument; ++i)
                QTest::keyClick(window.Ui.SpinEditMax, Qt::Key_Down);
            window.Ui.ButtonNew->setFocus();
        }
    }
    // Getting into the state may itself report errors, as when 0 to 60 by 20 cannot be drawn. They
    // are dropped, so that the check below sees those of the opening alone.
    window.Errors.clear();

    TSheet sheet;
    // The wanted sheet is put together without the window: the amounts are drawn from the settings
    // and the seed, and the number is made from the sheet. The window must arrive at the same
    // sheet from the number alone.
    sheet.Settings = settings;
    sheet.Seed = 54'321;
    sheet.Amounts
        = DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, sheet.Seed).Amounts;
    const QString number = SheetNumber(sheet);
    QVERIFY(!number.isEmpty());
    Dispatch([&] { window.Form->OpenSheetNumber(number); });
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(window.Form->CurrentSheet(), sheet);
    QCOMPARE(window.Form->CurrentSheetNumber(), number);
    // The texts are compared, not just the values, so what the teacher sees in the edits is what
    // the number says.
    QCOMPARE(window.Ui.SpinEditMin->Text(), QString::number(settings.LowerEnd));
    QCOMPARE(window.Ui.SpinEditMax->Text(), QString::number(settings.UpperEnd));
    // Exactly one step may be checked, and the next check wants it enabled too: a checked but
    // disabled button would show a step that cannot be chosen.
    QCOMPARE(window.Ui.CheckedSteps(), QStringList { QStringLiteral("%1cc").arg(settings.Step) });
    QVERIFY(window.Ui.CheckedSteps().size() == 1
        && window.Ui.EnabledSteps().contains(window.Ui.CheckedSteps().first()));
    const QString line = window.Ui.LabelHyoudai1->text();
    QVERIFY2(line.contains(
                 QStringLiteral("範囲:%1cc ～ %2cc").arg(settings.LowerEnd).arg(settings.UpperEnd)),
        qPrintable(line));
}

void tst_SheetCommands::previewShowsTheSheetAndChangesNothing()
{
    TShownWorksheet window(NoonClock, FilePath(QStringLiteral("preview.pdf")));
    QVERIFY(window.Exposed);
    const TWindowSnapshot before(window);
    {
        TModalDialogs answers({ [](QDialog& dialog) {
            QVERIFY(qobject_cast<QPrintPreviewDialog*>(&dialog));
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("印刷プレビュー(&V)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PrintPreviewDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    TWindowSnapshot after(window);
    after.Orientation = before.Orientation; // the preview shows the page landscape
    QVERIFY(after == before);
}

// The PDF file of the sheet saved from the window at its size and from a larger window, and the
// first key of a class set drawn from the same seed: one page. On the printer, the page printed
// from the preview and that of the class set printed: one page too.
void tst_SheetCommands::everyPageOfTheSheetIsTheSamePage()
{
    const QString printed = FilePath(QStringLiteral("printed.pdf"));
    TShownWorksheet window(NoonClock, printed);
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    const auto save = [&](const QString& name) {
        const QString path = FilePath(name);
        TModalDialogs answers({ SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        [&] { QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" }); }();
        return path;
    };
    // One sheet and its key after it, to a PDF file or to the printer.
    const auto classSet = [&](const QString& path) {
        const auto oneSheet = [toFile = !path.isEmpty()](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(1);
            const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
            radios[1]->click();
            radios[toFile ? 5 : 4]->click();
            dialog.accept();
        };
        TModalDialogs answers({ oneSheet, SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen.value(0), QStringLiteral("ClassSetDialog"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    };
    constexpr int Dpi = 60;

    const QString shownSize = save(QStringLiteral("shown-size.pdf"));
    window.Form->resize(1270, 1000);
    QTRY_COMPARE(window.Form->ClientArea()->width(), 1270);
    const QString larger = save(QStringLiteral("larger-window.pdf"));
    const QString classSetFile = FilePath(QStringLiteral("class-set.pdf"));
    classSet(classSetFile);
    const QImage page = RenderPdfPage(shownSize, 1, Dpi);
    QVERIFY(!page.isNull());
    const auto red = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80; };
    QVERIFY(BoundsOf(page, page.rect(), red).isValid()); // the key's amounts
    QCOMPARE(RenderPdfPage(larger, 1, Dpi), page);
    QCOMPARE(RenderPdfPage(classSetFile, 2, Dpi), page);

    {
        TModalDialogs answers({ [](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            preview->print();
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("印刷プレビュー(&V)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PrintPreviewDialog" });
    }
    const QImage fromPreview = RenderPdfPage(printed, 1, Dpi);
    QVERIFY(BoundsOf(fromPreview, fromPreview.rect(), red).isValid());
    classSet(QString());
    QCOMPARE(RenderPdfPage(printed, 2, Dpi), fromPreview);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

void tst_SheetCommands::aSchoolKindDrawsInItsOwnUnits_data()
{
    QTest::addColumn<int>("kind"); // a row of SchoolKinds
    // The row number is passed instead of the kind itself, so a new row in SchoolKinds is tested
    // without a change here.
    for (std::size_t i = 0; i < SchoolKinds.size(); ++i)
        QTest::newRow(SchoolKinds[i].MenuItem) << int(i);
}

// Six different amounts of the kind's range, its containers in the cups' places, its blanks and
// summary line without cc, and the panel's cup settings disabled while its buttons work on.
void tst_SheetCommands::aSchoolKindDrawsInItsOwnUnits()
{
    QFETCH(int, kind);
    const TSchoolKind& school = SchoolKinds[std::size_t(kind)];

    TSteppingWorksheet window;
    QVERIFY(window.Exposed);
    // Counting from here leaves out the draws of the start: choosing the kind must draw exactly
    // once, and so must the button further down.
    const int drawsBefore = window.Draws;
    window.MenuCommand(QString::fromUtf8(school.MenuItem))->trigger();
    QCOMPARE(window.Draws, drawsBefore + 1);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));

    const TSheet& sheet = window.Form->CurrentSheet();
    QCOMPARE(sheet.Settings.Kind, school.Kind);
    // The set drops equal amounts, so its size of 6 says that all six differ.
    QSet<qint32> amounts;
    for (qint32 amount : sheet.Amounts) {
        QVERIFY(amount >= school.DefaultLowerEnd && amount <= school.DefaultUpperEnd);
        amounts << amount;
    }
    QCOMPARE(amounts.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // isHidden() asks whether the cup itself was hidden, not whether it is merely out of sight
        // because a parent is.
        QVERIFY(window.Ui.MeasuringCup[i]->isHidden());
        auto* cell = window.Form->findChild<QWidget*>(QStringLiteral("SchoolCell%1").arg(i + 1));
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->accessibleName(), QStringLiteral("問題%1").arg(i + 1));
        QCOMPARE(cell->accessibleDescription(), ProblemDescription(school, sheet.Amounts[i]));
        QCOMPARE(window.Ui.LabelAnswer[i]->text(), BlankCaption(AnswerUnits(school)));
        // With the key off, the description names the units and not the answer.
        QCOMPARE(window.Ui.LabelAnswer[i]->accessibleDescription(),
            QStringLiteral("単位 %1").arg(QString::fromUtf8(school.UnitsText)));
    }
    const QString summary = window.Ui.LabelHyoudai1->text();
    QVERIFY2(summary.startsWith(QStringLiteral("問題:") + QString::fromUtf8(school.Name)),
        qPrintable(summary));
    // Neither the symbol nor the word of the cups' unit may be left in the line from the kind
    // shown before.
    QVERIFY(!summary.contains(QStringLiteral("cc")) && !summary.contains(QStringLiteral("ミリ")));

    // These groups hold the settings of the cups, which have no meaning for a school kind; its
    // range is set in the dialog of the menu command checked below.
    QVERIFY(!window.Ui.GroupBox1->isEnabled());
    QVERIFY(!window.Ui.GroupBoxRandom->isEnabled());
    QVERIFY(!window.Ui.RadioGroupUnit->isEnabled());
    QVERIFY(window.Ui.ButtonRadioGroupStartClose->isEnabled());
    QVERIFY(window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->isEnabled());
    QTest::mouseClick(window.Ui.ButtonNew, Qt::LeftButton);
    QCOMPARE(window.Draws, drawsBefore + 2);
    // The sheet is asked for again after the click, to see that the new draw stayed in the same
    // kind.
    QCOMPARE(window.Form->CurrentSheet().Settings.Kind, school.Kind);
}

void tst_SheetCommands::theCupsComeBackAsThePanelKeptThem()
{
    TSteppingWorksheet window;
    QVERIFY(window.Exposed);
    window.Ui.RadioGroupCapacity->SetItemIndex(2); // 500 cc
    window.Ui.RadioGroupUnit->SetItemIndex(0); // cc
    // A copy, because the window's own settings change with the two kinds chosen next.
    const TSheetSettings cups = window.Form->CurrentSheet().Settings;
    window.MenuCommand(QStringLiteral("1Lます（L・dL）(&L)"))->trigger();
    window.MenuCommand(QStringLiteral("計量カップ（cc）(&K)"))->trigger();
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(window.Form->CurrentSheet().Settings, cups);
    QVERIFY(window.Ui.GroupBox1->isEnabled() && window.Ui.GroupBoxRandom->isEnabled());
    // The problem settings belong to the school kinds, so the command is off while the cups are
    // shown.
    QVERIFY(!window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->isEnabled());
    for (int i = 0; i < 6; ++i)
        QVERIFY(window.Ui.MeasuringCup[i]->isVisible());
    // The blank's caption keeps its spacing, two wide spaces among narrow ones before the unit.
    QCOMPARE(window.Ui.LabelAnswer[0]->text(), QStringLiteral("\u3000     \u3000        cc"));
    QVERIFY(!window.Form->CurrentSheetNumber().isEmpty());
}

// A range refused in the dialog changes nothing; one taken is where the next amounts come from.
void tst_SheetCommands::problemSettingsSetTheRangeOfTheNextDraws()
{
    TSteppingWorksheet window;
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("1Lの計量カップ（mL）(&C)"))->trigger();
    // Kept by value, so that it can be compared after the refused range.
    const TSheet before = window.Form->CurrentSheet();
    // Makes an answer for a given range. The numbers are copied into the inner lambda, which runs
    // after this one has returned.
    const auto setRange = [](int step, int lowerEnd, int upperEnd) {
        return [=](QDialog& dialog) {
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
                if (button->text() == QStringLiteral("%1mL").arg(step))
                    button->click();
            }
            const QList<QSpinBox*> ends = dialog.findChildren<QSpinBox*>();
            // This kind has a single unit, so the dialog has one box for each end, the lower
            // first. A kind in L and dL has four.
            QCOMPARE(ends.size(), 2);
            ends[0]->setValue(lowerEnd);
            ends[1]->setValue(upperEnd);
            dialog.accept(); // refused while the range cannot be taken
            if (dialog.isVisible())
                dialog.reject();
        };
    };
    {
        // 300, 400, 500, 600 and 700 are one too few for six different amounts, so the dialog has
        // to refuse them.
        TModalDialogs answers({ setRange(100, 300, 700) }); // five amounts
        window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "ProblemSettingsDialog" });
    }
    QCOMPARE(window.Form->CurrentSheet(), before);
    {
        // 300, 350, 400, 450, 500 and 550 are exactly six, the narrowest range by 50 that can be
        // drawn.
        TModalDialogs answers({ setRange(50, 300, 550) });
        window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "ProblemSettingsDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const TSheet& after = window.Form->CurrentSheet();
    QCOMPARE(after.Settings.Step, 50);
    for (qint32 amount : after.Amounts)
        QVERIFY(amount >= 300 && amount <= 550 && amount % 50 == 0);
    QVERIFY(window.Ui.LabelHyoudai1->text().contains(QStringLiteral("範囲:300mL ～ 550mL")));
}

// In a saved key every blank holds the parts of its problem's answer, each before its unit.
void tst_SheetCommands::aSchoolKeyWritesEachPartOfTheAnswer()
{
    TSteppingWorksheet window;
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("1Lます（L・dL）(&L)"))->trigger();
    window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    const TSheet sheet = window.Form->CurrentSheet();
    const TSchoolKind& school = *SchoolKindOf(sheet.Settings.Kind);
    QCOMPARE(window.Ui.LabelAnswer[0]->accessibleDescription(),
        QStringLiteral("こたえ %1").arg(AmountText(school, sheet.Amounts[0])));

    const QString path = FilePath(QStringLiteral("school-key.pdf"));
    QString suggested;
    {
        TModalDialogs answers({ SaveAs(path, &suggested) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QVERIFY2(
        suggested.contains(QStringLiteral("1Lます")) && !suggested.contains(QStringLiteral("cc")),
        qPrintable(suggested));
    const QList<TPdfPage> pages = ReadPdfPages(path);
    QCOMPARE(pages.size(), 1);
    QStringList expected;
    for (qint32 amount : sheet.Amounts)
        expected << AnswerParts(school, amount).join(QString());
    // The page's sheet is laid out at the page's shape, its blanks where that puts them.
    const QPageLayout layout = PdfPageLayout(*window.Printer);
    const TSheetShape shape = ShapeOnPage(layout, sheet.Settings);
    QCOMPARE(AmountsInBlanks(pages[0], PageToSheet(layout, shape.Size), SchoolBlanks(sheet, shape)),
        expected);
}

void tst_SheetCommands::schoolSheetsAreLegibleOnA4_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<bool>("legible"); // whether its marks are a millimetre apart or more
    // One row for each kind with its first step, its default range and its default for numbered
    // marks, so a kind added to the table is measured too.
    for (const TSchoolKind& kind : SchoolKinds) {
        TSheetSettings settings;
        settings.Kind = kind.Kind;
        settings.Step = kind.Steps[0];
        settings.LowerEnd = kind.DefaultLowerEnd;
        settings.UpperEnd = kind.DefaultUpperEnd;
        settings.NumberedMarks = kind.MarksNumberedByDefault;
        QTest::addRow("%s, its usual range", kind.MenuItem) << settings << true;
    }
    // This kind counts its amounts in decilitres, so 11 stands for 1 L 1 dL and 19 for 1 L 9 dL.
    TSheetSettings two;
    two.Kind = TProblemKind::LitreMasu;
    two.Step = 1;
    two.LowerEnd = 11;
    two.UpperEnd = 19;
    QTest::newRow("1Lます, 1L1dL to 1L9dL: two containers") << two << true;
    TSheetSettings halves;
    halves.Kind = TProblemKind::LitreMeasuringCup;
    halves.Step = 50;
    halves.LowerEnd = 100;
    halves.UpperEnd = 900;
    QTest::newRow("1Lの計量カップ by 50 mL") << halves << true;
    // The same range as the row before with the finer step of 10. The `false` lets the marks be
    // closer than a millimetre but still wants each of them to be there.
    TSheetSettings tens = halves;
    tens.Step = 10;
    QTest::newRow("1Lの計量カップ by 10 mL, numbered before") << tens << false;
    // The upper end of 28 dL takes two litre containers and eight of a decilitre, ten in a row,
    // which makes the containers the smallest to measure.
    TSheetSettings widest;
    widest.Kind = TProblemKind::LitreAndDecilitreMasu;
    widest.Step = 1;
    widest.LowerEnd = 23;
    widest.UpperEnd = 28;
    widest.NumberedMarks = false;
    QTest::newRow("1Lますと1dLます, 2L3dL to 2L8dL: ten containers a row") << widest << true;
}

// A school sheet opened by its number and saved as a PDF file, read on its A4 page rendered at
// 300 dpi: in every problem the part-full container's numbers at least 2.5 mm tall, half a
// millimetre clear of each other and of the wall, beside their marks and never in the water; its
// marks a millimetre apart or more (except by a step no longer offered, whose sheets still open
// and show every mark); the containers side by side on one row. On the screen nothing of a
// problem lies under the button row. The sizes are written out for a look at them.
void tst_SheetCommands::schoolSheetsAreLegibleOnA4()
{
    QFETCH(TSheetSettings, settings);
    QFETCH(bool, legible);
    constexpr int Dpi = 300;
    constexpr double PixelsPerMm = Dpi / 25.4;
    const TSchoolKind& school = *SchoolKindOf(settings.Kind);

    TSteppingWorksheet window;
    QVERIFY(window.Exposed);
    TSheet wanted;
    wanted.Settings = settings;
    wanted.Seed = 4'321'000;
    Dispatch([&] { window.Form->OpenSheetNumber(::SheetNumber(wanted)); });
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const TSheet sheet = window.Form->CurrentSheet();
    QCOMPARE(sheet.Settings, settings);
    QCOMPARE(TSchoolSheetLayout::StepIsLegible(school, settings.Step), legible);

    const QRect buttons(window.Ui.PanelButtons->mapTo(window.Form->ClientArea(), QPoint()),
        window.Ui.PanelButtons->size());
    for (int i = 0; i < SheetCups; ++i) {
        auto* cell = window.Form->findChild<QWidget*>(QStringLiteral("SchoolCell%1").arg(i + 1));
        QVERIFY(cell && cell->isVisible());
        QVERIFY(!cell->geometry().intersects(buttons));
        QVERIFY(!window.Ui.LabelAnswer[i]->geometry().intersects(buttons));
    }

    const QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("school-a4.pdf"));
    {
        TModalDialogs answers({ SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    const QPageLayout layout = PdfPageLayout(*window.Printer);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    const QImage page = RenderPdfPage(path, 1, Dpi);
    QVERIFY(!page.isNull());
    // The sheet is laid out at the shape of the page's printable area.
    const TSheetShape shape = ShapeOnPage(layout, settings);
    const QTransform toPage = SheetOnPage(layout, PdfWriterResolution(), shape.Size, Dpi);
    const auto onPage = [&toPage](const QRectF& rect) { return toPage.mapRect(rect).toRect(); };

    const TSchoolSheetLayout sheetLayout(school,
        TSchoolSheetLayout::MostContainers(school, settings.UpperEnd), settings.NumberedMarks,
        shape);
    TSchoolCellLook look;
    look.NumberedMarks = settings.NumberedMarks;
    look.MarkStep = settings.Step;
    look.Scale = sheetLayout.ContainerScale();
    double smallestDigit = 1e9;
    double smallestTicks = 1e9;
    double narrowest = 1e9;
    QSizeF containerSize;
    for (int i = 0; i < SheetCups; ++i) {
        const QRect cell = sheetLayout.CellPlace(i);
        const std::vector<TSchoolContainer> containers
            = TSchoolCell::Containers(school, sheet.Amounts[std::size_t(i)], look);
        std::vector<QRect> places
            = TSchoolCell::ContainerPlaces(containers, look.Scale, sheetLayout.ContainerArea());
        for (QRect& place : places)
            place.translate(cell.topLeft());
        for (std::size_t c = 0; c < containers.size(); ++c) {
            const TSchoolContainer& container = containers[c];
            const QRect place = places[c];
            const QSize body = TSchoolContainer::NaturalSize(container.Kind(), false);
            const double bodyLeft = place.right() + 1 - body.width() * look.Scale;
            // The body's ink: its walls (and handle), its size on paper.
            const QRect bodyInk = BoundsOf(page,
                onPage(QRectF(bodyLeft, place.top(), body.width() * look.Scale, place.height())),
                IsInk);
            if (c > 0) {
                QVERIFY2(places[c].left() > places[c - 1].right()
                        && places[c].bottom() == places[c - 1].bottom(),
                    "the containers of a problem stand side by side");
            }
            if (containerSize.isEmpty()) {
                containerSize = QSizeF(bodyInk.width(), bodyInk.height()) / PixelsPerMm;
            }
            // Every container large enough to be told apart and counted.
            narrowest = std::min(narrowest, bodyInk.width() / PixelsPerMm);
            QVERIFY2(bodyInk.width() / PixelsPerMm >= 10,
                qPrintable(QString("a container %1 mm wide").arg(bodyInk.width() / PixelsPerMm)));
            const int capacity = TSchoolContainer::Capacity(container.Kind());
            if (!container.NumberedMarks() && container.Fill() == capacity)
                continue;

            // Down a line through every mark, a little in from the wall they start at.
            const std::vector<int> numbered = container.NumberedAmounts(place);
            const int step = container.MarkStep();
            const double x = bodyLeft + 12 * look.Scale;
            const double top = TSchoolContainer::MarkRow(
                container.Kind(), capacity, place, container.NumberedMarks());
            const double bottom = TSchoolContainer::MarkRow(
                container.Kind(), step, place, container.NumberedMarks());
            const double apart = (bottom - top) / (capacity / step - 1);
            const QPointF from = toPage.map(QPointF(x, top - apart / 2));
            const QPointF to = toPage.map(QPointF(x, bottom + apart / 2));
            const QList<TPixelRun> marks = RunsAlong(page, from, to, IsInk);
            QCOMPARE(marks.size(), capacity / step);
            for (int m = 1; m < marks.size(); ++m) {
                const double mm = (marks[m].Start - marks[m - 1].Start) / PixelsPerMm;
                smallestTicks = std::min(smallestTicks, mm);
                if (legible)
                    QVERIFY2(mm >= 1.0, qPrintable(QString("marks %1 mm apart").arg(mm)));
            }

            QRect above;
            for (std::size_t n = 0; n < numbered.size(); ++n) {
                const double row
                    = TSchoolContainer::MarkRow(container.Kind(), numbered[n], place, true);
                // The rows between this number's mark and the next one's down.
                const int every = numbered.size() > 1 ? numbered[0] - numbered[1] : capacity;
                const double spacing = apart * every / step;
                // Up to a pixel before the wall, which a page's rounding may widen by one.
                const QRect window = onPage(
                    QRectF(place.left(), row - spacing / 2, bodyLeft - 1 - place.left(), spacing));
                const QRect digits = BoundsOf(page, window, IsInk);
                QVERIFY2(digits.isValid(), qPrintable(QString("no number at %1").arg(numbered[n])));
                const double height = digits.height() / PixelsPerMm;
                smallestDigit = std::min(smallestDigit, height);
                QVERIFY2(height >= 2.5, qPrintable(QString("digits %1 mm tall").arg(height)));
                // Centred on its mark, within a quarter of the spacing.
                const double mark = toPage.map(QPointF(0, row)).y();
                QVERIFY2(std::abs(digits.center().y() - mark) <= spacing * toPage.m22() / 4,
                    qPrintable(QString("the number of %1 centred on row %2, its mark on %3")
                                   .arg(numbered[n])
                                   .arg(digits.center().y())
                                   .arg(mark)));
                // Clear of the number above and of the wall on its right.
                if (above.isValid())
                    QVERIFY2((digits.top() - above.bottom() - 1) / PixelsPerMm >= 0.5,
                        qPrintable(QString("numbers %1 mm apart")
                                       .arg((digits.top() - above.bottom() - 1) / PixelsPerMm)));
                above = digits;
                const QList<TPixelRun> right
                    = RunsAlong(page, QPointF(digits.right() + 1, digits.center().y()),
                        QPointF(page.width() - 1, digits.center().y()), IsInk);
                QVERIFY(!right.isEmpty());
                QVERIFY2(right.first().Start / PixelsPerMm >= 0.5,
                    qPrintable(
                        QString("%1 mm from the wall").arg(right.first().Start / PixelsPerMm)));
                QCOMPARE(BoundsOf(page, digits, IsCyan), QRect());
            }
        }
    }
    if (settings.NumberedMarks && school.MarksCanBeNumbered)
        QVERIFY(smallestDigit < 1e9);
    qInfo("%s on A4 at 300 dpi: digits %.2f mm tall, marks %.2f mm apart, a container's body "
          "%.1f x %.1f mm, the narrowest %.1f mm wide",
        QTest::currentDataTag(), smallestDigit < 1e9 ? smallestDigit : 0.0,
        smallestTicks < 1e9 ? smallestTicks : 0.0, containerSize.width(), containerSize.height(),
        narrowest);
}

void tst_SheetCommands::openingANumberSetsBothEnds_data()
{
    QTest::addColumn<int>("upperEndDownSteps"); // the panel's upper end, lowered before
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");

    // Here the new upper end against the old lower end would be 20 to 100, four steps where five
    // are the least, so a window that set the upper end first would have it corrected.
    QTest::newRow("0 to 100 by 20 at 200 cc, from 20 to 200") << 0 << 0 << 100;
    // Four presses bring the upper end to 120. The new lower end of 100 against it would leave a
    // single step, so here it is the lower end that could be corrected on the way.
    QTest::newRow("100 to 200 by 20 at 200 cc, from 20 to 120") << 4 << 100 << 200;
    QTest::newRow("80 to 180 by 20 at 200 cc, from 20 to 200") << 0 << 80 << 180;
}

// Whichever way the range moves, the panel ends at the number's own ends: neither end is
// corrected on the way by the other's old value.
void tst_SheetCommands::openingANumberSetsBothEnds()
{
    QFETCH(int, upperEndDownSteps);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);

    // The capacity, step and unit stay at the defaults of TSheet, and the amounts are not filled
    // in.
    TSheet sheet;
    sheet.Settings.LowerEnd = lowerEnd;
    sheet.Settings.UpperEnd = upperEnd;
    sheet.Seed = 12'345'678;
    const QString number = SheetNumber(sheet);
    // Reading the number back supplies the amounts, so the whole sheet can be compared with the
    // window's at the end.
    const std::optional<TSheet> expected = SheetFromNumber(number);
    QVERIFY(expected);

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    window.Ui.SpinEditMax->setFocus();
    for (int i = 0; i < upperEndDownSteps; ++i)
        QTest::keyClick(window.Ui.SpinEditMax, Qt::Key_Down);
    // Makes sure the panel stands where the row's name says before the number is opened: with 4
    // presses, 200 - 80 = 120.
    QCOMPARE(window.Ui.SpinEditMax->Value(), 200 - 20 * upperEndDownSteps);
    {
        TModalDialogs answers({ [&number](QDialog& dialog) {
            QTest::keyClicks(dialog.focusWidget(), number);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        } });
        window.MenuCommand(QStringLiteral("シート番号から開く(&O)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "SheetNumberDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(window.Ui.SpinEditMin->Value(), lowerEnd);
    QCOMPARE(window.Ui.SpinEditMax->Value(), upperEnd);
    QVERIFY(window.Form->CurrentSheet() == *expected);
    QCOMPARE(window.Form->CurrentSheetNumber(), number);
}

void tst_SheetCommands::pdfFileNameSaysKeyOnlyForAKey_data()
{
    QTest::addColumn<bool>("answerKey");
    QTest::addColumn<QByteArray>("home");
    QTest::newRow("the pupils' sheet") << false << qgetenv("HOME");
    QTest::newRow("its answer key") << true << qgetenv("HOME");
    // As for root on many servers and containers: the folder and the name then meet at "//".
    QTest::newRow("its answer key, the home being /") << true << QByteArray("/");
}

// The name suggested for the PDF file says the capacity and the number, and "_こたえ" only while
// the sheet shows its answers, wherever the home folder is.
void tst_SheetCommands::pdfFileNameSaysKeyOnlyForAKey()
{
    QFETCH(bool, answerKey);
    QFETCH(QByteArray, home);
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", home);
    const auto restoreHome = qScopeGuard([&homeBefore] { qputenv("HOME", homeBefore); });

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    if (answerKey)
        window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    QCOMPARE(window.Form->AnswerKey(), answerKey);
    const QString number = window.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());

    QString suggested;
    {
        TModalDialogs answers({ [&suggested](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            suggested = name->text();
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const QString stem = QStringLiteral("計量カップ200cc_") + number;
    QCOMPARE(suggested,
        answerKey ? stem + QStringLiteral("_こたえ.pdf") : stem + QStringLiteral(".pdf"));
}

void tst_SheetCommands::previewAndItsPrintShowTheSheet_data()
{
    QTest::addColumn<bool>("answerKey");
    QTest::newRow("the pupils' sheet") << false;
    QTest::newRow("its answer key") << true;
}

// The preview shows the window's sheet on its page, and a print made from the preview is that
// sheet: its number, its summary line, and the amounts in the blanks only on a key.
void tst_SheetCommands::previewAndItsPrintShowTheSheet()
{
    QFETCH(bool, answerKey);

    const QString path = FilePath(QStringLiteral("from-preview.pdf"));
    QFile::remove(path);
    TShownWorksheet window(NoonClock, path);
    QVERIFY(window.Exposed);
    if (answerKey)
        window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    const TSheet sheet = window.Form->CurrentSheet();
    const QString number = window.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());

    int previewPages = 0;
    int inkOnPaper = -1;
    bool printed = false;
    {
        TModalDialogs answers({ [&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            // Large enough to see the sheet: the page fits the view.
            dialog.resize(1200, 900);
            preview->fitInView();
            QTRY_VERIFY(preview->pageCount() > 0);
            previewPages = preview->pageCount();
            const QImage view = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The paper is the white on the view's grey; inside its frame, the sheet's ink.
            const QRect paper = BoundsOf(
                view, view.rect(), [](QRgb pixel) { return pixel == qRgb(255, 255, 255); });
            QVERIFY2(paper.width() > 400,
                qPrintable(
                    QStringLiteral("paper %1 × %2 pixels").arg(paper.width()).arg(paper.height())));
            const QRect inside = paper.adjusted(4, 4, -4, -4);
            inkOnPaper = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    inkOnPaper += IsInk(view.pixel(x, y));
            // What the preview's print button does once the print dialog is accepted.
            preview->print();
            printed = true;
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("印刷プレビュー(&V)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PrintPreviewDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(previewPages, 1);
    QVERIFY2(inkOnPaper > 2000, qPrintable(QStringLiteral("%1 pixels of ink").arg(inkOnPaper)));
    QVERIFY(printed);

    const QList<TPdfPage> pages = ReadPdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].Size.width() > pages[0].Size.height());
    QCOMPARE(NumberOnPage(pages[0]), number);
    QStringList words;
    for (const TPdfWord& word : pages[0].Words)
        words << word.Text;
    QVERIFY2(words.join(' ').contains(QStringLiteral("容量:200cc,")), qPrintable(words.join(' ')));
    // The page is drawn fit to the printer's printable area, as the preview drew it.
    QPrinter& device = window.Printer->Device();
    const QTransform toSheet
        = SheetOnPage(device.pageLayout(), device.resolution(), TSheetView::SheetSize, 72)
              .inverted();
    QCOMPARE(AmountsInBlanks(pages[0], toSheet),
        answerKey ? AmountTexts(sheet.Amounts) : QStringList(6));
}

// A school sheet's number opens that sheet in its kind from the cups, and a cup sheet's number
// brings the cups back from a school kind.
void tst_SheetCommands::aNumberOpensItsKindOfProblem()
{
    TSteppingWorksheet window;
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("1dLます（dL・mL）(&D)"))->trigger();
    const TSheet school = window.Form->CurrentSheet();
    const QString number = window.Form->CurrentSheetNumber();
    // The first character differs by kind: this one starts with 2, and the cups' number opened
    // below with 1.
    QVERIFY2(number.startsWith(QLatin1Char('2')), qPrintable(number));
    QVERIFY(window.Ui.LabelHyoudai1->text().startsWith(QStringLiteral("問題:1dLます")));
    window.MenuCommand(QStringLiteral("計量カップ（cc）(&K)"))->trigger();

    // Called without Dispatch(), so a refusal would be thrown right here instead of being
    // collected in window.Errors.
    window.Form->OpenSheetNumber(number);
    QCOMPARE(window.Form->CurrentSheet(), school);
    QCOMPARE(window.Form->CurrentSheetNumber(), number);
    QVERIFY(window.MenuCommand(QStringLiteral("1dLます（dL・mL）(&D)"))->isChecked());
    QVERIFY(!window.Ui.GroupBox1->isEnabled());

    // The number and its amounts are written out, so a change to the number format or to the draw
    // that would make a printed sheet open with other amounts fails here.
    window.Form->OpenSheetNumber(QStringLiteral("1AH9-6BG0-009W"));
    const TSheet& cups = window.Form->CurrentSheet();
    QCOMPARE(cups.Settings.Kind, TProblemKind::MeasuringCupCc);
    QCOMPARE(cups.Amounts, (std::array<qint32, 6> { 140, 200, 80, 180, 60, 120 }));
    // The sheet also gives back the very number it was opened with.
    QCOMPARE(window.Form->CurrentSheetNumber(), QStringLiteral("1AH9-6BG0-009W"));
    QVERIFY(window.MenuCommand(QStringLiteral("計量カップ（cc）(&K)"))->isChecked());
    QVERIFY(window.Ui.GroupBox1->isEnabled());
    QVERIFY(window.Ui.MeasuringCup[0]->isVisible());
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

// While 「白黒印刷向け」 is checked the water is grey on the screen, in the PDF file, in every
// page of a class set and in the preview's print; unchecked, it is cyan again.
void tst_SheetCommands::blackAndWhiteReachesEveryPage()
{
    constexpr int Dpi = 40;
    const QString printed = FilePath(QStringLiteral("grey-printed.pdf"));
    TShownWorksheet window(NoonClock, printed);
    QVERIFY(window.Exposed);
    QAction* blackAndWhite = window.MenuCommand(QStringLiteral("白黒印刷向け(&B)"));
    QVERIFY(blackAndWhite);
    const TWindowSnapshot before(window);
    // The cups as the screen shows them, side by side; the panel's controls have blue of their own.
    const auto screen = [&] {
        QImage cups(TSheetView::SheetSize, QImage::Format_RGB32);
        cups.fill(Qt::white);
        QPainter painter(&cups);
        for (TMeasuringCup* cup : window.Ui.MeasuringCup)
            painter.drawImage(cup->pos(), cup->grab().toImage());
        return cups;
    };
    QVERIFY(CyanPixels(screen()) > 10000);

    blackAndWhite->trigger();
    QVERIFY(window.Form->BlackAndWhite());
    QCOMPARE(CyanPixels(screen()), 0);
    for (TMeasuringCup* cup : window.Ui.MeasuringCup)
        QCOMPARE(ColorToQColor(cup->LiquidColor()), QColor(0xDD, 0xDD, 0xDD));

    const QString saved = FilePath(QStringLiteral("grey.pdf"));
    {
        TModalDialogs answers({ SaveAs(saved, nullptr) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    const QString classSet = FilePath(QStringLiteral("grey-class-set.pdf"));
    {
        const auto twoSheetsAndKeys = [](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(2);
            RadioCaptioned(dialog, QStringLiteral("シートごとに次のページに答え"))->click();
            RadioCaptioned(dialog, QStringLiteral("PDFファイル"))->click();
            dialog.accept();
        };
        TModalDialogs answers({ twoSheetsAndKeys, SaveAs(classSet, nullptr) });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen, (QStringList { "ClassSetDialog", "PdfFileDialog" }));
    }
    {
        TModalDialogs answers({ [](QDialog& dialog) {
            dialog.findChild<QPrintPreviewWidget*>()->print();
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("印刷プレビュー(&V)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PrintPreviewDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(ReadPdfPages(classSet).size(), 4);
    for (const auto& [path, page] : QList<std::pair<QString, int>> {
             { saved, 1 }, { classSet, 1 }, { classSet, 2 }, { classSet, 4 }, { printed, 1 } }) {
        const QImage image = RenderPdfPage(path, page, Dpi);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY2(CyanPixels(image) == 0,
            qPrintable(
                QStringLiteral("%1, page %2: cyan").arg(QFileInfo(path).fileName()).arg(page)));
    }

    blackAndWhite->trigger();
    QVERIFY(!window.Form->BlackAndWhite());
    QVERIFY(CyanPixels(screen()) > 10000);
    TWindowSnapshot after(window);
    after.Orientation = before.Orientation; // the preview shows the page landscape
    QVERIFY(after == before);
}

void tst_SheetCommands::previewOpensWithTheWholePageReadable_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("A4") << QPageSize(QPageSize::A4);
    QTest::newRow("JIS B4") << QPageSize(QPageSize::JisB4);
}

// Opened as it is, within the screen, the preview shows the whole page of the paper chosen, at
// least half the sheet's own size: a cup at least 130 pixels wide, its numbers readable.
void tst_SheetCommands::previewOpensWithTheWholePageReadable()
{
    QFETCH(QPageSize, paper);

    TShownWorksheet window(NoonClock, FilePath(QStringLiteral("preview-size.pdf")));
    QVERIFY(window.Exposed);
    window.Printer->SetPageSize(paper);
    QRect dialogFrame;
    QRect shownPaper;
    QSize view;
    {
        TModalDialogs answers({ [&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            QTRY_VERIFY(preview->pageCount() > 0);
            QTest::qWait(50); // the page's first paint
            dialogFrame = dialog.frameGeometry();
            const QImage image = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
            view = image.size();
            shownPaper = BoundsOf(
                image, image.rect(), [](QRgb pixel) { return pixel == qRgb(255, 255, 255); });
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("印刷プレビュー(&V)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PrintPreviewDialog" });
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    const QRect screen = window.Form->screen()->availableGeometry();
    QVERIFY2(dialogFrame.width() <= screen.width() && dialogFrame.height() <= screen.height(),
        qPrintable(QStringLiteral("the preview is %1 × %2, the screen %3 × %4")
                       .arg(dialogFrame.width())
                       .arg(dialogFrame.height())
                       .arg(screen.width())
                       .arg(screen.height())));
    const QString shown = QStringLiteral("paper %1 × %2 at %3,%4 in a view of %5 × %6")
                              .arg(shownPaper.width())
                              .arg(shownPaper.height())
                              .arg(shownPaper.x())
                              .arg(shownPaper.y())
                              .arg(view.width())
                              .arg(view.height());
    QVERIFY2(shownPaper.width() >= TSheetView::SheetSize.width() / 2, qPrintable(shown));
    // Whole: inside the view on every side, with the paper's own proportions (landscape).
    QVERIFY2(shownPaper.left() > 0 && shownPaper.top() > 0 && shownPaper.right() < view.width() - 1
            && shownPaper.bottom() < view.height() - 1,
        qPrintable(shown));
    const QSizeF points = paper.size(QPageSize::Point);
    const double proportions = points.height() / points.width();
    QVERIFY2(qAbs(double(shownPaper.width()) / shownPaper.height() - proportions) < 0.03,
        qPrintable(shown + QStringLiteral(", the paper's proportions %1").arg(proportions)));
}

void tst_SheetCommands::statusBarSaysWhatWasWritten_data()
{
    QTest::addColumn<bool>("classSet");
    QTest::addColumn<QString>("said"); // %1: the file's name
    QTest::newRow("the sheet as a PDF file") << false << "PDFファイル「%1」を保存しました。";
    QTest::newRow("a class set into a PDF file")
        << true << "クラス分2枚をPDFファイル「%1」に保存しました。";
}

// Below the sheet, which keeps its size, the status bar says which file was written; a save
// the teacher cancels says nothing.
void tst_SheetCommands::statusBarSaysWhatWasWritten()
{
    QFETCH(bool, classSet);
    QFETCH(QString, said);

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QStatusBar* status = window.Form->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    QVERIFY(status && status->isVisible());
    QWidget* client = window.Form->ClientArea();
    QCOMPARE(client->size(), QSize(1028, 740));
    QVERIFY(client->mapTo(window.Form.get(), QPoint(0, client->height())).y()
        <= status->geometry().top());
    QCOMPARE(status->currentMessage(), QString());

    const QString path = FilePath(QStringLiteral("said-%1.pdf").arg(classSet));
    const auto command = [&](QList<TModalDialogs::TAnswer> answers) {
        if (classSet) {
            answers.prepend([](QDialog& dialog) {
                dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(2);
                RadioCaptioned(dialog, QStringLiteral("PDFファイル"))->click();
                dialog.accept();
            });
        }
        TModalDialogs answering(answers);
        window
            .MenuCommand(classSet ? QStringLiteral("クラス分を作成(&K)...")
                                  : QStringLiteral("PDFに保存(&D)..."))
            ->trigger();
        [&] { QTRY_COMPARE(answering.Seen.size(), answers.size()); }();
    };
    command({ [](QDialog& dialog) { dialog.reject(); } });
    QCOMPARE(status->currentMessage(), QString());
    command({ SaveAs(path, nullptr) });
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QVERIFY(QFile::exists(path));
    QCOMPARE(status->currentMessage(), said.arg(QFileInfo(path).fileName()));
    QCOMPARE(client->size(), QSize(1028, 740));
}

// A name as long as the one suggested for a key of a 1000 cc sheet is not cut in the file list.
void tst_SheetCommands::fileDialogShowsWholeNames()
{
    const QString name = QStringLiteral("計量カップ1000cc_1AH9-6BG0-009W_こたえ.pdf");
    {
        QFile file(FilePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    int shown = 0;
    int needed = -1;
    {
        TModalDialogs answers({ [&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.setDirectory(Folder());
            auto* details = files.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(details && details->isVisible());
            // The folder is read in the background.
            const auto listed = [&] {
                const QAbstractItemModel* model = details->model();
                for (int row = 0; row < model->rowCount(details->rootIndex()); ++row) {
                    const QModelIndex item = model->index(row, 0, details->rootIndex());
                    if (item.data().toString() == name)
                        return item;
                }
                return QModelIndex();
            };
            QTRY_VERIFY(listed().isValid());
            const QModelIndex item = listed();
            needed = details->sizeHintForIndex(item).width();
            // The columns follow the rows once they are laid out, which a slow machine (or a
            // sanitizer's build) may take a while to do.
            QTRY_VERIFY_WITH_TIMEOUT(details->visualRect(listed()).width() >= needed, 5000);
            shown = details->visualRect(listed()).width();
            dialog.reject();
        } });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    }
    QVERIFY2(needed > 0 && shown >= needed,
        qPrintable(QStringLiteral("%1 pixels shown of %2").arg(shown).arg(needed)));
}

void tst_SheetCommands::answerListGivesEverySheetsAnswers_data()
{
    QTest::addColumn<QString>("kind"); // the menu item of the kind of problem
    QTest::addColumn<int>("sheets");
    // One sheet more than a page of the list can take, so the list has to go on to a second page
    // with a single row.
    QTest::newRow("27 sheets of measuring cups: a page and a row") << "計量カップ（cc）(&K)" << 27;
    QTest::newRow("3 sheets of 1Lます in L and dL") << "1Lます（L・dL）(&L)" << 3;
}

// The list at the end of a class set has a row for each sheet in its order: its place, the
// number in its footer and the six answers of that sheet in reading order, read back from the
// file.
void tst_SheetCommands::answerListGivesEverySheetsAnswers()
{
    QFETCH(QString, kind);
    QFETCH(int, sheets);

    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    window.MenuCommand(kind)->trigger();
    const QString path = FilePath(QStringLiteral("list-%1.pdf").arg(sheets));
    {
        const auto chooseList = [sheets](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(sheets);
            RadioCaptioned(dialog, QStringLiteral("答えを一覧にして最後に"))->click();
            RadioCaptioned(dialog, QStringLiteral("PDFファイル"))->click();
            dialog.accept();
        };
        TModalDialogs answers({ chooseList, SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("クラス分を作成(&K)..."))->trigger();
        QTRY_COMPARE(answers.Seen, (QStringList { "ClassSetDialog", "PdfFileDialog" }));
    }
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));

    const QList<TPdfPage> pages = ReadPdfPages(path);
    const int listPages = (sheets + AnswerListRowsPerPage - 1) / AnswerListRowsPerPage;
    QCOMPARE(pages.size(), sheets + listPages);
    // Every sheet, of measuring cups or of a school kind, is the one its number opens, and the
    // draw of its place in the set.
    const TSheetSettings& settings = window.Form->CurrentSheet().Settings;
    const TSchoolKind* school = SchoolKindOf(settings.Kind);
    const std::vector<TSheetPage> drawn
        = ClassSetPages(settings, TTestClock(NoonClock)(), sheets, TClassSetKeys::None);
    QList<QStringList> expected;
    for (int i = 0; i < sheets; ++i) {
        const QString number = NumberOnPage(pages[i]);
        const std::optional<TSheet> sheet = SheetFromNumber(number);
        QVERIFY2(sheet, qPrintable(QStringLiteral("page %1: number '%2'").arg(i + 1).arg(number)));
        QCOMPARE(*sheet, drawn[std::size_t(i)].Sheet);
        QStringList row { QString::number(i + 1), number };
        // The cups stand in three columns of two, their amounts drawn down each column; the
        // school containers stand in reading order. The list gives them as the problems are
        // read, across the top row first.
        const std::array<int, 6> order = school ? std::array<int, 6> { 0, 1, 2, 3, 4, 5 }
                                                : std::array<int, 6> { 0, 2, 4, 1, 3, 5 };
        for (int place : order) {
            const qint32 amount = sheet->Amounts[std::size_t(place)];
            row << (school ? AmountText(*school, amount) : QString::number(amount));
        }
        expected << row;
    }
    QList<QStringList> listed;
    for (int i = sheets; i < pages.size(); ++i) {
        const QList<QStringList> rows = ListRows(pages[i]);
        QVERIFY2(rows.size() <= AnswerListRowsPerPage, qPrintable(QString::number(rows.size())));
        listed << rows;
    }
    QCOMPARE(listed, expected);
}

// The next file dialog, also of a later window, starts in the folder of the last PDF file while
// that folder is there, and in the documents folder once it is gone.
void tst_SheetCommands::fileDialogStartsInTheFolderOfTheLastPdf()
{
    const QString folder = FilePath(QStringLiteral("last-folder"));
    QVERIFY(QDir().mkpath(folder));
    const auto saveAs = [](const QString& path) {
        QString started;
        TShownWorksheet window(NoonClock);
        [&] {
            QVERIFY(window.Exposed);
            TModalDialogs answers({ SaveAs(path, &started) });
            window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
            QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
            QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
        }();
        return started.section('|', 0, 0);
    };
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString firstFolder
        = documents.exists() ? documents.absolutePath() : QDir::home().absolutePath();

    saveAs(QDir(folder).filePath(QStringLiteral("first.pdf")));
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("first.pdf"))));
    QCOMPARE(saveAs(QDir(folder).filePath(QStringLiteral("second.pdf"))), folder);
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(saveAs(FilePath(QStringLiteral("third.pdf"))), firstFolder);
}

// 問題の設定 taken in one window is what the kind starts with in the next, which still opens on
// the cups in cc with the panel open; a remembered value that cannot be read is the default.
void tst_SheetCommands::problemSettingsAreRememberedForTheNextRun()
{
    const QString litreMasu = QStringLiteral("1Lます（L・dL）(&L)");
    {
        // The block destroys this window before the next one is made, so the settings must have
        // been kept elsewhere.
        TSteppingWorksheet window;
        QVERIFY(window.Exposed);
        window.MenuCommand(litreMasu)->trigger();
        TModalDialogs answers({ [](QDialog& dialog) {
            const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
            QCOMPARE(boxes.size(), 4); // L and dL of each end
            // The boxes are L and dL of the lower end, then L and dL of the upper end: 2 L 0 dL is
            // 20 and 3 L 5 dL is 35 in the decilitres that the settings count in.
            boxes[0]->setValue(2);
            boxes[1]->setValue(0);
            boxes[2]->setValue(3);
            boxes[3]->setValue(5);
            dialog.findChild<QCheckBox*>()->setChecked(false);
            dialog.accept();
        } });
        window.MenuCommand(QStringLiteral("問題の設定(&E)..."))->trigger();
        QTRY_COMPARE(answers.Seen, QStringList { "ProblemSettingsDialog" });
        QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    }

    // Stands for starting the program again: a new window, the cups first, then the kind chosen
    // from the menu. It gives the settings by value because its window is gone on return.
    const auto nextRun = [&] {
        TSheetSettings settings;
        TSteppingWorksheet window;
        [&] {
            QVERIFY(window.Exposed);
            QCOMPARE(window.Form->CurrentSheet().Settings.Kind, TProblemKind::MeasuringCupCc);
            QVERIFY(window.Ui.GroupBoxStart->isVisible());
            window.MenuCommand(litreMasu)->trigger();
            settings = window.Form->CurrentSheet().Settings;
            QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
        }();
        return settings;
    };
    TSheetSettings remembered = nextRun();
    QCOMPARE(remembered.LowerEnd, 20);
    QCOMPARE(remembered.UpperEnd, 35);
    QCOMPARE(remembered.NumberedMarks, false);

    // A text where a number belongs, written straight into the settings.
    TProgramSettings().setValue(
        QStringLiteral("School/LitreMasu/UpperEnd"), QStringLiteral("3L5dL"));
    remembered = nextRun();
    // One end that cannot be read puts both ends back to the default, although the lower end of 20
    // was still there. The numbering of the marks is remembered on its own and stays off.
    QCOMPARE(remembered.LowerEnd, SchoolKindOf(TProblemKind::LitreMasu)->DefaultLowerEnd);
    QCOMPARE(remembered.UpperEnd, SchoolKindOf(TProblemKind::LitreMasu)->DefaultUpperEnd);
    QCOMPARE(remembered.NumberedMarks, false);
}

// A message of the status bar stays a few seconds, then goes: the status bar runs its timer,
// and when it fires the message is gone.
void tst_SheetCommands::statusMessageGoesAfterAFewSeconds()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QStatusBar* status = window.Form->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    QVERIFY(status);
    const QString path = FilePath(QStringLiteral("goes.pdf"));
    {
        TModalDialogs answering({ SaveAs(path, nullptr) });
        window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
        QTRY_COMPARE(answering.Seen.size(), 1);
    }
    QVERIFY(!status->currentMessage().isEmpty());
    QTimer* clearing = nullptr;
    for (QTimer* timer : status->findChildren<QTimer*>()) {
        if (timer->isActive())
            clearing = timer;
    }
    QVERIFY2(clearing, "the message has no time to go");
    QVERIFY2(clearing->interval() >= 2000 && clearing->interval() <= 30000,
        qPrintable(QString::number(clearing->interval())));
    QVERIFY(QMetaObject::invokeMethod(clearing, "timeout", Qt::DirectConnection));
    QCOMPARE(status->currentMessage(), QString());
}

// 白黒印刷向け on a school kind's sheet turns the water of its containers grey on the screen,
// and back to cyan when it is unchecked.
void tst_SheetCommands::blackAndWhiteTurnsASchoolSheetsWaterGrey()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    window.MenuCommand(QStringLiteral("1Lます（L・dL）(&L)"))->trigger();
    const auto cyanShown = [&] {
        int count = 0;
        // The cells' names count from 1. A cell that is missing or hidden adds nothing, so only
        // water on the screen is counted.
        for (int i = 1; i <= 6; ++i) {
            auto* cell = window.Form->findChild<QWidget*>(QStringLiteral("SchoolCell%1").arg(i));
            if (cell && cell->isVisible())
                count += CyanPixels(cell->grab().toImage());
        }
        return count;
    };
    // There must be cyan water before the switch, or finding none after it would show nothing.
    QVERIFY(cyanShown() > 1000);
    QAction* blackAndWhite = window.MenuCommand(QStringLiteral("白黒印刷向け(&B)"));
    blackAndWhite->trigger();
    QVERIFY(window.Form->BlackAndWhite());
    QCOMPARE(cyanShown(), 0);
    blackAndWhite->trigger();
    QVERIFY(cyanShown() > 1000);
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

// The number of a 1Lの計量カップ sheet with its marks' numbers off, which 問題の設定 cannot make,
// opens nothing: the window says the number is wrong and shows what it showed.
void tst_SheetCommands::numberOfMarksTheDialogCannotNumberChangesNothing()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    const TSheet before = window.Form->CurrentSheet();
    // Called directly, so that the refusal arrives here as an exception and its message can be
    // read from it.
    try {
        window.Form->OpenSheetNumber(QStringLiteral("2819-6BG0-0089"));
        QFAIL("the number opened a sheet");
    } catch (const EToolkitError& error) {
        QCOMPARE(error.Message(), QStringLiteral("シート番号が正しくありません。"));
    }
    // The refusal came before anything was changed: the window still has the sheet it started
    // with.
    QCOMPARE(window.Form->CurrentSheet(), before);
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated code of the test class, which has to be included here because the class is defined
// in a source file and not in a header.
QTEST_MAIN(tst_SheetCommands)
#include "tst_sheetcommands.moc"
