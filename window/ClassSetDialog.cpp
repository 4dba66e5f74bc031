/*
 * Asks for the sheet count, the place of the answers and the output, and keeps the choices between
 * runs. The constructor gives the widgets their defaults, lays the stored choices over them and
 * only then connects the signals that refresh the page count. The widgets hold the state:
 * Sheets(), Keys() and Output() read them at each call, and button ids serve both as enum values
 * and as stored numbers. accept() stores the choices before it closes the dialog; cancelling
 * stores nothing.
 */
#include "ClassSetDialog.h"

#include "NumberLocale.h"
#include "ProgramSettings.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Where the last choices are remembered.
const QString SheetsKey = QStringLiteral("ClassSet/Sheets");
// Keys and output are stored as button ids, so a new order of the captions would give the numbers
// of an earlier run another meaning.
const QString KeysKey = QStringLiteral("ClassSet/Keys");
const QString OutputKey = QStringLiteral("ClassSet/Output");

// A titled box of radio buttons, one per caption, the first checked; ids are the captions' order.
QGroupBox* MakeChoices(
    QWidget* parent, const QString& title, const QStringList& captions, QButtonGroup* group)
{
    auto* box = new QGroupBox(title, parent);
    box->setAccessibleName(QString(title).remove('&'));
    auto* layout = new QVBoxLayout(box);
    for (int id = 0; id < captions.size(); ++id) {
        auto* button = new QRadioButton(captions[id], box);
        // The explicit id is what RecallChoices() looks up and Keys() and Output() cast; without
        // one QButtonGroup hands out negative ids.
        group->addButton(button, id);
        layout->addWidget(button);
    }
    // Needs at least one caption. The group is exclusive, so once a button is checked checkedId()
    // does not fall back to -1.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

TClassSetDialog::TClassSetDialog(
    bool settingsCanDraw, const TSheetSettings& settings, QWidget* parent)
    : QDialog(parent)
    , FSheets(new QSpinBox(this))
    , FKeys(new QButtonGroup(this))
    , FOutput(new QButtonGroup(this))
    , FSettings(settings)
{
    setObjectName(QStringLiteral("ClassSetDialog"));
    setWindowTitle(QStringLiteral("クラス分を作成"));
    FSheets->setObjectName(QStringLiteral("SpinBoxSheets"));
    FSheets->setLocale(NumberLocale());
    // The range goes first: setValue() limits to it, and RecallChoices() reads its bounds from the
    // box.
    FSheets->setRange(1, MostSheets);
    FSheets->setValue(DefaultSheets);
    FSheets->setAccessibleName(QStringLiteral("枚数"));

    auto* count = new QFormLayout;
    count->addRow(QStringLiteral("枚数(&M):"), FSheets);
    QGroupBox* keys = MakeChoices(this, QStringLiteral("答え(&A)"),
        { QStringLiteral("答えを付けない"), QStringLiteral("シートごとに次のページに答え"),
            QStringLiteral("最後に答えをまとめて"), QStringLiteral("答えを一覧にして最後に") },
        FKeys);
    keys->setObjectName(QStringLiteral("GroupBoxKeys"));
    QGroupBox* output = MakeChoices(this, QStringLiteral("出力先(&O)"),
        { QStringLiteral("プリンタ"), QStringLiteral("PDFファイル") }, FOutput);
    output->setObjectName(QStringLiteral("GroupBoxOutput"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    // accept() is virtual, so this connection reaches the override that stores the choices.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    FPageCount = new QLabel(this);
    FPageCount->setObjectName(QStringLiteral("LabelPageCount"));
    // Recalling comes before the signals are connected, so the label needs the direct call that
    // follows. Connecting earlier would not replace it: idClicked comes from the user's clicks,
    // not from setChecked().
    RecallChoices();
    ShowPageCount();
    connect(FSheets, &QSpinBox::valueChanged, this, &TClassSetDialog::ShowPageCount);
    connect(FKeys, &QButtonGroup::idClicked, this, &TClassSetDialog::ShowPageCount);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(keys);
    layout->addWidget(output);
    layout->addWidget(FPageCount);
    if (!settingsCanDraw) {
        auto* why = new QLabel(QStringLiteral("今の設定では6つの違う量を選べません。"
                                              "範囲を広げるか、刻みを小さくしてください。"),
            this);
        why->setObjectName(QStringLiteral("LabelCannotDraw"));
        why->setWordWrap(true);
        layout->addWidget(why);
        ok->setEnabled(false);
    }
    layout->addWidget(buttons);
    FSheets->setFocus();
}

// The choices of the last class set made, where there was one; any that cannot be read keeps
// its default.
void TClassSetDialog::RecallChoices()
{
    const TProgramSettings settings;
    FSheets->setValue(
        settings.IntValue(SheetsKey, DefaultSheets, FSheets->minimum(), FSheets->maximum()));
    // Four captions give the ids 0 to 3, so the upper bound is 3. For an id without a button,
    // button() returns null, and setChecked() would be called through it.
    const int lastKeys = int(FKeys->buttons().size()) - 1;
    FKeys->button(settings.IntValue(KeysKey, 0, 0, lastKeys))->setChecked(true);
    const int lastOutput = int(FOutput->buttons().size()) - 1;
    FOutput->button(settings.IntValue(OutputKey, 0, 0, lastOutput))->setChecked(true);
}

void TClassSetDialog::ShowPageCount()
{
    FPageCount->setText(QStringLiteral("全部で%1ページになります。")
                            .arg(ClassSetPageCount(Sheets(), Keys(), FSettings)));
}

// Only a class set that is made is remembered.
void TClassSetDialog::accept()
{
    TProgramSettings settings;
    settings.setValue(SheetsKey, Sheets());
    settings.setValue(KeysKey, FKeys->checkedId());
    settings.setValue(OutputKey, FOutput->checkedId());
    QDialog::accept();
}

int TClassSetDialog::Sheets() const
{
    return FSheets->value();
}

// The choices are in the order of TClassSetKeys.
TClassSetKeys TClassSetDialog::Keys() const
{
    return TClassSetKeys(FKeys->checkedId());
}

TClassSetDialog::TOutput TClassSetDialog::Output() const
{
    // The output captions stand in the order of TOutput: id 0 is ToPrinter, id 1 is ToPdfFile.
    return TOutput(FOutput->checkedId());
}
