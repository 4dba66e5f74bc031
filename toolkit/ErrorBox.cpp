#include "ErrorBox.h"

#include "Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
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

void ShowErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
        QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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
