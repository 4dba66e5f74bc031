#include "ErrorBox.h"
#include "ErrorCatcher.h"
#include "Errors.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <new>
#include <stdexcept>

namespace {

// What Dispatch throws in a table row.
enum class Thrown { ToolkitError, ListError, OutOfMemory, StandardError, Other };

} // namespace

// Lets QTest store the enum in a data column and fetch it back; the macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Thrown)

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void dispatchReportsMessage_data();
    void dispatchReportsMessage();
    void dispatchWithoutErrorReportsNothing();
    void nestedDispatchReportsAtOutermost();
    void firstOfNestedErrorsIsReported();
    void dispatchStartsAfreshAfterError();
    void errorBoxShowsMessage();
    void errorBoxesComeOneAtATime();
    void errorAfterADialogWentStandsOverItsWindow();
};

void TestErrorBox::dispatchReportsMessage_data()
{
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("message");

    QTest::newRow("toolkit error") << Thrown::ToolkitError << "印刷できません";
    QTest::newRow("list error") << Thrown::ListError
                                << "リストのインデックスが範囲を超えています (0)";
    QTest::newRow("out of memory") << Thrown::OutOfMemory << "メモリが不足しています。";
    QTest::newRow("standard error") << Thrown::StandardError << "壊れました";
    // The thrown int carries no text of its own, so a fixed message is expected.
    QTest::newRow("anything else") << Thrown::Other << "予期しないエラーが発生しました。";
}

void TestErrorBox::dispatchReportsMessage()
{
    QFETCH(Thrown, thrown);
    QFETCH(QString, message);

    TErrorCatcher catcher;
    // Becomes true only if Dispatch comes back normally, so an exception that got through would
    // not count as handled.
    bool returned = false;
    Dispatch([&] {
        switch (thrown) {
        case Thrown::ToolkitError:
            throw EPrinterError("印刷できません");
        case Thrown::ListError:
            throw EListError(0);
        case Thrown::OutOfMemory:
            throw std::bad_alloc();
        case Thrown::StandardError:
            throw std::runtime_error("壊れました");
        case Thrown::Other:
            throw 42;
        }
    });
    returned = true;

    QVERIFY(returned);
    QCOMPARE(catcher.Errors, QStringList { message });
}

void TestErrorBox::dispatchWithoutErrorReportsNothing()
{
    TErrorCatcher catcher;
    int runs = 0;
    Dispatch([&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(catcher.Errors.isEmpty());
}

void TestErrorBox::nestedDispatchReportsAtOutermost()
{
    // The inner entry stands for a handler that Qt started inside an outer one (a focus change,
    // say): the error ends the inner handlers, never crosses Qt's frames, and is reported once,
    // by the outermost entry.
    TErrorCatcher catcher;
    QStringList steps;
    Dispatch([&] {
        Dispatch([&] {
            steps.append("inner");
            throw EListError(0);
            steps.append("after the throw");
        });
        // Runs because the inner Dispatch returns normally despite the throw; the count is still 0
        // here, as the report waits for the outer call to end.
        steps.append(QString("back in the outer handler, %1 reported").arg(catcher.Errors.size()));
    });

    QCOMPARE(steps, (QStringList { "inner", "back in the outer handler, 0 reported" }));
    QCOMPARE(catcher.Errors, QStringList { "リストのインデックスが範囲を超えています (0)" });
}

void TestErrorBox::firstOfNestedErrorsIsReported()
{
    // Three errors arise under one outermost call: two from inner entries, then the outer
    // handler's own. Only the earliest is kept.
    TErrorCatcher catcher;
    Dispatch([&] {
        Dispatch([] { throw EToolkitError("最初"); });
        Dispatch([] { throw EToolkitError("二番目"); });
        throw EToolkitError("外側");
    });
    QCOMPARE(catcher.Errors, QStringList { "最初" });
}

void TestErrorBox::dispatchStartsAfreshAfterError()
{
    TErrorCatcher catcher;
    Dispatch([] { Dispatch([] { throw EToolkitError("一"); }); });
    Dispatch([] { throw EToolkitError("二"); });
    // A call without an error adds nothing, which shows that the earlier errors were cleared once
    // reported: the list stays at two.
    Dispatch([] {});
    QCOMPARE(catcher.Errors, (QStringList { "一", "二" }));
}

void TestErrorBox::errorBoxShowsMessage()
{
    // Without a reporter the message goes into a box that returns at once; read it and close it
    // while the events run.
    QString shown;
    TModalDialogs dialogs({ [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        shown = box->text();
        box->accept();
    } });
    Dispatch([] { throw EPrinterError("プリンタがありません"); });
    QVERIFY(dialogs.WaitUntilClosed());
    QCOMPARE(shown, "プリンタがありません");
    QCOMPARE(dialogs.Classes, QStringList { "QMessageBox" });
}

void TestErrorBox::errorBoxesComeOneAtATime()
{
    // Two errors, the second raised while the first one's box is open: the second box comes up
    // once the first is closed, never beside it, each over the window the teacher works in.
    QWidget window;
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList shown;
    QList<int> boxesOpen;
    const auto read = [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &window);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        shown << box->text();
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
        boxesOpen << open;
        box->accept();
    };
    TModalDialogs dialogs({ read, read });
    Dispatch([] { throw EToolkitError("一"); });
    QVERIFY2(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
        "the box was answered before Dispatch returned");
    Dispatch([] { throw EToolkitError("二"); });
    QVERIFY(dialogs.WaitUntilClosed());
    QCOMPARE(shown, (QStringList { "一", "二" }));
    QCOMPARE(boxesOpen, (QList<int> { 1, 1 }));
}

void TestErrorBox::errorAfterADialogWentStandsOverItsWindow()
{
    // An error raised as a dialog's answer goes on, when the window system has not yet told
    // that the dialog went: the box stands over the window, not over the dialog, which is
    // deleted soon after and would take the box with it.
    QWidget window;
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* dialog = new QDialog(&window);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->hide();
    QApplication::setActiveWindow(dialog);
    if (QApplication::activeWindow() != dialog)
        QSKIP("This platform will not keep a hidden dialog active.");

    QWidget* over = nullptr;
    QString shown;
    TModalDialogs dialogs({ [&](QDialog& answered) {
        over = answered.parentWidget();
        shown = qobject_cast<QMessageBox*>(&answered)->text();
        answered.accept();
    } });
    Dispatch([] { throw EToolkitError("三"); });
    delete dialog;
    QVERIFY(dialogs.WaitUntilClosed());
    QCOMPARE(shown, QStringLiteral("三"));
    QCOMPARE(over, &window);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
