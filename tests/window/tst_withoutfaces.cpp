#include "ModalDialogs.h"
#include "ShownWorksheet.h"

#include <QAction>
#include <QFontDatabase>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

// Without the Japanese faces a page would show a box for every Japanese character: printing,
// saving, the preview and class sets each refuse before anything is asked or made, and say why.
// Runs with a fontconfig file that lists only DejaVu (ZALVINO_FACES_HIDDEN set).
class tst_WithoutFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsMadeWithoutTheFaces_data();
    void nothingIsMadeWithoutTheFaces();
};

namespace {

constexpr int Noon = 12 * 3600 * 1000;

} // namespace

void tst_WithoutFaces::initTestCase()
{
    if (!qEnvironmentVariableIsSet("ZALVINO_FACES_HIDDEN"))
        QSKIP("Runs only with the Japanese faces hidden (ZALVINO_FACES_HIDDEN and its "
              "FONTCONFIG_FILE, as ctest gives them).");
    QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("IPAGothic")),
        "the fontconfig file of this run did not hide the Japanese faces");
}

void tst_WithoutFaces::nothingIsMadeWithoutTheFaces_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("印刷 button") << QString();
    QTest::newRow("PDFに保存") << QStringLiteral("PDFに保存(&D)...");
    QTest::newRow("印刷プレビュー") << QStringLiteral("印刷プレビュー(&V)...");
    QTest::newRow("クラス分を作成") << QStringLiteral("クラス分を作成(&K)...");
}

void tst_WithoutFaces::nothingIsMadeWithoutTheFaces()
{
    QFETCH(QString, command);
    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString printed = scratch.filePath(QStringLiteral("printed.pdf"));
    TShownWorksheet window([] { return Noon; }, printed);
    QVERIFY(window.Exposed);
    {
        // Any dialog that opens is noted and closed: none should.
        TModalDialogs answers;
        if (command.isEmpty()) {
            QTest::mouseClick(window.Ui.ButtonPrintOut, Qt::LeftButton);
        } else {
            QAction* action = window.MenuCommand(command);
            QVERIFY(action);
            action->trigger();
        }
        QVERIFY(answers.WaitUntilClosed());
        QCOMPARE(answers.Seen, QStringList());
    }
    QCOMPARE(window.Errors.size(), 1);
    QVERIFY2(
        window.Errors[0].startsWith(QStringLiteral(
            "日本語の書体（IPAゴシック、梅Pゴシック）が見つからないため、シートを作れません。")),
        qPrintable(window.Errors[0]));
    QVERIFY2(window.Errors[0].contains(QStringLiteral("fonts-ipafont-gothic fonts-horai-umefont")),
        qPrintable(window.Errors[0]));
    QVERIFY(!QFile::exists(printed));
    QCOMPARE(window.Form->statusBar()->currentMessage(), QString());
    QVERIFY(window.Ui.PanelButtons->isVisible());
}

QTEST_MAIN(tst_WithoutFaces)
#include "tst_withoutfaces.moc"
