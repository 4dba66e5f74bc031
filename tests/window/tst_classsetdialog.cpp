#include "ClassSetDialog.h"
#include "ScratchSettings.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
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

QTEST_MAIN(tst_ClassSetDialog)
#include "tst_classsetdialog.moc"
