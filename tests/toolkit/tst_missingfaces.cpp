#include "Errors.h"
#include "Faces.h"
#include "InstalledFaces.h"
#include "MissingFaces.h"
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QtTest>

// The Japanese faces the program draws with, found by any of their names or named as missing
// with their packages. Run as the machine is, under ja_JP.UTF-8 (where fontconfig lists the
// faces by their Japanese names), and with a fontconfig file that lists only DejaVu
// (ZALVINO_FACES_HIDDEN set), which hides the Japanese faces without uninstalling them.
class tst_MissingFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void facesAreFoundByAnyOfTheirNames_data();
    void facesAreFoundByAnyOfTheirNames();
    void askedFacesDrawInTheInstalledFace();
    void namesTheMissingFacesAndTheirPackages();
    void boxTellsOverTheWindowAndReturnsAtOnce();
};

namespace {

bool Hidden()
{
    return qEnvironmentVariableIsSet("ZALVINO_FACES_HIDDEN");
}

} // namespace

void tst_MissingFaces::initTestCase()
{
    if (Hidden()) {
        for (const QString& family : QFontDatabase::families()) {
            QVERIFY2(!family.contains(QStringLiteral("IPA")) && !family.contains(u'梅')
                    && !family.contains(QStringLiteral("Ume")),
                "the fontconfig file of this run did not hide the Japanese faces");
        }
    } else if (!QFile::exists(
                   QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"))) {
        // Asked by the face's file, which no name or language changes.
        QSKIP("The Japanese faces are not installed here; scripts/setup.sh installs them.");
    }
}

void tst_MissingFaces::facesAreFoundByAnyOfTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sameFaceAs");

    QTest::newRow("IPA Gothic by its Latin name") << "IPAGothic"
                                                  << "IPAゴシック";
    QTest::newRow("IPA Gothic by its Japanese name") << "IPAゴシック"
                                                     << "IPAGothic";
    QTest::newRow("IPA Gothic, case aside") << "ipagothic"
                                            << "IPAGothic";
    QTest::newRow("Ume P Gothic by its Latin name") << "Ume P Gothic"
                                                    << "梅Pゴシック";
    QTest::newRow("Ume P Gothic by its Japanese name") << "梅Pゴシック"
                                                       << "Ume P Gothic";
    // Names that fontconfig only substitutes by another face are not installed faces.
    QTest::newRow("MS Gothic, not installed") << "ＭＳ ゴシック" << QString();
    QTest::newRow("MS Gothic in Latin, not installed") << "MS Gothic" << QString();
    QTest::newRow("a face nobody made") << "Zalvino Nonexistent Gothic" << QString();
}

void tst_MissingFaces::facesAreFoundByAnyOfTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, sameFaceAs);

    const QString listed = ListedFamily(name);
    if (sameFaceAs.isEmpty() || Hidden()) {
        QCOMPARE(listed, QString());
        return;
    }
    QVERIFY2(!listed.isEmpty(), qPrintable(name));
    QCOMPARE(listed, ListedFamily(sameFaceAs));
    QVERIFY2(QFontDatabase::families().contains(listed), qPrintable(listed));
}

// The sheet's face asked for as the program asks for it: where IPA Gothic is installed, under
// whatever name the desktop lists it, the font names it alone and draws from it alone.
void tst_MissingFaces::askedFacesDrawInTheInstalledFace()
{
    QFont font;
    AskForFace(font,
        { QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic") });
    if (Hidden()) {
        QCOMPARE(font.styleStrategy(), QFont::PreferDefault);
        return;
    }
    const QString ipa = ListedFamily(QStringLiteral("IPAGothic"));
    QCOMPARE(font.families(), QStringList { ipa });
    QCOMPARE(font.styleStrategy(), QFont::NoFontMerging);
    font.setPixelSize(24);
    QCOMPARE(QFontInfo(font).family(), ipa);
    // The fixed pitch the sheet's blanks rely on: a full-width space is two half-width ones.
    const QFontMetrics metrics(font);
    QCOMPARE(metrics.horizontalAdvance(QChar(0x3000)), 2 * metrics.horizontalAdvance(u' '));
}

void tst_MissingFaces::namesTheMissingFacesAndTheirPackages()
{
    const TMissingFaces missing = MissingFaces();
    const QString message = MissingFacesMessage();
    if (!Hidden()) {
        QCOMPARE(missing.Faces, QStringList());
        QCOMPARE(message, QString());
        RequireFaces();
        return;
    }
    QCOMPARE(missing.Faces, (QStringList { "IPAゴシック", "梅Pゴシック" }));
    QCOMPARE(missing.Packages, (QStringList { "fonts-ipafont-gothic", "fonts-horai-umefont" }));
    for (const QString& named : missing.Faces + missing.Packages)
        QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("sudo apt-get install fonts-ipafont-gothic "
                                             "fonts-horai-umefont")),
        qPrintable(message));
    QVERIFY_THROWS_EXCEPTION(EToolkitError, RequireFaces());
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
