/*
 * Drives the problem settings dialog as a teacher would, by stepping, typing and clicking, and
 * checks what it shows and what its Settings() returns. Each test builds its own dialog from a
 * school kind and that kind's defaults, so no test depends on another's state. The helpers find
 * boxes, buttons and labels through accessible names, captions and object names, which makes those
 * strings part of what is tested. A change to a box is expected to show at once in the problem
 * label and in whether OK is enabled.
 */
#include "ProblemSettingsDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

// Lets the enum travel in a QVariant, which QTest's columns and QFETCH need for a type of the
// test's own.
Q_DECLARE_METATYPE(TProblemKind)

namespace {

// The baseline the tests start from and compare Settings() with. The first entry of Steps serves
// as the default step; fields not set here keep what a new TSheetSettings holds.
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
    // findChildren walks the children in the order they were added, so the larger unit comes first
    // only as long as the dialog creates its boxes in that order. Tests index the result, [0] for
    // L and [1] for dL, and would exchange the units if the order changed.
    for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>()) {
        if (box->accessibleName().startsWith(end))
            boxes << box;
    }
    return boxes;
}

// Looks for the exact caption, so an access key or a translated text would not be found and the
// result would be null.
QPushButton* OkOf(const TProblemSettingsDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK"))
            return button;
    }
    return nullptr;
}

QLabel* ProblemLabelOf(const TProblemSettingsDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
}

// Replaces the whole number in `box` by typing `keys`, as a teacher does.
void Type(QAbstractSpinBox* box, const QString& keys)
{
    // In a spin box selectAll leaves out the suffix, so Delete removes only the number and the
    // unit stays behind what is typed.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
}

// A box that is not a QSpinBox is taken to be a QDoubleSpinBox without a check; those are the two
// sorts the dialog is expected to use. Whole numbers become doubles exactly, so they can be
// compared with ==.
double ValueOf(const QAbstractSpinBox* box)
{
    if (const auto* number = qobject_cast<const QSpinBox*>(box))
        return number->value();
    return static_cast<const QDoubleSpinBox*>(box)->value();
}

} // namespace

// QTest pairs a slot with the slot of the same name ending in _data and runs it once for each row
// added there.
class tst_ProblemSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void endsInTheKindsOwnUnits_data();
    void endsInTheKindsOwnUnits();
    void aRangeOfFewerThanSixAmountsOffersNoOk();
    void theOneLitreCupOffersItsSteps();
    void marksNumberedOnlyWhereTheKindAllows();
    void aReversedRangeSaysTheEndsAreTheWrongWayRound();
    void eachBoxSaysItsLimit_data();
    void eachBoxSaysItsLimit();
    void aValueTypedBeyondTheLimitIsSaid_data();
    void aValueTypedBeyondTheLimitIsSaid();
    void messagesKeepTheirRoom_data();
    void messagesKeepTheirRoom();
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
    // One text for each box, suffix included. A kind with two units has two texts for an end, a
    // decimal or single-unit kind has one.
    QTest::newRow("1Lます: 1L1dL to 3L9dL")
        << K::LitreMasu << QStringList { "1 L", "1 dL" } << QStringList { "3 L", "9 dL" };
    QTest::newRow("1dLます: 1dL10mL to 3dL90mL")
        << K::DecilitreMasu << QStringList { "1 dL", "10 mL" } << QStringList { "3 dL", "90 mL" };
    QTest::newRow("1 L cup: 100mL to 900mL")
        << K::LitreMeasuringCup << QStringList { "100 mL" } << QStringList { "900 mL" };
    QTest::newRow("decimals: 0.1L to 3.9L")
        << K::LitreMasuDecimal << QStringList { "0.1 L" } << QStringList { "3.9 L" };
    QTest::newRow("1Lますと1dLます: 1L1dL to 2L5dL")
        << K::LitreAndDecilitreMasu << QStringList { "1 L", "1 dL" }
        << QStringList { "2 L", "5 dL" };
    QTest::newRow("decimals in dL: 1.1dL to 3.9dL")
        << K::DecilitreMasuDecimal << QStringList { "1.1 dL" } << QStringList { "3.9 dL" };
}

// The defaults read back as they were given, and a change in a smaller unit's box changes the
// amount by that unit.
void tst_ProblemSettingsDialog::endsInTheKindsOwnUnits()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, lowerEnd);
    QFETCH(QStringList, upperEnd);

    // The pointer is dereferenced straight away, so a row may name only kinds that SchoolKindOf
    // knows.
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

    // The last box holds the smallest unit, or is the only box. One step down must equal the
    // kind's first step: the 1Lます goes from 3L9dL to 3L8dL, 39 to 38, and the cup from 900 mL to
    // 800 mL, its first step being 100.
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
    // The dialog judges the range after each setValue, so it passes through states nobody checks
    // here. Only the state after the fourth box counts.
    static_cast<QSpinBox*>(lower[0])->setValue(2);
    static_cast<QSpinBox*>(lower[1])->setValue(0);
    static_cast<QSpinBox*>(upper[0])->setValue(2);
    static_cast<QSpinBox*>(upper[1])->setValue(4);
    QVERIFY(label->text().contains(QStringLiteral("6つのちがう量")));
    QVERIFY(!OkOf(dialog)->isEnabled());
    // Problem() and the label have to agree: both say something when the range is refused.
    QVERIFY(!dialog.Problem().isEmpty());

    // 2L0dL to 2L5dL is the smallest range that passes: (25 - 20) / 1 + 1 = 6 amounts. The ends
    // are read back in dL, so 2L0dL is 20.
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
    // Each caption gets an asterisk when its button is checked, so one comparison covers the steps
    // offered, their order and the one chosen at the start.
    QStringList steps;
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        steps << button->text() + (button->isChecked() ? "*" : "");
    // 10 mL marks would stand less than a millimetre apart on paper.
    QCOMPARE(steps, (QStringList { "100mL*", "50mL" }));

    static_cast<QSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の下限"))[0])->setValue(150);
    QVERIFY(!OkOf(dialog)->isEnabled()); // 150 is off the step of 100
    // The second button is 50mL. Both ends lie on that step, 150 = 3 × 50 and 900 = 18 × 50, so
    // the same range becomes acceptable without either end being touched.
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
    // A click amid the box turns it over in the widest dialog too, where the box is no wider
    // than its text.
    const TSchoolKind& decilitre = *SchoolKindOf(TProblemKind::DecilitreMasu);
    TProblemSettingsDialog wide(decilitre, DefaultsOf(decilitre));
    // A mouse click needs real geometry, which the layout gives only once the dialog is shown. The
    // click() used above works without it.
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    auto* wideBox = wide.findChild<QCheckBox*>();
    // A check box answers the mouse only on its indicator and text. Were it stretched far beyond
    // its text, the centre would lie on empty space and the click would do nothing.
    QTest::mouseClick(wideBox, Qt::LeftButton, {}, wideBox->rect().center());
    QCOMPARE(wide.Settings().NumberedMarks, false);

    const TSchoolKind& cup = *SchoolKindOf(TProblemKind::LitreMeasuringCup);
    TProblemSettingsDialog always(cup, DefaultsOf(cup));
    // The cup offers no choice about numbering, so the dialog must leave the box out altogether,
    // not merely disable it.
    QVERIFY(!always.findChild<QCheckBox*>());
}

// 3L5dL to 3L0dL is told as the wrong way round, not as too narrow.
void tst_ProblemSettingsDialog::aReversedRangeSaysTheEndsAreTheWrongWayRound()
{
    const TSchoolKind& school = *SchoolKindOf(TProblemKind::LitreMasu);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    const QList<QAbstractSpinBox*> lower = BoxesOf(dialog, QStringLiteral("範囲の下限"));
    const QList<QAbstractSpinBox*> upper = BoxesOf(dialog, QStringLiteral("範囲の上限"));
    static_cast<QSpinBox*>(lower[0])->setValue(3);
    static_cast<QSpinBox*>(lower[1])->setValue(5);
    static_cast<QSpinBox*>(upper[0])->setValue(3);
    static_cast<QSpinBox*>(upper[1])->setValue(0);
    // The range of 35 to 30 would also fail a count of amounts, (30 - 35) + 1 = -4, so the dialog
    // has to test the order of the ends before it tests the width.
    const QString said = ProblemLabelOf(dialog)->text();
    QVERIFY2(said.contains(QStringLiteral("下限と上限が逆")), qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("広げて")));
    QVERIFY(!OkOf(dialog)->isEnabled());
}

void tst_ProblemSettingsDialog::eachBoxSaysItsLimit_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("limits"); // of one end's boxes, larger unit first

    using K = TProblemKind;
    QTest::newRow("1Lます: 4L, 9dL") << K::LitreMasu << QStringList { "4Lまで", "9dLまで" };
    QTest::newRow("1dLます: 4dL, 99mL")
        << K::DecilitreMasu << QStringList { "4dLまで", "99mLまで" };
    QTest::newRow("1 L cup: 1000mL") << K::LitreMeasuringCup << QStringList { "1000mLまで" };
    QTest::newRow("decimals: 4L") << K::LitreMasuDecimal << QStringList { "4Lまで" };
    QTest::newRow("1Lますと1dLます: 3L, 9dL")
        << K::LitreAndDecilitreMasu << QStringList { "3Lまで", "9dLまで" };
    QTest::newRow("decimals in dL: 4dL") << K::DecilitreMasuDecimal << QStringList { "4dLまで" };
}

// Beside each box, and in what a screen reader hears of it; its arrows stop there.
void tst_ProblemSettingsDialog::eachBoxSaysItsLimit()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, limits);

    const TSchoolKind& school = *SchoolKindOf(kind);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().endsWith(QStringLiteral("まで")))
            shown << label->text();
    }
    // The labels come in the order the dialog created them, the lower end's and then the upper
    // end's, and both ends have the same limits. For the 1Lます that is 4L, 9dL, 4L, 9dL.
    QCOMPARE(shown, limits + limits);
    const QList<QAbstractSpinBox*> upper = BoxesOf(dialog, QStringLiteral("範囲の上限"));
    QCOMPARE(upper.size(), limits.size());
    for (int i = 0; i < upper.size(); ++i) {
        QCOMPARE(upper[i]->accessibleDescription(), limits[i]);
        // Cuts the text at the first unit letter and reads what stands before it: "99mLまで" gives
        // 99 and "4Lまで" gives 4.
        const double limit
            = limits[i].left(limits[i].indexOf(QRegularExpression("[dmL]"))).toDouble();
        if (auto* number = qobject_cast<QSpinBox*>(upper[i]))
            number->setValue(int(limit));
        else
            static_cast<QDoubleSpinBox*>(upper[i])->setValue(limit);
        // The box itself can hold more than its limit, so the arrows need a stop of their own.
        // From 4 L a step up must leave 4, and the step down after it must still work.
        upper[i]->stepUp();
        QCOMPARE(ValueOf(upper[i]), limit);
        upper[i]->stepDown();
        QVERIFY(ValueOf(upper[i]) < limit);
    }
}

void tst_ProblemSettingsDialog::aValueTypedBeyondTheLimitIsSaid_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("box"); // 0: the larger unit
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value");
    // QTest turns the plain string literals in the rows into QString values, so they fit the
    // QString columns.
    QTest::addColumn<QString>("said");

    using K = TProblemKind;
    const QString upper = QStringLiteral("範囲の上限");
    const QString lower = QStringLiteral("範囲の下限");
    QTest::newRow("1Lます, 5 in the upper end's L")
        << K::LitreMasu << upper << 0 << "5" << 5.0 << "範囲の上限 (L)は4Lまで";
    QTest::newRow("1Lます, 12 in the lower end's dL")
        << K::LitreMasu << lower << 1 << "12" << 12.0 << "範囲の下限 (dL)は9dLまで";
    QTest::newRow("1 L cup, 1200 mL")
        << K::LitreMeasuringCup << upper << 0 << "1200" << 1200.0 << "範囲の上限 (mL)は1000mLまで";
    QTest::newRow("decimals, 4.5 L")
        << K::LitreMasuDecimal << upper << 0 << "4.5" << 4.5 << "範囲の上限 (L)は4Lまで";
    QTest::newRow("decimals in dL, 4.5 dL")
        << K::DecilitreMasuDecimal << upper << 0 << "4.5" << 4.5 << "範囲の上限 (dL)は4dLまで";
}

// Qt's own box drops a key that would leave its range: here the value stays in the box, the
// dialog says how far the box goes, and OK waits until it is put right.
void tst_ProblemSettingsDialog::aValueTypedBeyondTheLimitIsSaid()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QString, end);
    QFETCH(int, box);
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, said);

    const TSchoolKind& school = *SchoolKindOf(kind);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    QAbstractSpinBox* typed = BoxesOf(dialog, end)[box];
    Type(typed, keys);
    // Comes before the message is checked: it proves that the keys arrived and that the box
    // neither dropped nor clamped them, 12 staying 12 in a dL box that goes to 9.
    QCOMPARE(ValueOf(typed), value);
    QVERIFY2(
        ProblemLabelOf(dialog)->text().contains(said), qPrintable(ProblemLabelOf(dialog)->text()));
    QVERIFY(!OkOf(dialog)->isEnabled());

    // The arrow down must lead out of the forbidden value. Only the direction is checked, not
    // where it lands.
    typed->stepDown();
    QVERIFY(ValueOf(typed) < value);
}

void tst_ProblemSettingsDialog::messagesKeepTheirRoom_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::newRow("1Lます") << TProblemKind::LitreMasu;
    QTest::newRow("1dLます") << TProblemKind::DecilitreMasu;
    QTest::newRow("1 L cup") << TProblemKind::LitreMeasuringCup;
    QTest::newRow("decimals") << TProblemKind::LitreMasuDecimal;
    QTest::newRow("1Lますと1dLます") << TProblemKind::LitreAndDecilitreMasu;
    QTest::newRow("decimals in dL") << TProblemKind::DecilitreMasuDecimal;
}

// Every message the dialog says fits the room kept for it; no box moves or shrinks, and the
// dialog keeps its size while the message shows and after it is gone.
void tst_ProblemSettingsDialog::messagesKeepTheirRoom()
{
    QFETCH(TProblemKind, kind);
    const TSchoolKind& school = *SchoolKindOf(kind);
    TProblemSettingsDialog dialog(school, DefaultsOf(school));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel* label = ProblemLabelOf(dialog);
    const QList<QAbstractSpinBox*> lower = BoxesOf(dialog, QStringLiteral("範囲の下限"));
    const QList<QAbstractSpinBox*> upper = BoxesOf(dialog, QStringLiteral("範囲の上限"));
    // The dialog's own size comes first, as a rectangle at the origin, and the boxes follow,
    // mapped into the dialog's coordinates because they may sit inside other widgets. The size is
    // taken from the first entry again at the end.
    const auto places = [&] {
        QList<QRect> rects { QRect(QPoint(), dialog.size()) };
        for (const QAbstractSpinBox* box : lower + upper)
            rects << QRect(box->mapTo(&dialog, QPoint()), box->size());
        return rects;
    };
    const QList<QRect> before = places();
    // Events are processed first so that a pending layout can take effect before anything is
    // measured. A failing check returns from this lambda only; the test goes on to its next lines
    // and is still reported as failed.
    const auto fits = [&] {
        QCoreApplication::processEvents();
        const QString text = label->text();
        QVERIFY(!text.isEmpty());
        const QRect room = label->contentsRect();
        // Measures the text wrapped at the label's present width. Both dimensions are compared,
        // since a single word too long to wrap would stick out sideways rather than add a line.
        const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, text);
        QVERIFY2(
            needed.height() <= room.height() && needed.width() <= room.width(), qPrintable(text));
        QCOMPARE(places(), before);
    };
    for (const QAbstractSpinBox* box : lower + upper)
        QVERIFY2(box->width() >= box->minimumSizeHint().width(), qPrintable(box->accessibleName()));

    // Too narrow, the wrong way round, off the step where there is one, beyond a box's limit.
    const auto set = [](QAbstractSpinBox* box, double value) {
        if (auto* number = qobject_cast<QSpinBox*>(box))
            number->setValue(int(value));
        else
            static_cast<QDoubleSpinBox*>(box)->setValue(value);
    };
    // Kept because the boxes of the lower end are changed below and this one is put back
    // afterwards.
    const double lowerValue = ValueOf(lower.constLast());
    set(upper.constLast(), ValueOf(lower.constLast()));
    set(upper.constFirst(), ValueOf(lower.constFirst()));
    // Both ends are now equal, 1L1dL to 1L1dL for the 1Lます, which leaves one amount and brings up
    // the message for a range that is too narrow.
    fits();
    set(lower.constFirst(), ValueOf(upper.constFirst()) + (lower.size() > 1 ? 1 : 0.5));
    // The lower end now lies above the upper one where the larger unit went up by 1 or the decimal
    // box by 0.5: 2L1dL against 1L1dL, or 0.6 L against 0.1 L.
    fits();
    // 99 is past the limit of the larger unit in the ます kinds, which is 3 or 4. The cup's box goes
    // to 1000, so there it is an ordinary number that lies off both steps and below the lower end.
    Type(upper.constFirst(), QStringLiteral("99"));
    fits();
    set(lower.constLast(), lowerValue);
    dialog.reject();
    TProblemSettingsDialog again(school, DefaultsOf(school));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // A second dialog, with nothing to complain about, must open at the size the first one had
    // before its messages.
    QCOMPARE(again.size(), before.constFirst().size());
}

void tst_ProblemSettingsDialog::endsBetweenTwoAmountsAreRefused_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("millilitres"); // put into the end's mL box
    QTest::addColumn<bool>("refused");

    // The dL box keeps its default, 1 for the lower end and 3 for the upper, and only the mL box
    // changes. 1dL15mL is 115 mL, which is no multiple of 10, while 1dL20mL is 120 mL and passes.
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
    // The box must keep 15 as it is. If it rounded to a multiple of 10, the check for the message
    // below would never see an end between two amounts.
    QCOMPARE(mL->value(), millilitres);

    const auto* problem = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
    QCOMPARE(problem->text(),
        refused ? QStringLiteral("範囲の両はしを刻み（10mL）の倍数にしてください。") : QString());
    QCOMPARE(OkOf(dialog)->isEnabled(), !refused);
    // Called directly, past the disabled button, so accept() itself has to refuse a bad range. A
    // new dialog's result is Rejected, and it turns to Accepted only if the call went through.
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
    // 970 leaves 20 when divided by 50, so the upper end alone causes the refusal; 150 is on the
    // step.
    QTest::newRow("step 50, upper end 970 off the step") << 50 << 150 << 970 << true;
    // A sheet opened from a number printed with the 10 mL step, which the dialog no longer
    // offers: its ends must lie on a step it does offer.
    QTest::newRow("step 10 of an earlier number, 110 to 990") << 10 << 110 << 990 << true;
    QTest::newRow("step 10 of an earlier number, 100 to 900") << 10 << 100 << 900 << false;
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
    // Only the word for "multiple" is looked for, because the step named in the message differs
    // from row to row.
    QCOMPARE(problem->text().contains(QStringLiteral("倍数")), refused);
    QCOMPARE(OkOf(dialog)->isEnabled(), !refused);
    if (!refused) {
        const TSheetSettings chosen = dialog.Settings();
        QCOMPARE(chosen.Step, step == 10 ? 100 : step); // the first step offered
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
    // The default locale has to change before the dialog is built, since widgets take their locale
    // when they are created.
    QLocale::setDefault(system);
    // A failing check returns from the test early. The guard puts the old locale back on that way
    // out as well, so later rows and tests do not run under this one.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const TSchoolKind& kind = *SchoolKindOf(TProblemKind::LitreMasuDecimal);
    TProblemSettingsDialog dialog(kind, DefaultsOf(kind));
    auto* lower
        = qobject_cast<QDoubleSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の下限")).value(0));
    auto* upper
        = qobject_cast<QDoubleSpinBox*>(BoxesOf(dialog, QStringLiteral("範囲の上限")).value(0));
    QVERIFY(lower && upper);
    QCOMPARE(lower->text(), QStringLiteral("0.1 L"));
    QCOMPARE(upper->text(), QStringLiteral("3.9 L"));

    // Typed as the sheet writes it.
    upper->selectAll();
    // The first key replaces the selected number, so no Delete is needed. The point must be
    // accepted even where the system's decimal sign is a comma.
    QTest::keyClicks(upper, QStringLiteral("2.5"));
    // Makes the box take the typed text as its value now, without waiting for Enter or for the
    // focus to leave.
    upper->interpretText();
    QCOMPARE(upper->value(), 2.5);
    QCOMPARE(upper->text(), QStringLiteral("2.5 L"));
    // This kind counts its amounts in tenths of a litre, so 2.5 L comes back as 25.
    QCOMPARE(dialog.Settings().UpperEnd, 25);
}

// Creates the QApplication that widgets need and runs the test slots. The moc output is included
// after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_ProblemSettingsDialog)
#include "tst_problemsettingsdialog.moc"
