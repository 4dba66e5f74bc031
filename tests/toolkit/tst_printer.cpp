#include "ErrorCatcher.h"
#include "Errors.h"
#include "ModalDialogs.h"
#include "Printer.h"
#include "PrinterSetupDialog.h"
#include "TestPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

// The printer and its setup dialog: what the dialog shows and applies, and a printer that
// refuses everything when there is none.

namespace {

// Compared with the thrown message character for character, for both rows of FailsWithoutStarting.
const QString NoDefaultPrinterText = QStringLiteral("デフォルト プリンタが存在しません");

// The message of the EPrinterError that `action` throws, or an empty text when it throws none.
QString PrinterErrorOf(const std::function<void()>& action)
{
    try {
        // Only EPrinterError is caught; an exception of another type passes through instead of
        // counting as a refusal by the printer.
        action();
    } catch (const EPrinterError& error) {
        return error.Message();
    }
    return QString();
}

} // namespace

class tst_Printer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so the Cancel row does not
    // start from what the OK row applied.
    void init() { ResetTestPrinter(); }
    // init does not run after the last test, so what that one left on the shared printer is reset
    // here.
    void cleanupTestCase() { ResetTestPrinter(); }

    void DialogShowsCurrentChoice();
    void DialogAppliesOnlyOnOk_data();
    void DialogAppliesOnlyOnOk();
    void DialogOkSwitchesPrinter();
    void DialogOkWithPrinterGoneStaysOpen();
};

void tst_Printer::DialogShowsCurrentChoice()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        QSKIP("No default printer; run the tests through scripts/test.sh as root.");
    // Set before the dialog is built, because the check is that the dialog starts from the
    // printer's own state.
    TestPrinter().SetOrientation(QPageLayout::Landscape);

    TPrinterSetupDialog dialog(TestPrinter());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("プリンタの設定"));
    QCOMPARE(dialog.ButtonOK()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.ButtonCancel()->text(), QStringLiteral("キャンセル"));
    QCOMPARE(dialog.ComboBoxPrinter()->count(), QPrinterInfo::availablePrinterNames().size());
    QCOMPARE(dialog.ComboBoxPrinter()->currentText(), TestPrinter().PrinterName());
    const int paper = dialog.ComboBoxPaper()->currentIndex();
    // currentIndex is -1 when nothing is selected, and the index is used on PageSizes next. The
    // rows of the paper box and the entries of PageSizes have to be in the same order.
    QVERIFY(paper >= 0);
    // isEquivalentTo compares the dimensions only, so a differing name for the same paper does not
    // fail the test.
    QVERIFY(dialog.PageSizes()[paper].isEquivalentTo(TestPrinter().PageSize()));
    QVERIFY(dialog.RadioButtonLandscape()->isChecked());
    QVERIFY(!dialog.RadioButtonPortrait()->isChecked());
}

void tst_Printer::DialogAppliesOnlyOnOk_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK applies paper and orientation") << true;
    QTest::newRow("Cancel changes nothing") << false;
}

void tst_Printer::DialogAppliesOnlyOnOk()
{
    QFETCH(bool, confirm);
    if (QPrinterInfo::defaultPrinter().isNull())
        QSKIP("No default printer; run the tests through scripts/test.sh as root.");
    // Landscape first, so that choosing Portrait below is a real change that OK must apply and
    // Cancel must drop.
    TestPrinter().SetOrientation(QPageLayout::Landscape);
    const QString printerBefore = TestPrinter().PrinterName();
    const QPageSize paperBefore = TestPrinter().PageSize();

    TPrinterSetupDialog dialog(TestPrinter());
    int otherPaper = -1;
    // Stops at the first size that differs from the current one: if entry 0 is the current paper
    // and entry 1 is not, otherPaper becomes 1. It stays -1 when all are equivalent.
    for (int i = 0; i < dialog.PageSizes().size() && otherPaper < 0; ++i)
        if (!dialog.PageSizes()[i].isEquivalentTo(paperBefore))
            otherPaper = i;
    if (otherPaper < 0)
        QSKIP("The default printer offers only one paper size.");
    dialog.ComboBoxPaper()->setCurrentIndex(otherPaper);
    dialog.RadioButtonPortrait()->setChecked(true);
    (confirm ? dialog.ButtonOK() : dialog.ButtonCancel())->click();

    QCOMPARE(dialog.result(), confirm ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The printer box was not touched, so the name holds for OK as well as for Cancel.
    QCOMPARE(TestPrinter().PrinterName(), printerBefore);
    if (confirm) {
        QVERIFY(TestPrinter().PageSize().isEquivalentTo(dialog.PageSizes()[otherPaper]));
        QCOMPARE(TestPrinter().Orientation(), QPageLayout::Portrait);
    } else {
        QVERIFY(TestPrinter().PageSize().isEquivalentTo(paperBefore));
        QCOMPARE(TestPrinter().Orientation(), QPageLayout::Landscape);
    }
}

void tst_Printer::DialogOkSwitchesPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        QSKIP("No default printer; run the tests through scripts/test.sh as root.");
    const QString before = TestPrinter().PrinterName();
    // The run's own second printer, named after its first, when there is one: another run's
    // printers may go away at any moment.
    const QStringList names = QPrinterInfo::availablePrinterNames();
    QString other = before + QStringLiteral("-2");
    if (!names.contains(other)) {
        other.clear();
        for (const QString& name : names)
            if (name != before)
                other = name;
    }
    if (other.isEmpty())
        QSKIP("Only one printer is installed; scripts/test.sh adds a second one as root.");

    TPrinterSetupDialog dialog(TestPrinter());
    dialog.ComboBoxPrinter()->setCurrentText(other);
    // The paper list follows the printer chosen, starting at that printer's own default.
    const QPrinterInfo otherInfo = QPrinterInfo::printerInfo(other);
    QCOMPARE(dialog.PageSizes().size(), otherInfo.supportedPageSizes().size());
    QVERIFY(dialog.PageSizes()[dialog.ComboBoxPaper()->currentIndex()].isEquivalentTo(
        otherInfo.defaultPageSize()));
    dialog.ButtonOK()->click();

    QCOMPARE(TestPrinter().PrinterName(), other);
    QCOMPARE(TestPrinter().Device().printerName(), other);
    // The choice lasts: a later print looks at the chosen printer, not at the default again.
    TestPrinter().SetOrientation(QPageLayout::Landscape);
    QCOMPARE(TestPrinter().PrinterName(), other);
}
// A printer removed since the dialog listed it: OK says so in the error box and the dialog
// stays open for another choice, the printer as it was.
void tst_Printer::DialogOkWithPrinterGoneStaysOpen()
{
    const QString before = TestPrinter().PrinterName();
    TErrorCatcher catcher;
    TPrinterSetupDialog dialog(TestPrinter());
    dialog.show();
    dialog.ComboBoxPrinter()->addItem(QStringLiteral("Zalvino-removed-printer"));
    dialog.ComboBoxPrinter()->setCurrentText(QStringLiteral("Zalvino-removed-printer"));
    dialog.ButtonOK()->click();

    QCOMPARE(catcher.Errors, QStringList { PrinterGoneMessage() });
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(TestPrinter().PrinterName(), before);
}

// Run with CUPS_SERVER pointing at a socket that does not exist, so that there is no printer.
class tst_PrinterWithoutPrinter : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetTestPrinter(); }

    void FailsWithoutStarting_data();
    void FailsWithoutStarting();
};

void tst_PrinterWithoutPrinter::FailsWithoutStarting_data()
{
    QTest::addColumn<int>("action");
    // The numbers are indexes into the actions array of FailsWithoutStarting, so both must keep
    // the same order.
    QTest::newRow("landscape orientation") << 0;
    QTest::newRow("printer-setup dialog") << 1;
}

void tst_PrinterWithoutPrinter::FailsWithoutStarting()
{
    QFETCH(int, action);
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());

    TModalDialogs dialogs;
    const std::function<void()> actions[] = {
        [] { TestPrinter().SetOrientation(QPageLayout::Landscape); },
        [] { OpenPrinterSetupDialog(TestPrinter(), nullptr); },
    };
    QCOMPARE(PrinterErrorOf(actions[action]), NoDefaultPrinterText);
    QVERIFY2(dialogs.Classes.isEmpty(), "a dialog was shown");
    QVERIFY(TestPrinter().PrinterName().isEmpty());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    // Only an absolute path with nothing at it selects the class without printers. An unset
    // variable gives an empty text and a host name does not begin with a slash, so both lead to
    // tst_Printer.
    if (server.startsWith('/') && !QFileInfo::exists(server)) {
        tst_PrinterWithoutPrinter test;
        return QTest::qExec(&test, argc, argv);
    }
    tst_Printer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printer.moc"
