// The window's menu: opening a sheet by its number, a PDF file, a class set, the print preview
// and the answer key. None of them changes the sheet's settings except opening a number, which
// goes through the panel's own handlers.

#include "UnitZalvino.h"

#include "AmountDraw.h"
#include "ClassSet.h"
#include "ClassSetDialog.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FormPrint.h"
#include "KindSettingsPages.h"
#include "MissingFaces.h"
#include "OpenDialog.h"
#include "PdfFileDialog.h"
#include "Platform.h"
#include "PrintPreview.h"
#include "Printer.h"
#include "ProgramSettings.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SettingsTables.h"
#include "SheetNumber.h"
#include "SheetNumberDialog.h"
#include "SheetPrinting.h"
#include "SheetView.h"
#include "SpinEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>

namespace {

const QString InvalidNumberText = QStringLiteral("シート番号が正しくありません。");

// Where the folder of the last PDF file is remembered.
const QString PdfFolderKey = QStringLiteral("Pdf/Folder");

// How long the status bar says that a file was written or a job sent.
constexpr int DoneMessageMilliseconds = 8000;
// The file dialog's size, within the screen: wide enough for a name with its sheet number.
constexpr QSize FileDialogSize(900, 560);

} // namespace

void TFormZalvino::CreateMenus()
{
    const auto command = [this](QMenu* menu, const QString& caption, THandler handler,
                             const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this,
            [this, action, handler] { Dispatch([&] { (this->*handler)(action); }); });
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    command(file, QStringLiteral("シート番号から開く(&O)..."),
        &TFormZalvino::MenuOpenSheetNumberClick, QKeySequence(Qt::CTRL | Qt::Key_O));
    command(file, QStringLiteral("PDFに保存(&D)..."), &TFormZalvino::MenuSavePdfClick,
        QKeySequence(Qt::CTRL | Qt::Key_S));
    command(file, QStringLiteral("クラス分を作成(&K)..."), &TFormZalvino::MenuClassSetClick);
    command(file, QStringLiteral("印刷プレビュー(&V)..."), &TFormZalvino::MenuPrintPreviewClick);
    command(file, QStringLiteral("印刷(&P)"), &TFormZalvino::ButtonPrintOutClick,
        QKeySequence(Qt::CTRL | Qt::Key_P));
    command(file, QStringLiteral("プリンタ設定(&U)..."), &TFormZalvino::ButtonPrinterSetupClick);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("終了(&X)"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* problems = menuBar()->addMenu(QStringLiteral("問題(&M)"));
    auto* kinds = new QActionGroup(this);
    const auto kindItem = [&](TProblemKind kind, const QString& caption) {
        QAction* item = command(problems, caption, &TFormZalvino::MenuProblemKindClick);
        item->setCheckable(true);
        item->setData(int(kind));
        kinds->addAction(item);
        FProblemKindActions.push_back(item);
    };
    // The rows' groups in their order, a line between two, each kind in the order of KindRows.
    int lastGroup = 0;
    for (const TKindRow& row : KindRows)
        lastGroup = std::max(lastGroup, row.MenuGroup);
    for (int group = 0; group <= lastGroup; ++group) {
        bool lineBefore = !FProblemKindActions.empty();
        for (const TKindRow& row : KindRows) {
            if (row.MenuGroup != group)
                continue;
            if (std::exchange(lineBefore, false))
                problems->addSeparator();
            kindItem(row.Kind, QString::fromUtf8(row.MenuItem));
        }
    }
    FProblemKindActions.front()->setChecked(true);
    problems->addSeparator();
    FActionProblemSettings = command(
        problems, QStringLiteral("問題の設定(&E)..."), &TFormZalvino::MenuProblemSettingsClick);
    FActionProblemSettings->setEnabled(false);

    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    FActionShowAnswers = command(view, QStringLiteral("答えを表示(&A)"),
        &TFormZalvino::MenuShowAnswersClick, QKeySequence(Qt::CTRL | Qt::Key_K));
    FActionShowAnswers->setCheckable(true);
    FActionBlackAndWhite
        = command(view, QStringLiteral("白黒印刷向け(&B)"), &TFormZalvino::MenuBlackAndWhiteClick);
    FActionBlackAndWhite->setCheckable(true);
}

// The sheet number.

QString TFormZalvino::CurrentSheetNumber() const
{
    return SheetNumber(FWorksheet.Sheet());
}

void TFormZalvino::MenuOpenSheetNumberClick(QObject*)
{
    auto* dialog = new TSheetNumberDialog(this);
    OpenDialog(dialog, [this, dialog] { OpenSheetNumber(dialog->Number()); });
}

// The panel is set as a teacher would set it: capacity, density, unit, step, then the two ends,
// the end that moves away from the other first so that neither is corrected on the way. Then
// the cups show the number's own draw.
void TFormZalvino::OpenSheetNumber(const QString& number)
{
    const std::optional<TSheet> opened = SheetFromNumber(number);
    if (!opened)
        throw EToolkitError(InvalidSheetNumberMessage());
    const TSheetSettings& settings = opened->Settings;
    ShowProblemKind(settings.Kind);
    if (!ShowsCupsInCc()) {
        FWorksheet.TakeKindSettings(settings);
        ShowDraw(FWorksheet.Draw(opened->Seed));
        return;
    }
    RadioGroupCapacity->SetItemIndex(
        RowOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity));
    RadioGroupSparselyDensely->SetItemIndex(
        RowOf(DensitySettings, &TDensitySetting::ScaleCount, settings.Density));
    RadioGroupUnit->SetItemIndex(CupKinds::UnitItem(settings.Unit));
    StepButton(settings.Step)->SetChecked(true);
    if (settings.UpperEnd >= SpinEditMax->Value()) {
        SpinEditMax->SetValue(settings.UpperEnd);
        SpinEditMin->SetValue(settings.LowerEnd);
    } else {
        SpinEditMin->SetValue(settings.LowerEnd);
        SpinEditMax->SetValue(settings.UpperEnd);
    }

    ShowDraw(FWorksheet.Draw(opened->Seed));
    ReDisplay(this);
}

// The kind of problem.

void TFormZalvino::MenuProblemKindClick(QObject* Sender)
{
    if (const auto* item = qobject_cast<QAction*>(Sender))
        ChooseProblemKind(TProblemKind(item->data().toInt()));
}

void TFormZalvino::ChooseProblemKind(TProblemKind kind)
{
    ShowProblemKind(kind);
    New(this);
}

// The sheet's settings become the kind's, the cup's kept for the way back; nothing is drawn.
void TFormZalvino::ShowProblemKind(TProblemKind kind)
{
    if (kind == FWorksheet.Settings().Kind)
        return;
    // The cups' range as the teacher left it, a value still being typed taken as typed.
    FinishRangeTyping();
    // Disabled or closed, the panel loses the focus it has.
    const bool focusInPanel = GroupBoxStart->isAncestorOf(QApplication::focusWidget());
    if (ShowsCupsInCc())
        FCcPanelOpen = !GroupBoxStart->isHidden();
    FWorksheet.ChooseKind(kind);
    const bool cups = ShowsCupsInCc();
    for (QAction* item : FProblemKindActions)
        item->setChecked(TProblemKind(item->data().toInt()) == kind);
    FActionProblemSettings->setEnabled(!cups);
    EnableCcSettings(cups);
    // The panel holds the cup's settings: another kind's problems show without it over them,
    // and the cups come back with the panel as the teacher left it there. A focus in the closing
    // panel goes to 初期設定, as Esc leaves it.
    if (cups && FCcPanelOpen) {
        ButtonStartClick(this);
    } else {
        ButtonRadioGroupStartCloseClick(this);
        if (focusInPanel)
            ButtonStart->setFocus(Qt::OtherFocusReason);
    }
}

// The panel keeps the cup's settings while another kind is shown; 初期設定 opens it there too,
// and its buttons and its close button work for every kind.
void TFormZalvino::EnableCcSettings(bool enabled)
{
    for (QWidget* settings :
        std::initializer_list<QWidget*> { GroupBox1, GroupBoxRandom, RadioGroupUnit })
        settings->setEnabled(enabled);
}

// The kind's own page sets it up; the cups have the panel instead.
void TFormZalvino::MenuProblemSettingsClick(QObject*)
{
    const TKindSettingsPage* page = SettingsPageOf(KindRowOf(FWorksheet.Settings()));
    if (!page)
        return;
    page->Open(FWorksheet.Settings(), this,
        [this, page](const TSheetSettings& chosen) { TakeProblemSettings(*page, chosen); });
}

void TFormZalvino::TakeProblemSettings(const TKindSettingsPage& page, const TSheetSettings& chosen)
{
    FWorksheet.TakeKindSettings(chosen);
    TProgramSettings store;
    page.Remember(chosen, store);
    New(this);
}

// The answer key.

bool TFormZalvino::AnswerKey() const
{
    return FWorksheet.AnswerKey();
}

void TFormZalvino::MenuShowAnswersClick(QObject*)
{
    FWorksheet.SetAnswerKey(FActionShowAnswers->isChecked());
    ShowSheet();
}

// The look for black-and-white printers.

bool TFormZalvino::BlackAndWhite() const
{
    return FWorksheet.BlackAndWhite();
}

void TFormZalvino::MenuBlackAndWhiteClick(QObject*)
{
    FWorksheet.SetBlackAndWhite(FActionBlackAndWhite->isChecked());
    ShowSheet();
}

// Every page drawn from the sheet shown looks as the window shows it.
TSheetPage TFormZalvino::CurrentPage() const
{
    return FWorksheet.Page();
}

// Files and other pages.

// The name column of the file list grows with the longest name, and the dialog is wide enough
// to show it with the other columns: a name that gives the capacity, the sheet number and
// "こたえ" is seen whole.
void TFormZalvino::ShowWholeNames(QFileDialog& dialog) const
{
    if (const QScreen* shown = screen())
        dialog.resize(FileDialogSize.boundedTo(shown->availableGeometry().size()));
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

// What was written or sent, where the teacher looks, for a few seconds.
void TFormZalvino::SayDone(const QString& text)
{
    statusBar()->showMessage(text, DoneMessageMilliseconds);
}

void TFormZalvino::AskForPdfFile(const QString& fileName, const TPdfFileChosen& chosen)
{
    // Where no place can be chosen, the file is written where it is then handed over from.
    if (!ChoosesFilePlaces()) {
        chosen(ScratchPath(fileName));
        return;
    }
    // The folder of the last PDF file, also of an earlier run, while it is there; else the
    // documents folder, or the home folder on a machine that has none. QDir joins the name, so
    // that a home of "/" does not give "//name", which the dialog would read as a host.
    QString folder = TProgramSettings().value(PdfFolderKey).toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    auto* dialog = new TPdfFileDialog(QDir(folder).filePath(fileName), this);
    ShowWholeNames(*dialog);
    OpenDialog(dialog, [dialog, chosen] {
        if (dialog->selectedFiles().isEmpty())
            return;
        const QString path = dialog->selectedFiles().constFirst();
        TProgramSettings().setValue(PdfFolderKey, QFileInfo(path).absolutePath());
        chosen(path);
    });
}

void TFormZalvino::MenuSavePdfClick(QObject*)
{
    RequireFaces();
    AskForPdfFile(FWorksheet.PdfFileName(), [this](const QString& path) {
        if (SaveSheetsAsPdf(path, PdfPageLayout(Printer()), { CurrentPage() })) {
            HandOverFile(path);
            SayDone(QStringLiteral("PDFファイル「%1」を保存しました。")
                        .arg(QFileInfo(path).fileName()));
        }
    });
}

void TFormZalvino::MenuPrintPreviewClick(QObject*)
{
    RequireFaces();
    Printer().SetOrientation(QPageLayout::Landscape);
    OpenPrintPreview(
        Printer(), QStringLiteral("PrintPreviewDialog"),
        [this](QPrinter& device) { DrawSheetsOn(device, windowTitle(), { CurrentPage() }); },
        [this](const QString& printer) {
            SayDone(QStringLiteral("シートをプリンタ「%1」に送りました。").arg(printer));
        },
        this);
}

// Class sets.

bool TFormZalvino::SettingsCanDraw() const
{
    return DrawAmounts(FWorksheet.Settings(), 0).Succeeded();
}

void TFormZalvino::MenuClassSetClick(QObject*)
{
    RequireFaces();
    FinishRangeTyping();
    auto* dialog = new TClassSetDialog(SettingsCanDraw(), FWorksheet.Settings(), this);
    OpenDialog(dialog, [this, dialog] {
        const int sheets = dialog->Sheets();
        std::vector<TSheetPage> pages
            = ClassSetPages(FWorksheet.Settings(), FClock(), sheets, dialog->Keys());
        for (TSheetPage& page : pages)
            page.BlackAndWhite = FWorksheet.BlackAndWhite();
        if (dialog->Output() != TClassSetDialog::ToPdfFile) {
            MakeClassSet(pages, sheets, QString());
            return;
        }
        AskForPdfFile(QStringLiteral("クラス分_%1枚.pdf").arg(sheets),
            [this, pages, sheets](const QString& path) { MakeClassSet(pages, sheets, path); });
    });
}

// The pages go to the printer, or into the PDF file at `path`.
void TFormZalvino::MakeClassSet(
    const std::vector<TSheetPage>& pages, int sheets, const QString& path)
{
    QProgressDialog progress(QStringLiteral("シートを作っています…"), QStringLiteral("キャンセル"),
        0, int(pages.size()), this);
    progress.setObjectName(QStringLiteral("ClassSetProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Reaching the last page would reset the dialog, and with it a cancel clicked while that
    // page was made: a cancel holds until the job is handed over.
    progress.setAutoReset(false);
    const TPageProgress step = [&progress](int done) {
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    const QString made = QStringLiteral("クラス分%1枚").arg(sheets);
    if (path.isEmpty()) {
        if (PrintSheets(Printer(), windowTitle(), pages, step))
            SayDone(QStringLiteral("%1をプリンタ「%2」に送りました。")
                        .arg(made, Printer().PrinterName()));
    } else if (SaveSheetsAsPdf(path, PdfPageLayout(Printer()), pages, step)) {
        HandOverFile(path);
        SayDone(QStringLiteral("%1をPDFファイル「%2」に保存しました。")
                    .arg(made, QFileInfo(path).fileName()));
    }
}
