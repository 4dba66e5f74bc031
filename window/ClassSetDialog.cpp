/*
 * Builds a dialog whose page count, message and OK button follow the sheet count and the answer
 * choice as they change. The constructor creates the widgets, loads the remembered choices into
 * them, and only then connects the changes to ShowPageCount. The getters read the widgets
 * directly, so no second copy of a choice has to be kept in step. Accepting writes the choices to
 * the program's settings, where the next dialog finds them; cancelling writes nothing.
 */
#include "ClassSetDialog.h"

#include "LimitedSpinBox.h"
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
// This and the output are stored as button ids, that is, positions in the caption lists:
// reordering the captions changes what a remembered number means.
const QString KeysKey = QStringLiteral("ClassSet/Keys");
const QString OutputKey = QStringLiteral("ClassSet/Output");

// A titled box of radio buttons, one per caption, the first checked; ids are the captions' order.
QGroupBox* MakeChoices(
    QWidget* parent, const QString& title, const QStringList& captions, QButtonGroup* group)
{
    auto* box = new QGroupBox(title, parent);
    // The & that marks the shortcut is taken out of the spoken name: 答え(&A) is read as 答え(A).
    box->setAccessibleName(QString(title).remove('&'));
    auto* layout = new QVBoxLayout(box);
    for (int id = 0; id < captions.size(); ++id) {
        auto* button = new QRadioButton(captions[id], box);
        // The id is given explicitly because QButtonGroup would otherwise assign negative ones,
        // and the ids are cast to enums and stored.
        group->addButton(button, id);
        layout->addWidget(button);
    }
    // Needs at least one caption. With a button checked from the start, checkedId() does not give
    // -1.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

TClassSetDialog::TClassSetDialog(
    bool settingsCanDraw, const TSheetSettings& settings, QWidget* parent)
    : QDialog(parent)
    , FSheets(new TLimitedSpinBox<QSpinBox>(this))
    , FKeys(new QButtonGroup(this))
    , FOutput(new QButtonGroup(this))
    , FSettingsCanDraw(settingsCanDraw)
    , FSettings(settings)
{
    setObjectName(QStringLiteral("ClassSetDialog"));
    setWindowTitle(QStringLiteral("クラス分を作成"));
    FSheets->setObjectName(QStringLiteral("SpinBoxSheets"));
    FSheets->setLocale(NumberLocale());
    // A 0 or a count beyond the most stays in the box as typed, to be told.
    FSheets->SetLimits(0, 1, MostSheets, TypableBeyond(MostSheets));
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
    FOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    FPageCount = new QLabel(this);
    FPageCount->setObjectName(QStringLiteral("LabelPageCount"));
    FProblem = new QLabel(this);
    FProblem->setObjectName(QStringLiteral("LabelProblem"));
    QPalette red = FProblem->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    FProblem->setPalette(red);
    // Room for the message from the start, so that the dialog never grows with it.
    FProblem->setMinimumHeight(FProblem->fontMetrics().lineSpacing());
    // Comes after both groups have their buttons, since it looks them up by id. Nothing is
    // connected yet, so the count is worked out once, by the call that follows, when both labels
    // and FOk exist.
    RecallChoices();
    ShowPageCount();
    connect(FSheets, &QSpinBox::valueChanged, this, &TClassSetDialog::ShowPageCount);
    // idClicked comes from the user's clicks, not from setChecked, so code that checks a button
    // must call ShowPageCount itself. FOutput is not connected because the output does not enter
    // into the page count.
    connect(FKeys, &QButtonGroup::idClicked, this, &TClassSetDialog::ShowPageCount);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(keys);
    layout->addWidget(output);
    layout->addWidget(FPageCount);
    layout->addWidget(FProblem);
    if (!settingsCanDraw) {
        auto* why = new QLabel(QStringLiteral("今の設定では6つの違う量を選べません。"
                                              "範囲を広げるか、刻みを小さくしてください。"),
            this);
        why->setObjectName(QStringLiteral("LabelCannotDraw"));
        why->setWordWrap(true);
        layout->addWidget(why);
        // ShowPageCount keeps OK disabled from here on, whatever count is typed, because it also
        // asks FSettingsCanDraw.
        FOk->setEnabled(false);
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
        settings.IntValue(SheetsKey, DefaultSheets, FSheets->Least(), FSheets->Limit()));
    // The highest valid id: four captions give 3. The range matters because button() returns null
    // for an id the group does not have.
    const int lastKeys = int(FKeys->buttons().size()) - 1;
    FKeys->button(settings.IntValue(KeysKey, 0, 0, lastKeys))->setChecked(true);
    const int lastOutput = int(FOutput->buttons().size()) - 1;
    FOutput->button(settings.IntValue(OutputKey, 0, 0, lastOutput))->setChecked(true);
}

// Whether the typed count lies from 1 to MostSheets; the box itself can hold a count outside that
// range.
bool TClassSetDialog::CountMade() const
{
    return !FSheets->BelowLeast() && !FSheets->BeyondLimit();
}

// A count beyond what a set makes is told in the count's place.
void TClassSetDialog::ShowPageCount()
{
    // One of the two labels is always empty. With 61 typed, the page count disappears, the message
    // names 1 and 60, and OK is disabled; typing 60 reverses all three.
    const bool made = CountMade();
    FPageCount->setText(made ? QStringLiteral("全部で%1ページになります。")
                                   .arg(ClassSetPageCount(Sheets(), Keys(), FSettings))
                             : QString());
    FProblem->setText(made ? QString()
                           : QStringLiteral("枚数は%1枚から%2枚までにしてください。")
                                 .arg(FSheets->Least())
                                 .arg(FSheets->Limit()));
    if (FOk)
        FOk->setEnabled(FSettingsCanDraw && made);
}

// Only a class set that is made is remembered.
void TClassSetDialog::accept()
{
    // Checked here as well as through the OK button, so that a call to accept() by another way
    // neither stores nor closes with a count out of range.
    if (!CountMade())
        return;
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
    // A caption added or moved in the constructor needs the same change in the enum, as the id is
    // cast unchecked.
    return TClassSetKeys(FKeys->checkedId());
}

TClassSetDialog::TOutput TClassSetDialog::Output() const
{
    // Id 0 is ToPrinter and id 1 is ToPdfFile, as the captions stand in the constructor.
    return TOutput(FOutput->checkedId());
}
