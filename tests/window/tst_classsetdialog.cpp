#include "ClassSetDialog.h"
#include "ScratchSettings.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

// The dialog of a class set on its own: its keys, its choices and what it remembers.
class tst_ClassSetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accessKeysReachEachGroup_data();
    void accessKeysReachEachGroup();
    void saysHowManyPages_data();
    void saysHowManyPages();
    void aCountTypedOutsideItsBoundsIsSaid_data();
    void aCountTypedOutsideItsBoundsIsSaid();
    void remembersTheChoicesOfTheLastSetMade();
    void unreadableChoicesKeepTheirDefaults_data();
    void unreadableChoicesKeepTheirDefaults();
};

void tst_ClassSetDialog::initTestCase()
{
    UseScratchSettings();
}

void tst_ClassSetDialog::accessKeysReachEachGroup_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("focused"); // the caption of a radio button, or an object name
    QTest::newRow("Alt+A: the checked answer choice") << QChar('A') << "答えを付けない";
    QTest::newRow("Alt+O: the checked output") << QChar('O') << "プリンタ";
    QTest::newRow("Alt+M: the number of sheets") << QChar('M') << "SpinBoxSheets";
}

// Each group of the dialog has its access key, each key is one control's, and the key of a group
// takes the focus to the choice checked in it.
void tst_ClassSetDialog::accessKeysReachEachGroup()
{
    QFETCH(QChar, key);
    QFETCH(QString, focused);

    TClassSetDialog dialog(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    static const QRegularExpression accessKey(QStringLiteral("&(\\w)"));
    QStringList keys;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        QString caption;
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            caption = box->title();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            caption = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            caption = label->text();
        keys << accessKey.match(caption).captured(1).toUpper();
    }
    keys.removeAll(QString());
    keys.sort();
    QCOMPARE(keys.join(QString()), QStringLiteral("AMO"));

    // From another group, so that the key has to move the focus.
    QWidget* start = key == QChar('A') ? static_cast<QWidget*>(dialog.findChild<QSpinBox*>())
                                       : dialog.findChildren<QRadioButton*>().value(1);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    const auto* radio = qobject_cast<QRadioButton*>(now);
    const QString reached = radio ? radio->text() : now->objectName();
    QCOMPARE(reached, focused);
    if (radio)
        QVERIFY(radio->isChecked());
}

void tst_ClassSetDialog::saysHowManyPages_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("pages");

    QTest::newRow("30 sheets without keys") << 30 << "答えを付けない" << 30;
    QTest::newRow("30 sheets, a key after each") << 30 << "シートごとに次のページに答え" << 60;
    QTest::newRow("30 sheets, the keys at the end") << 30 << "最後に答えをまとめて" << 60;
    QTest::newRow("30 sheets and their list on two pages") << 30 << "答えを一覧にして最後に" << 32;
    QTest::newRow("25 sheets and their list on one page") << 25 << "答えを一覧にして最後に" << 26;
    QTest::newRow("60 sheets and their list on three pages")
        << 60 << "答えを一覧にして最後に" << 63;
    QTest::newRow("1 sheet and its list") << 1 << "答えを一覧にして最後に" << 2;
}

// The dialog says how many pages the set takes as the teacher changes the count and the answers.
void tst_ClassSetDialog::saysHowManyPages()
{
    QFETCH(int, sheets);
    QFETCH(QString, answers);
    QFETCH(int, pages);

    TClassSetDialog dialog(true);
    auto* said = dialog.findChild<QLabel*>(QStringLiteral("LabelPageCount"));
    QVERIFY(said);
    QCOMPARE(said->text(), QStringLiteral("全部で30ページになります。"));
    dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(sheets);
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->text() == answers)
            radio->click();
    }
    QCOMPARE(said->text(), QStringLiteral("全部で%1ページになります。").arg(pages));
}

void tst_ClassSetDialog::aCountTypedOutsideItsBoundsIsSaid_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("sheets"); // taken by Enter; 0 when the dialog stays open to be mended

    QTest::newRow("0 is said") << "0" << 0;
    QTest::newRow("61 is said") << "61" << 0;
    QTest::newRow("99 is said") << "99" << 0;
    QTest::newRow("12 is taken") << "12" << 12;
    QTest::newRow("60 is taken") << "60" << 60;
}

// Qt's own box keeps its old count behind a 0 typed and drops a key that would go beyond 60, so
// that Enter would make a set of another size than the one typed: here the count typed stays,
// the dialog says how far it goes, and OK and Enter wait for a count it can make.
void tst_ClassSetDialog::aCountTypedOutsideItsBoundsIsSaid()
{
    QFETCH(QString, keys);
    QFETCH(int, sheets);

    TClassSetDialog dialog(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"));
    QVERIFY(count);
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK"))
            ok = button;
    }
    QVERIFY(ok);
    count->setFocus();
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Delete);
    QTest::keyClicks(count, keys);
    QCOMPARE(count->text(), keys);
    QCOMPARE(ok->isEnabled(), sheets != 0);
    QTest::keyClick(count, Qt::Key_Return);
    if (sheets != 0) {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Sheets(), sheets);
        // The set made is remembered: the next dialogs start afresh.
        QSettings(QSettings::UserScope, QStringLiteral("zalvino"), QStringLiteral("zalvino"))
            .remove(QStringLiteral("ClassSet"));
        return;
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(count->text(), keys);
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
    QVERIFY(problem);
    QCOMPARE(problem->text(), QStringLiteral("枚数は1枚から60枚までにしてください。"));
}

// A set made is remembered, also by a dialog of a later run: its count, its answers and its
// output. A dialog cancelled changes nothing.
void tst_ClassSetDialog::remembersTheChoicesOfTheLastSetMade()
{
    const auto choose = [](TClassSetDialog& dialog, int sheets, int answers, int output) {
        dialog.findChild<QSpinBox*>(QStringLiteral("SpinBoxSheets"))->setValue(sheets);
        const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
        radios[answers]->click();
        radios[4 + output]->click();
    };
    {
        TClassSetDialog first(true);
        QCOMPARE(first.Sheets(), TClassSetDialog::DefaultSheets);
        QCOMPARE(first.Keys(), TClassSetKeys::None);
        QCOMPARE(first.Output(), TClassSetDialog::ToPrinter);
        choose(first, 12, 3, 1);
        first.accept();
    }
    {
        TClassSetDialog cancelled(true);
        QCOMPARE(cancelled.Sheets(), 12);
        QCOMPARE(cancelled.Keys(), TClassSetKeys::AnswerList);
        QCOMPARE(cancelled.Output(), TClassSetDialog::ToPdfFile);
        QCOMPARE(cancelled.findChild<QLabel*>(QStringLiteral("LabelPageCount"))->text(),
            QStringLiteral("全部で13ページになります。"));
        choose(cancelled, 5, 1, 0);
        cancelled.reject();
    }
    // Written out for the next run: the file holds the choices made, not those cancelled.
    const QString file
        = QSettings(QSettings::UserScope, QStringLiteral("zalvino"), QStringLiteral("zalvino"))
              .fileName();
    QFile written(file);
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file));
    const QString text = QString::fromUtf8(written.readAll());
    for (const char* line : { "[ClassSet]", "Sheets=12", "Keys=3", "Output=1" })
        QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    TClassSetDialog next(true);
    QCOMPARE(next.Sheets(), 12);
    QCOMPARE(next.Keys(), TClassSetKeys::AnswerList);
    QCOMPARE(next.Output(), TClassSetDialog::ToPdfFile);
}

void tst_ClassSetDialog::unreadableChoicesKeepTheirDefaults_data()
{
    QTest::addColumn<QString>("key"); // under [ClassSet]
    QTest::addColumn<QVariant>("remembered");

    QTest::newRow("Sheets=abc") << "Sheets" << QVariant("abc");
    QTest::newRow("Sheets empty") << "Sheets" << QVariant("");
    QTest::newRow("Sheets=12abc") << "Sheets" << QVariant("12abc");
    QTest::newRow("Sheets=0, below the fewest") << "Sheets" << QVariant(0);
    QTest::newRow("Sheets=61, above the most") << "Sheets" << QVariant(61);
    QTest::newRow("Sheets=-3") << "Sheets" << QVariant(-3);
    QTest::newRow("Sheets=99999999999, beyond an int") << "Sheets" << QVariant("99999999999");
    QTest::newRow("Sheets=1.5") << "Sheets" << QVariant("1.5");
    QTest::newRow("Sheets a list") << "Sheets" << QVariant(QStringList { "12", "13" });
    QTest::newRow("Keys=abc") << "Keys" << QVariant("abc");
    QTest::newRow("Keys=4, no such choice") << "Keys" << QVariant(4);
    QTest::newRow("Keys=-1") << "Keys" << QVariant(-1);
    QTest::newRow("Output=x") << "Output" << QVariant("x");
    QTest::newRow("Output=2, no such choice") << "Output" << QVariant(2);
}

// A remembered choice that cannot be read, or that the dialog does not offer, gives way to its
// default; the other choices remembered still count.
void tst_ClassSetDialog::unreadableChoicesKeepTheirDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, remembered);

    {
        QSettings settings(
            QSettings::UserScope, QStringLiteral("zalvino"), QStringLiteral("zalvino"));
        settings.setValue(QStringLiteral("ClassSet/Sheets"), 12);
        settings.setValue(QStringLiteral("ClassSet/Keys"), 3);
        settings.setValue(QStringLiteral("ClassSet/Output"), 1);
        settings.setValue(QStringLiteral("ClassSet/") + key, remembered);
    }
    const TClassSetDialog dialog(true);
    QCOMPARE(dialog.Sheets(), key == "Sheets" ? TClassSetDialog::DefaultSheets : 12);
    QCOMPARE(dialog.Keys(), key == "Keys" ? TClassSetKeys::None : TClassSetKeys::AnswerList);
    QCOMPARE(
        dialog.Output(), key == "Output" ? TClassSetDialog::ToPrinter : TClassSetDialog::ToPdfFile);
}

QTEST_MAIN(tst_ClassSetDialog)
#include "tst_classsetdialog.moc"
