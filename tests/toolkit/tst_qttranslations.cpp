#include "QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// Qt's own dialogs and buttons speak Japanese once Qt's translations are installed.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void qtDialogsSpeakJapanese();
};

void TestQtTranslations::qtDialogsSpeakJapanese()
{
    InstallJapaneseQtTranslations(*QCoreApplication::instance());
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
