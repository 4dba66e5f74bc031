#include "DrillSettingsDialog.h"

#include "ConversionProblems.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

QSpinBox* EndOf(const TDrillSettingsDialog& dialog, const QString& name)
{
    for (QSpinBox* box : dialog.findChildren<QSpinBox*>()) {
        if (box->accessibleName() == name)
            return box;
    }
    return nullptr;
}

QPushButton* OkOf(const TDrillSettingsDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK"))
            return button;
    }
    return nullptr;
}

QString SaidBy(const TDrillSettingsDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"))->text();
}

// Replaces the whole number in `box` by typing `keys`, as a teacher does.
void Type(QSpinBox* box, const QString& keys)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
}

} // namespace

Q_DECLARE_METATYPE(TProblemKind)

class tst_DrillSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void anEndTypedOutsideItsBoundsIsSaid_data();
    void anEndTypedOutsideItsBoundsIsSaid();
    void theFocusStartsOnTheChoiceMade_data();
    void theFocusStartsOnTheChoiceMade();
    void theGradesAreThoseOfTheKind_data();
    void theGradesAreThoseOfTheKind();
};

void tst_DrillSettingsDialog::anEndTypedOutsideItsBoundsIsSaid_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("value"); // in dL, as the box holds it
    QTest::addColumn<int>("stepped"); // after one arrow back towards the bounds

    const QString upper = QStringLiteral("範囲の上限");
    const QString lower = QStringLiteral("範囲の下限");
    QTest::newRow("0 in the upper end") << upper << "0" << 0 << 1;
    QTest::newRow("0 in the lower end") << lower << "0" << 0 << 1;
    QTest::newRow("101 in the upper end") << upper << "101" << 101 << 100;
    QTest::newRow("150 in the lower end") << lower << "150" << 150 << 149;
}

// Qt's own box keeps its old value behind a 0 typed below its least, and drops a key that would
// go beyond its most: here the value typed stays, the dialog says how far the box goes, OK
// waits, and Enter does not take the old value instead.
void tst_DrillSettingsDialog::anEndTypedOutsideItsBoundsIsSaid()
{
    QFETCH(QString, end);
    QFETCH(QString, keys);
    QFETCH(int, value);
    QFETCH(int, stepped);

    TDrillSettingsDialog dialog(KindRowOf(TProblemKind::Conversion), ConversionDefaults());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSpinBox* box = EndOf(dialog, end);
    QVERIFY(box);
    box->setFocus();
    Type(box, keys);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->cleanText(), keys);
    QCOMPARE(SaidBy(dialog), QStringLiteral("%1は1dLから100dLまでにしてください。").arg(end));
    QVERIFY(!OkOf(dialog)->isEnabled());

    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(box->value(), value);

    if (value == 0)
        box->stepUp();
    else
        box->stepDown();
    QCOMPARE(box->value(), stepped);
}

QTEST_MAIN(tst_DrillSettingsDialog)
#include "tst_drillsettingsdialog.moc"

void tst_DrillSettingsDialog::theFocusStartsOnTheChoiceMade_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<TClockChoices>("clock");
    QTest::addColumn<QString>("focused");

    TClockChoices minutes;
    minutes.Level = TClockLevel::Minutes;
    QTest::newRow("とけいの よみかた at 1分ごと")
        << TProblemKind::ClockReading << minutes << QStringLiteral("1分ごと");
    QTest::newRow("とけいの はりを かこう at 1分ごと")
        << TProblemKind::ClockDrawing << minutes << QStringLiteral("1分ごと");
    TClockChoices grade3;
    grade3.Grade = 3;
    QTest::newRow("時こくと時間 of grade 3")
        << TProblemKind::ElapsedTime << grade3 << QStringLiteral("3年");
    TClockChoices hours;
    hours.TimeUnits = TTimeUnits::HoursMinutes;
    QTest::newRow("時間の たんい in 時間と分")
        << TProblemKind::TimeUnits << hours << QStringLiteral("時間と分");
}

// A keyboard opens the dialog on the first choice as it is made, which a screen reader reads
// out as checked: a Space there changes nothing.
void tst_DrillSettingsDialog::theFocusStartsOnTheChoiceMade()
{
    QFETCH(TProblemKind, kind);
    QFETCH(TClockChoices, clock);
    QFETCH(QString, focused);

    const TKindRow& row = KindRowOf(kind);
    TSheetSettings settings = row.Defaults();
    settings.Choices.Clock = clock;
    TDrillSettingsDialog dialog(row, settings);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* button = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    QVERIFY(button);
    QCOMPARE(button->text(), focused);
    QVERIFY(button->isChecked());
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(dialog.Settings(), settings);
}

void tst_DrillSettingsDialog::theGradesAreThoseOfTheKind_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("grades");

    const QStringList all { "1年（ひらがな）", "2年", "3年" };
    QTest::newRow("とけいの よみかた") << TProblemKind::ClockReading << all;
    QTest::newRow("とけいの はりを かこう") << TProblemKind::ClockDrawing << all;
    QTest::newRow("時こくと時間") << TProblemKind::ElapsedTime << QStringList { "2年", "3年" };
}

// 学年 offers the grades whose lessons teach the kind, the one of the sheet checked: a grade the
// kind has no sheet for is not there to be refused.
void tst_DrillSettingsDialog::theGradesAreThoseOfTheKind()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, grades);

    const TKindRow& row = KindRowOf(kind);
    for (int grade = 3; grade >= 2; --grade) {
        TSheetSettings settings = row.Defaults();
        settings.Choices.Clock.Grade = grade;
        TDrillSettingsDialog dialog(row, settings);
        QGroupBox* box = nullptr;
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            if (group->accessibleName() == QStringLiteral("学年"))
                box = group;
        }
        QVERIFY(box);
        QStringList offered;
        QString checked;
        for (QRadioButton* button : box->findChildren<QRadioButton*>()) {
            offered << button->text();
            if (button->isChecked())
                checked = button->text();
        }
        QCOMPARE(offered, grades);
        QCOMPARE(checked, QStringLiteral("%1年").arg(grade));
        QCOMPARE(dialog.Settings(), settings);
        QCOMPARE(dialog.Problem(), QString());
    }
}
