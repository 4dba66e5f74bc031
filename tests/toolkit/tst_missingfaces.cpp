#include "MissingFaces.h"
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QtTest>

// The Japanese faces the program draws with, found or named as missing with their packages.
// Run twice: as the machine is, and with a fontconfig file that lists only DejaVu
// (ZALVINO_FACES_HIDDEN set), which hides the Japanese faces without uninstalling them.
class tst_MissingFaces : public QObject
{
    Q_OBJECT

private slots:
    void namesTheMissingFacesAndTheirPackages();
    void boxTellsOverTheWindowAndReturnsAtOnce();
};

void tst_MissingFaces::namesTheMissingFacesAndTheirPackages()
{
    const QStringList installed = QFontDatabase::families();
    const bool hidden = qEnvironmentVariableIsSet("ZALVINO_FACES_HIDDEN");
    const bool present = installed.contains(QStringLiteral("IPAGothic"))
        && installed.contains(QStringLiteral("Ume P Gothic"));
    if (hidden) {
        QVERIFY2(!installed.contains(QStringLiteral("IPAGothic"))
                && !installed.contains(QStringLiteral("IPAPGothic"))
                && !installed.contains(QStringLiteral("Ume P Gothic")),
            "the fontconfig file of this run did not hide the Japanese faces");
    } else if (!present) {
        QSKIP("The Japanese faces are not installed here; scripts/setup.sh installs them.");
    }

    const TMissingFaces missing = MissingFaces();
    const QString message = MissingFacesMessage();
    if (!hidden) {
        QCOMPARE(missing.Faces, QStringList());
        QCOMPARE(message, QString());
        return;
    }
    QCOMPARE(missing.Faces, (QStringList { "IPAゴシック", "梅Pゴシック" }));
    QCOMPARE(missing.Packages, (QStringList { "fonts-ipafont-gothic", "fonts-horai-umefont" }));
    for (const QString& named : missing.Faces + missing.Packages)
        QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("sudo apt-get install fonts-ipafont-gothic "
                                             "fonts-horai-umefont")),
        qPrintable(message));
}

// The box at start is a warning over the window, and the program goes on while it is open.
void tst_MissingFaces::boxTellsOverTheWindowAndReturnsAtOnce()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString message = QStringLiteral("IPAゴシックがありません。");
    QStringList told;
    TModalDialogs dialogs({ [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        told << box->windowTitle() << box->text();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->parentWidget(), &window);
        box->button(QMessageBox::Ok)->click();
    } });
    QMessageBox* box = OpenMissingFacesBox(message, &window);
    QVERIFY2(box && box->isVisible(), "the box waited for its answer before it returned");
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(dialogs.WaitUntilClosed());
    QCOMPARE(told, (QStringList { "Zalvino", message }));
    QCOMPARE(dialogs.InNestedLoops, QStringList());
}

QTEST_MAIN(tst_MissingFaces)
#include "tst_missingfaces.moc"
