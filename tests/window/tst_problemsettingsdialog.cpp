#include "ProblemSettingsDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)

namespace {

TSheetSettings DefaultsOf(const TSchoolKind& kind)
{
    TSheetSettings settings;
    settings.Kind = kind.Kind;
    settings.Step = kind.Steps[0];
    settings.LowerEnd = kind.DefaultLowerEnd;
    settings.UpperEnd = kind.DefaultUpperEnd;
    settings.NumberedMarks = kind.MarksNumberedByDefault;
    return settings;
}

// The boxes of one end, larger unit first.
QList<QAbstractSpinBox*> BoxesOf(const TProblemSettingsDialog& dialog, const QString& end)
{
    QList<QAbstractSpinBox*> boxes;
    for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>()) {
        if (box->accessibleName().startsWith(end))
            boxes << box;
    }
    return boxes;
}

QPushButton* OkOf(const TProblemSettingsDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK"))
            return button;
    }
    return nullptr;
}

} // namespace

class tst_ProblemSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void endsInTheKindsOwnUnits_data();
    void endsInTheKindsOwnUnits();
    void aRangeOfFewerThanSixAmountsOffersNoOk();
    void theOneLitreCupOffersItsSteps();
    void marksNumberedOnlyWhereTheKindAllows();
    void endsBetweenTwoAmountsAreRefused_data();
    void endsBetweenTwoAmountsAreRefused();
    void endsAreCheckedAgainstTheSheetsStep_data();
    void endsAreCheckedAgainstTheSheetsStep();
    void decimalBoxWritesAPointUnderAnyLocale_data();
    void decimalBoxWritesAPointUnderAnyLocale();
};

void tst_ProblemSettingsDialog::endsInTheKindsOwnUnits_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("lowerEnd"); // the boxes' texts
    QTest::addColumn<QStringList>("upperEnd");

    using K = TProblemKind;
    QTest::newRow("1Lます: 1L1dL to 3L9dL")
        << K::LitreMasu << QStringList { "1 L", "1 dL" } << QStringList { "3 L", "9 dL" };
    QTest::newRow("1dLます: 1dL10mL to 3dL90mL")
        << K::DecilitreMasu << QStringList { "1 dL", "10 mL" } << QStringList { "3 dL", "90 mL" };
    QTest::newRow("1 L cup: 100mL to 900mL")
        << K::LitreMeasuringCup << QStringList { "100 mL" } << QStringList { "900 mL" };
    QTest::newRow("decimals: 0.1L to 3.9L")
        << K::LitreMasuDecimal << QStringList { "0.1 L" } << QStringList { "3.9 L" };
}

// The defaults read back as they were given, and a change in a smaller unit's box changes the
// amount by that unit.
void tst_ProblemSettingsDialog::endsInTheKindsOwnUnits()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, lowerEnd);
    QFETCH(QStringList, upperEnd);

    const TSchoolKind& school = *SchoolKindOf(kind);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    const auto texts = [&](const QString& end) {
        QStringList shown;
        for (QAbstractSpinBox* box : BoxesOf(dialog, end))
            shown << box->text();
        return shown;
    };
    QCOMPARE(texts(QStringLiteral("範囲の下限")), lowerEnd);
    QCOMPARE(texts(QStringLiteral("範囲の上限")), upperEnd);
    QCOMPARE(dialog.Settings(), DefaultsOf(school));
    QVERIFY(OkOf(dialog)->isEnabled());

    QAbstractSpinBox* smallest = BoxesOf(dialog, QStringLiteral("範囲の上限")).constLast();
    smallest->stepDown();
    QCOMPARE(dialog.Settings().UpperEnd, school.DefaultUpperEnd - school.Steps[0]);
}

void tst_ProblemSettingsDialog::aRangeOfFewerThanSixAmountsOffersNoOk()
{
    const TSchoolKind& school = *SchoolKindOf(TProblemKind::LitreMasu);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());

    // 2L0dL to 2L4dL: five amounts.
    const QList<QAbstractSpinBox*> lower = BoxesOf(dialog, QStringLiteral("範囲の下限"));
    const QList<QAbstractSpinBox*> upper = BoxesOf(dialog, QStringLiteral("範囲の上限"));
    static_cast<QSpinBox*>(lower[0])->setValue(2);
    static_cast<QSpinBox*>(lower[1])->setValue(0);
    static_cast<QSpinBox*>(upper[0])->setValue(2);
    static_cast<QSpinBox*>(upper[1])->setValue(4);
    QVERIFY(label->text().contains(QStringLiteral("6つのちがう量")));
    QVERIFY(!OkOf(dialog)->isEnabled());
    QVERIFY(!dialog.Problem().isEmpty());

    static_cast<QSpinBox*>(upper[1])->setValue(5);
    QVERIFY(label->text().isEmpty());
    QVERIFY(OkOf(dialog)->isEnabled());
    QCOMPARE(dialog.Settings().LowerEnd, 20);
    QCOMPARE(dialog.Settings().UpperEnd, 25);
}

void tst_ProblemSettingsDialog::theOneLitreCupOffersItsSteps()
{
    const TSchoolKind& school = *SchoolKindOf(TProblemKind::LitreMeasuringCup);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    QStringList steps;
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        steps << button->text() + (button->isChecked() ? "*" : "");
    QCOMPARE(steps, (QStringList { "100mL*", "50mL", "10mL" }));

    static_cast<QSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の下限"))[0])->setValue(120);
    QVERIFY(!OkOf(dialog)->isEnabled()); // 120 is off the step of 100
    dialog.findChildren<QRadioButton*>()[2]->click();
    QVERIFY(OkOf(dialog)->isEnabled());
    QCOMPARE(dialog.Settings().Step, 10);
    QCOMPARE(dialog.Settings().LowerEnd, 120);
}

void tst_ProblemSettingsDialog::marksNumberedOnlyWhereTheKindAllows()
{
    const TSchoolKind& masu = *SchoolKindOf(TProblemKind::LitreMasu);
    TProblemSettingsDialog numbered(masu, DefaultsOf(masu));
    auto* box = numbered.findChild<QCheckBox*>();
    QVERIFY(box);
    QVERIFY(box->isChecked());
    box->click();
    QCOMPARE(numbered.Settings().NumberedMarks, false);

    const TSchoolKind& cup = *SchoolKindOf(TProblemKind::LitreMeasuringCup);
    TProblemSettingsDialog always(cup, DefaultsOf(cup));
    QVERIFY(!always.findChild<QCheckBox*>());
}

void tst_ProblemSettingsDialog::endsBetweenTwoAmountsAreRefused_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("millilitres"); // put into the end's mL box
    QTest::addColumn<bool>("refused");

    QTest::newRow("lower end 1dL15mL") << "範囲の下限" << 15 << true;
    QTest::newRow("lower end 1dL1mL") << "範囲の下限" << 1 << true;
    QTest::newRow("upper end 3dL95mL") << "範囲の上限" << 95 << true;
    QTest::newRow("upper end 3dL99mL") << "範囲の上限" << 99 << true;
    QTest::newRow("lower end 1dL20mL") << "範囲の下限" << 20 << false;
    QTest::newRow("upper end 3dL50mL") << "範囲の上限" << 50 << false;
}

// The 1dLます's amounts go by 10 mL, while its mL box holds any number up to 99: an end between
// two amounts is refused with the step's message and offers no OK, rather than being taken as
// the amount below it.
void tst_ProblemSettingsDialog::endsBetweenTwoAmountsAreRefused()
{
    QFETCH(QString, end);
    QFETCH(int, millilitres);
    QFETCH(bool, refused);

    const TSchoolKind& kind = *SchoolKindOf(TProblemKind::DecilitreMasu);
    TProblemSettingsDialog dialog(kind, DefaultsOf(kind));
    const QList<QAbstractSpinBox*> boxes = BoxesOf(dialog, end);
    QCOMPARE(boxes.size(), 2);
    auto* mL = qobject_cast<QSpinBox*>(boxes[1]);
    QVERIFY(mL);
    mL->setValue(millilitres);
    QCOMPARE(mL->value(), millilitres);

    const auto* problem = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
    QCOMPARE(problem->text(),
        refused ? QStringLiteral("範囲の両はしを刻み（10mL）の倍数にしてください。") : QString());
    QCOMPARE(OkOf(dialog)->isEnabled(), !refused);
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, !refused);
}

void tst_ProblemSettingsDialog::endsAreCheckedAgainstTheSheetsStep_data()
{
    QTest::addColumn<int>("step"); // of the sheet the dialog opens on
    QTest::addColumn<int>("lowerEnd"); // in mL
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<bool>("refused");

    QTest::newRow("step 100, 100 to 900") << 100 << 100 << 900 << false;
    QTest::newRow("step 100, upper end 950 off the step") << 100 << 100 << 950 << true;
    QTest::newRow("step 100, lower end 150 off the step") << 100 << 150 << 900 << true;
    QTest::newRow("step 50, 150 to 950") << 50 << 150 << 950 << false;
    QTest::newRow("step 50, upper end 970 off the step") << 50 << 150 << 970 << true;
    QTest::newRow("step 10, 110 to 990") << 10 << 110 << 990 << false;
    QTest::newRow("step 10, lower end 115 off the step") << 10 << 115 << 990 << true;
}

// The 1 L cup's ends are checked against the step of the sheet the dialog opens on, both ends.
void tst_ProblemSettingsDialog::endsAreCheckedAgainstTheSheetsStep()
{
    QFETCH(int, step);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(bool, refused);

    const TSchoolKind& kind = *SchoolKindOf(TProblemKind::LitreMeasuringCup);
    TSheetSettings settings = DefaultsOf(kind);
    settings.Step = step;
    settings.LowerEnd = kind.DefaultLowerEnd;
    settings.UpperEnd = kind.DefaultUpperEnd;
    TProblemSettingsDialog dialog(kind, settings);
    qobject_cast<QSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の下限")).value(0))
        ->setValue(lowerEnd);
    qobject_cast<QSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の上限")).value(0))
        ->setValue(upperEnd);

    const auto* problem = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
    QCOMPARE(problem->text().contains(QStringLiteral("倍数")), refused);
    QCOMPARE(OkOf(dialog)->isEnabled(), !refused);
    if (!refused) {
        const TSheetSettings chosen = dialog.Settings();
        QCOMPARE(chosen.Step, step);
        QCOMPARE(chosen.LowerEnd, lowerEnd);
        QCOMPARE(chosen.UpperEnd, upperEnd);
    }
}

void tst_ProblemSettingsDialog::decimalBoxWritesAPointUnderAnyLocale_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::newRow("de_DE, a decimal comma") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("fr_FR, a decimal comma") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("ar_EG, Arabic-Indic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
}

// The sheet writes 1.5L whatever the system's locale; the box in L shows and reads its amounts
// the same way, not "1,5 L".
void tst_ProblemSettingsDialog::decimalBoxWritesAPointUnderAnyLocale()
{
    QFETCH(QLocale, system);

    const QLocale before;
    QLocale::setDefault(system);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const TSchoolKind& kind = *SchoolKindOf(TProblemKind::LitreMasuDecimal);
    TProblemSettingsDialog dialog(kind, DefaultsOf(kind));
    auto* lower = qobject_cast<QDoubleSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の下限")).value(0));
    auto* upper = qobject_cast<QDoubleSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の上限")).value(0));
    QVERIFY(lower && upper);
    QCOMPARE(lower->text(), QStringLiteral("0.1 L"));
    QCOMPARE(upper->text(), QStringLiteral("3.9 L"));

    // Typed as the sheet writes it.
    upper->selectAll();
    QTest::keyClicks(upper, QStringLiteral("2.5"));
    upper->interpretText();
    QCOMPARE(upper->value(), 2.5);
    QCOMPARE(upper->text(), QStringLiteral("2.5 L"));
    QCOMPARE(dialog.Settings().UpperEnd, 25);
}

QTEST_MAIN(tst_ProblemSettingsDialog)
#include "tst_problemsettingsdialog.moc"
