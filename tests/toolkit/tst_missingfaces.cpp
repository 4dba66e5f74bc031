#include "MissingFaces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtTest>

// The Japanese faces the program draws with, found or named as missing with their packages.
// Run twice: as the machine is, and with a fontconfig file that lists only DejaVu
// (ZALVINO_FACES_HIDDEN set), which hides the Japanese faces without uninstalling them.
class tst_MissingFaces : public QObject
{
    Q_OBJECT

private slots:
    void namesTheMissingFacesAndTheirPackages();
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

QTEST_MAIN(tst_MissingFaces)
#include "tst_missingfaces.moc"
