#include "ErrorBox.h"
#include "KindTable.h"
#include "ModalDialogs.h"
#include "ShownWorksheet.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <QtTest>

// Every command of the menus and the buttons, each dialog it opens answered, with the error
// boxes and questions on the way: no dialog of the program waits for its answer in an event loop
// of its own inside another one, so that the browser build needs no asyncify.

namespace {

using TAnswers = QList<TModalDialogs::TAnswer>;

// The deepest event loop any event was delivered in while it lives, counted from the loop that
// was running when it was made.
class TLoopDepth : public QObject
{
public:
    TLoopDepth()
        : FBase(QThread::currentThread()->loopLevel())
    {
        qApp->installEventFilter(this);
    }
    ~TLoopDepth() override { qApp->removeEventFilter(this); }

    int Deepest = 0;
    QString DeepestIn; // the window an event of the deepest loop went to

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        const int depth = QThread::currentThread()->loopLevel() - FBase;
        if (depth > Deepest) {
            Deepest = depth;
            const auto* widget = qobject_cast<QWidget*>(watched);
            const QObject* window = widget ? widget->window() : watched;
            DeepestIn = QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ')
                + window->objectName();
        }
        // A dialog waiting in a loop of its own inside an answer would wait for ever (the
        // answers' timer does not fire inside its own slot): closed, the test fails at once.
        if (depth > 0) {
            if (auto* waiting = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                waiting->reject();
        }
        return false;
    }

private:
    int FBase;
};

// The folder of the test under way, and what the boxes said in it.
QString& Folder()
{
    static QString folder;
    return folder;
}

QStringList& Told()
{
    static QStringList told;
    return told;
}

// Puts `text` into the dialog's field named `field` and presses Return there.
TModalDialogs::TAnswer TypeAndReturn(const QString& field, const QString& text)
{
    return [field, text](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(field);
        QVERIFY2(edit, qPrintable(field));
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// The file dialog answered with `name` in the folder of the test under way.
TModalDialogs::TAnswer SaveAs(const QString& name)
{
    return [name](QDialog& dialog) {
        QVERIFY(!Folder().isEmpty());
        TypeAndReturn(QStringLiteral("fileNameEdit"), Folder() + QLatin1Char('/') + name)(dialog);
    };
}

// A box's message noted, then its button `button` clicked.
TModalDialogs::TAnswer ClickInBox(QMessageBox::StandardButton button)
{
    return [button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY2(box, dialog.metaObject()->className());
        Told() << box->text();
        QAbstractButton* clicked = box->button(button);
        QVERIFY(clicked);
        clicked->click();
    };
}

TModalDialogs::TAnswer Accept()
{
    return [](QDialog& dialog) { dialog.accept(); };
}

// The class set dialog: two sheets, each with its key after it, to `output`.
TModalDialogs::TAnswer TwoSheetsTo(const QString& output)
{
    return [output](QDialog& dialog) {
        auto* sheets = dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"));
        QVERIFY(sheets);
        sheets->setValue(2);
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            if (radio->text() == output
                || radio->text() == QStringLiteral("シートごとに次のページに答え"))
                radio->click();
        }
        dialog.accept();
    };
}

// The preview's own print command, which opens the print dialog over it.
TModalDialogs::TAnswer PrintFromPreview()
{
    return [](QDialog& dialog) {
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        QAction* command = nullptr;
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->text() == print)
                command = action;
        }
        QVERIFY(command);
        command->trigger();
    };
}

// The command captioned so in the menus, or the button of that object name; false when there
// is none or it is disabled.
bool RunCommand(TShownWorksheet& window, const QString& command)
{
    if (QAction* item = window.MenuCommand(command)) {
        if (!item->isEnabled())
            return false;
        item->trigger();
        return true;
    }
    auto* button = window.Form->findChild<QPushButton*>(command);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

const QString SheetNumberCommand = QStringLiteral("シート番号から開く(&O)...");
const QString SavePdfCommand = QStringLiteral("PDFに保存(&D)...");
const QString ClassSetCommand = QStringLiteral("クラス分を作成(&K)...");
const QString PreviewCommand = QStringLiteral("印刷プレビュー(&V)...");
const QString PrintCommand = QStringLiteral("印刷(&P)");
const QString PrinterSetupCommand = QStringLiteral("プリンタ設定(&U)...");
const QString ProblemSettingsCommand = QStringLiteral("問題の設定(&E)...");
// The commands that open no dialog, but for the kinds of problem.
const QStringList PlainCommands { "答えを表示(&A)", "白黒印刷向け(&B)", "ButtonNew", "ButtonStart",
    "ButtonRadioGroupStartClose", "終了(&X)" };

QString MenuItemOf(const TKindRow& row)
{
    return QString::fromUtf8(row.MenuItem);
}

// Every command of the window's menus by its caption, and every button of the window by its
// name.
QStringList WindowCommands(const TFormZalvino& form)
{
    QStringList commands;
    for (QAction* title : form.menuBar()->actions()) {
        for (QAction* item : title->menu()->actions()) {
            if (!item->isSeparator())
                commands << item->text();
        }
    }
    for (QPushButton* button : form.findChildren<QPushButton*>())
        commands << button->objectName();
    return commands;
}

} // namespace

Q_DECLARE_METATYPE(TAnswers)

class tst_DialogLoops : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void commandWaitsInNoLoopOfItsOwn_data();
    void commandWaitsInNoLoopOfItsOwn();
    void everyCommandIsGoneThrough();
    void windowWaitsForItsDialog_data();
    void windowWaitsForItsDialog();

private:
    std::unique_ptr<QTemporaryDir> FScratch;
};

void tst_DialogLoops::init()
{
    FScratch = std::make_unique<QTemporaryDir>();
    QVERIFY(FScratch->isValid());
    Folder() = FScratch->path();
    Told().clear();
}

void tst_DialogLoops::commandWaitsInNoLoopOfItsOwn_data()
{
    QTest::addColumn<QString>("kind"); // the kind chosen first, or none
    QTest::addColumn<QString>("command"); // a menu item's caption, or a button's name
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<QStringList>("seen"); // the dialogs met, in their order
    QTest::addColumn<QStringList>("told"); // what the boxes said, @FOLDER@ for the test's folder
    QTest::addColumn<QString>("status"); // how the status bar begins afterwards
    QTest::addColumn<QString>("there"); // a file in the folder before the command, or none

    const QString refused = QStringLiteral("シート番号が正しくありません。");
    const QString quoted = QStringLiteral("ファイル名に \" （二重引用符）は使えません。\n"
                                          "\" を除いた名前を入れてください。");
    const QString replace = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                .arg(QStringLiteral("there.pdf"));

    QTest::newRow("シート番号から開く: a wrong number, its box, then the right one")
        << QString() << SheetNumberCommand
        << TAnswers { TypeAndReturn("EditSheetNumber", "1AH9-6BG0-0000"),
               ClickInBox(QMessageBox::Ok), TypeAndReturn("EditSheetNumber", "1AH9-6BG0-009W") }
        << QStringList { "SheetNumberDialog", "ErrorBox", "SheetNumberDialog" }
        << QStringList { refused } << QString() << QString();
    QTest::newRow("シート番号から開く: キャンセル")
        << QString() << SheetNumberCommand << TAnswers {} << QStringList { "SheetNumberDialog" }
        << QStringList {} << QString() << QString();
    QTest::newRow("PDFに保存: a name with double quotes, its box, then a good name")
        << QString() << SavePdfCommand
        << TAnswers { TypeAndReturn("fileNameEdit", "a \"b\".pdf"), ClickInBox(QMessageBox::Ok),
               SaveAs("sheet.pdf") }
        << QStringList { "PdfFileDialog", "ErrorBox", "PdfFileDialog" } << QStringList { quoted }
        << QStringLiteral("PDFファイル「sheet.pdf」を保存しました。") << QString();
    QTest::newRow("PDFに保存 into a folder that is not there: its box over the window")
        << QString() << SavePdfCommand
        << TAnswers { SaveAs("gone/sheet.pdf"), ClickInBox(QMessageBox::Ok) }
        << QStringList { "PdfFileDialog", "ErrorBox" }
        << QStringList { "PDFファイルを保存できませんでした。保存先のフォルダが見つかりません。\n"
                         "@FOLDER@/gone/sheet.pdf" }
        << QString() << QString();
    QTest::newRow("PDFに保存 over a file that is there: replaced when the teacher says so")
        << QString() << SavePdfCommand
        << TAnswers { SaveAs("there.pdf"), ClickInBox(QMessageBox::Yes) }
        << QStringList { "PdfFileDialog", "ReplaceFileBox" } << QStringList { replace }
        << QStringLiteral("PDFファイル「there.pdf」を保存しました。")
        << QStringLiteral("there.pdf");
    QTest::newRow("PDFに保存 over a file that is there: kept when not")
        << QString() << SavePdfCommand
        << TAnswers { SaveAs("there.pdf"), ClickInBox(QMessageBox::No) }
        << QStringList { "PdfFileDialog", "ReplaceFileBox", "PdfFileDialog" }
        << QStringList { replace } << QString() << QStringLiteral("there.pdf");
    QTest::newRow("クラス分を作成 into a PDF file")
        << QString() << ClassSetCommand
        << TAnswers { TwoSheetsTo("PDFファイル"), SaveAs("set.pdf") }
        << QStringList { "ClassSetDialog", "PdfFileDialog" } << QStringList {}
        << QStringLiteral("クラス分2枚をPDFファイル「set.pdf」に保存しました。") << QString();
    QTest::newRow("クラス分を作成 to the printer")
        << QString() << ClassSetCommand << TAnswers { TwoSheetsTo("プリンタ") }
        << QStringList { "ClassSetDialog" } << QStringList {}
        << QStringLiteral("クラス分2枚をプリンタ") << QString();
    QTest::newRow("印刷プレビュー, printed through the print dialog")
        << QString() << PreviewCommand << TAnswers { PrintFromPreview(), Accept() }
        << QStringList { "PrintPreviewDialog", "PrintDialog" } << QStringList {}
        << QStringLiteral("シートをプリンタ") << QString();
    QTest::newRow("印刷プレビュー, closed")
        << QString() << PreviewCommand << TAnswers {} << QStringList { "PrintPreviewDialog" }
        << QStringList {} << QString() << QString();
    QTest::newRow("プリンタ設定 in the menu, OK")
        << QString() << PrinterSetupCommand << TAnswers { Accept() } << QStringList { "" }
        << QStringList {} << QString() << QString();
    QTest::newRow("プリンタ設定 button, キャンセル")
        << QString() << QStringLiteral("ButtonPrinterSetup") << TAnswers {} << QStringList { "" }
        << QStringList {} << QString() << QString();
    for (const TKindRow& row : KindRows) {
        if (row.Layout == TPageLayout::MeasuringCups)
            continue; // it has the panel instead
        QTest::addRow("問題の設定 of %s, OK", row.MenuItem)
            << MenuItemOf(row) << ProblemSettingsCommand << TAnswers { Accept() }
            << QStringList { row.School ? "ProblemSettingsDialog" : "DrillSettingsDialog" }
            << QStringList {} << QString() << QString();
    }
    QTest::newRow("印刷 in the menu")
        << QString() << PrintCommand << TAnswers {} << QStringList {} << QStringList {}
        << QStringLiteral("シートをプリンタ") << QString();
    QTest::newRow("印刷 button") << QString() << QStringLiteral("ButtonPrintOut") << TAnswers {}
                                 << QStringList {} << QStringList {}
                                 << QStringLiteral("シートをプリンタ") << QString();
    QStringList plain = PlainCommands;
    for (const TKindRow& row : KindRows)
        plain << MenuItemOf(row);
    for (const QString& command : plain) {
        QTest::newRow(qPrintable(command)) << QString() << command << TAnswers {} << QStringList {}
                                           << QStringList {} << QString() << QString();
    }
}

void tst_DialogLoops::commandWaitsInNoLoopOfItsOwn()
{
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(TAnswers, answers);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, told);
    QFETCH(QString, status);
    QFETCH(QString, there);
#ifdef Q_OS_WIN
    if (seen.contains(QStringLiteral("PrintDialog")))
        QSKIP("On Windows the print dialog is Windows' own, not a Qt dialog a test can answer.");
#endif

    const QByteArray before("a file that was there");
    if (!there.isEmpty()) {
        QFile file(Folder() + QLatin1Char('/') + there);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    TShownWorksheet window(
        SystemMillisecondsSinceMidnight, Folder() + QStringLiteral("/printed.pdf"));
    QVERIFY(window.Exposed);
    if (!kind.isEmpty())
        QVERIFY2(RunCommand(window, kind), qPrintable(kind));
    // The boxes themselves, not the test's collector.
    SetErrorReporter({});

    TLoopDepth depth;
    TModalDialogs dialogs(answers);
    QVERIFY2(RunCommand(window, command), qPrintable(command + " is not there or disabled"));
    QVERIFY2(dialogs.WaitUntilClosed(), "a dialog is still open");

    QVERIFY2(depth.Deepest == 0,
        qPrintable(QStringLiteral("an event went to %1 in an event loop %2 deep")
                       .arg(depth.DeepestIn)
                       .arg(depth.Deepest)));
    QCOMPARE(dialogs.InNestedLoops, QStringList());
    QCOMPARE(dialogs.Seen.join(QStringLiteral(", ")), seen.join(QStringLiteral(", ")));
    told.replaceInStrings(QStringLiteral("@FOLDER@"), Folder());
    QCOMPARE(Told(), told);
    QVERIFY2(window.Form->statusBar()->currentMessage().startsWith(status),
        qPrintable(window.Form->statusBar()->currentMessage()));
    if (status.isEmpty())
        QCOMPARE(window.Form->statusBar()->currentMessage(), QString());
    if (!there.isEmpty() && status.isEmpty()) {
        QFile file(Folder() + QLatin1Char('/') + there);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

// The table above has a row for each command of the menus and each button of the window.
void tst_DialogLoops::everyCommandIsGoneThrough()
{
    QStringList gone = PlainCommands;
    for (const TKindRow& row : KindRows)
        gone << MenuItemOf(row);
    gone << SheetNumberCommand << SavePdfCommand << ClassSetCommand << PreviewCommand
         << PrintCommand << PrinterSetupCommand << ProblemSettingsCommand << "ButtonPrinterSetup"
         << "ButtonPrintOut";
    TShownWorksheet window;
    QStringList missed;
    for (const QString& command : WindowCommands(*window.Form)) {
        if (!gone.contains(command))
            missed << command;
    }
    QCOMPARE(missed, QStringList());
}

void tst_DialogLoops::windowWaitsForItsDialog_data()
{
    QTest::addColumn<QString>("command"); // opens a dialog and leaves it open
    QTest::newRow("シート番号から開く") << SheetNumberCommand;
    QTest::newRow("PDFに保存") << SavePdfCommand;
    QTest::newRow("クラス分を作成") << ClassSetCommand;
    QTest::newRow("印刷プレビュー") << PreviewCommand;
    QTest::newRow("プリンタ設定") << PrinterSetupCommand;
}

// While a dialog is open the window takes no other command, as the teacher gives them: its
// shortcuts and its buttons wait until the dialog is answered.
void tst_DialogLoops::windowWaitsForItsDialog()
{
    QFETCH(QString, command);
    const QString printed = Folder() + QStringLiteral("/printed.pdf");
    TShownWorksheet window(SystemMillisecondsSinceMidnight, printed);
    QVERIFY(window.Exposed);
    QVERIFY(RunCommand(window, command));
    QPointer<QWidget> dialog;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(shown) && shown->isVisible())
            dialog = shown;
    }
    QVERIFY2(dialog, "no dialog opened");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const int draws = window.Draws;

    QWindow* form = window.Form->windowHandle();
    for (const Qt::Key key : { Qt::Key_O, Qt::Key_S, Qt::Key_P, Qt::Key_K })
        QTest::keyClick(form, key, Qt::ControlModifier);
    for (QPushButton* button : { window.Ui.ButtonPrintOut, window.Ui.ButtonNew }) {
        const QPoint center = button->mapTo(window.Form.get(), button->rect().center());
        QTest::mouseClick(form, Qt::LeftButton, {}, center);
    }
    QTest::qWait(100);

    QCOMPARE(window.Draws, draws);
    QVERIFY(!window.Form->AnswerKey());
    QVERIFY(!QFile::exists(printed));
    QCOMPARE(window.Form->statusBar()->currentMessage(), QString());
    QVERIFY(window.Errors.isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), dialog.data());
    TModalDialogs closing;
    QVERIFY(closing.WaitUntilClosed());
}

QTEST_MAIN(tst_DialogLoops)
#include "tst_dialogloops.moc"
