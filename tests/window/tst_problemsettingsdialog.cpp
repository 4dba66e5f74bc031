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
    // 10 mL marks would stand less than a millimetre apart on paper.
    QCOMPARE(steps, (QStringList { "100mL*", "50mL" }));

    static_cast<QSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の下限"))[0])->setValue(150);
    QVERIFY(!OkOf(dialog)->isEnabled()); // 150 is off the step of 100
    dialog.findChildren<QRadioButton*>()[1]->click();
    QVERIFY(OkOf(dialog)->isEnabled());
    QCOMPARE(dialog.Settings().Step, 50);
    QCOMPARE(dialog.Settings().LowerEnd, 150);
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

QTEST_MAIN(tst_ProblemSettingsDialog)
#include "tst_problemsettingsdialog.moc"
