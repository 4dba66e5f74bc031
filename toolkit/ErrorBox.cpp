#include "ErrorBox.h"

#include "Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QScopedValueRollback>
#include <deque>
#include <new>
#include <optional>

namespace {

TErrorReporter& Reporter()
{
    static TErrorReporter reporter;
    return reporter;
}

int& DispatchDepth()
{
    static int depth = 0;
    return depth;
}

// The first error raised under the outermost Dispatch, waiting to be reported by it.
std::optional<QString>& PendingError()
{
    static std::optional<QString> message;
    return message;
}

void KeepFirstError(const QString& message)
{
    if (!PendingError())
        PendingError() = message;
}

// A message waiting for the box, with the window it arose in.
struct TWaitingMessage
{
    QString Text;
    QPointer<QWidget> Over;
};

// The messages waiting for the box, in the order they were raised, and the box shown now.
std::deque<TWaitingMessage>& WaitingMessages()
{
    static std::deque<TWaitingMessage> messages;
    return messages;
}

QPointer<QMessageBox>& ShownBox()
{
    static QPointer<QMessageBox> box;
    return box;
}

// `window`, or while it is hidden the window it was opened over: a dialog that was just
// answered may still count as active while it goes, and a box over it would go with it.
QWidget* ShownWindow(QWidget* window)
{
    while (window && !window->isVisible())
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

// The window the teacher works in: the dialog open over the window, or the window itself.
QWidget* WorkingWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return ShownWindow(QApplication::activeWindow());
}

// The box opens over the window the message arose in and returns at once; OK closes it. A
// message raised while one is shown waits for it to be closed, so that messages are read one at
// a time, in their order.
void ShowNextErrorBox()
{
    if (ShownBox() || WaitingMessages().empty())
        return;
    const TWaitingMessage message = WaitingMessages().front();
    WaitingMessages().pop_front();
    QWidget* over = message.Over ? ShownWindow(message.Over) : WorkingWindow();
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
        message.Text, QMessageBox::Ok, over);
    box->setObjectName(QStringLiteral("ErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window to stand over, the box keeps the whole program waiting, as it always has.
    if (!over)
        box->setWindowModality(Qt::ApplicationModal);
    ShownBox() = box;
    QObject::connect(box, &QDialog::finished, box, [box] {
        if (ShownBox() == box)
            ShownBox() = nullptr;
        ShowNextErrorBox();
    });
    // A box closed with the window it stood over leaves the next message to come up on its own.
    QObject::connect(box, &QObject::destroyed, qApp,
        [] { QMetaObject::invokeMethod(qApp, &ShowNextErrorBox, Qt::QueuedConnection); });
    if (over)
        box->open();
    else
        box->show();
}

void ShowErrorBox(const QString& message)
{
    // A message raised while a box is open arose in the window under that box.
    QWidget* over = WorkingWindow();
    if (ShownBox() && over == ShownBox())
        over = ShownBox()->parentWidget();
    WaitingMessages().push_back({ message, over });
    ShowNextErrorBox();
}

} // namespace

TErrorReports& ErrorReports()
{
    static TErrorReports reports;
    return reports;
}

void ReportError(const QString& message)
{
    emit ErrorReports().Reported(message);
    if (Reporter())
        Reporter()(message);
    else
        ShowErrorBox(message);
}

void SetErrorReporter(TErrorReporter reporter)
{
    Reporter() = std::move(reporter);
}

void Dispatch(const std::function<void()>& handler)
{
    // An entry nested inside another one (a focus change that a handler sets off, say) sits on
    // Qt's frames, which no exception may cross. It ends its own handlers and hands the message
    // to the outermost entry, which reports the first error once its own handler is done.
    const bool outermost = DispatchDepth() == 0;
    {
        const QScopedValueRollback<int> depth(DispatchDepth(), DispatchDepth() + 1);
        try {
            handler();
        } catch (const EToolkitError& error) {
            KeepFirstError(error.Message());
        } catch (const std::bad_alloc&) {
            KeepFirstError(QStringLiteral("メモリが不足しています。"));
        } catch (const std::exception& error) {
            KeepFirstError(QString::fromUtf8(error.what()));
        } catch (...) {
            KeepFirstError(QStringLiteral("予期しないエラーが発生しました。"));
        }
    }
    if (!outermost || !PendingError())
        return;
    const QString message = *PendingError();
    PendingError().reset();
    ReportError(message);
}
