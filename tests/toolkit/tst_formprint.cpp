/*
 * Checks the size a window's client area is printed at when it is scaled to a printable area with
 * its shape kept. The data function gives each case a client size, a printable size and the
 * expected result, and Qt runs the test function once per case.
 */
#include "FormPrint.h"

#include <QTest>

// Fit-to-page printing: the size a page is printed at on the printable area.

class TestFormPrint : public QObject
{
    Q_OBJECT

private slots:
    void FitToPage_data();
    void FitToPage();
};

void TestFormPrint::FitToPage_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("printable");
    QTest::addColumn<QSize>("printed");

    // 13699 x 9583 is the printable area of A4 at 1200 dpi with 10 pt margins.
    QTest::newRow("layout on landscape: height fills")
        << QSize(1028, 740) << QSize(13699, 9583) << QSize(13313, 9583);
    // 9583 / 1028 is about 9.322, and 740 times that is about 6898.3, so the height rounds down to
    // 6898.
    QTest::newRow("layout on portrait: width fills")
        << QSize(1028, 740) << QSize(9583, 13699) << QSize(9583, 6898);
    QTest::newRow("window wider than layout on landscape: width fills")
        << QSize(1400, 740) << QSize(13699, 9583) << QSize(13699, 7241);
    QTest::newRow("window smaller than layout on landscape: height fills")
        << QSize(600, 500) << QSize(13699, 9583) << QSize(11500, 9583);
    QTest::newRow("window taller than layout on portrait: height fills")
        << QSize(500, 800) << QSize(9583, 13699) << QSize(8562, 13699);
    QTest::newRow("width 500.5 rounds up to 501")
        << QSize(1, 2) << QSize(1000, 1001) << QSize(501, 1001);
    QTest::newRow("height 500.5 rounds up to 501")
        << QSize(2, 1) << QSize(1001, 100000) << QSize(1001, 501);
    QTest::newRow("same shape as the printable area: fills both")
        << QSize(1028, 740) << QSize(10280, 7400) << QSize(10280, 7400);
    QTest::newRow("empty client area prints nothing")
        << QSize(0, 740) << QSize(13699, 9583) << QSize(0, 0);
}

void TestFormPrint::FitToPage()
{
    QFETCH(QSize, client);
    QFETCH(QSize, printable);
    QFETCH(QSize, printed);
    // The :: is needed: inside the class the plain name finds the test slot, which hides the
    // function under test.
    QCOMPARE(::FitToPage(client, printable), printed);
}

QTEST_APPLESS_MAIN(TestFormPrint)
#include "tst_formprint.moc"
