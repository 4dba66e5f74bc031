#include "ErrorBox.h"

#include "Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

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

void ShowErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
        QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void ReportError(const QString& message)
{
    if (Reporter())
        Reporter()(message);
    else
        ShowErrorBox(message);
}

void SetErrorReporter(TErrorReporter reporter) { Reporter() = std::move(reporter); }

void Dispatch(const std::function<void()>& handler)
{
    // A nested entry (a modal box's own event loop, say) lets the error travel on to the
    // outermost one, so that the whole chain of handlers ends together.
    if (DispatchDepth() > 0) {
        handler();
        return;
    }
    struct DepthGuard {
        DepthGuard() { ++DispatchDepth(); }
        ~DepthGuard() { --DispatchDepth(); }
    };
    QString message;
    {
        DepthGuard guard;
        try {
            handler();
            return;
        } catch (const EToolkitError& error) {
            message = error.Message();
        } catch (const std::bad_alloc&) {
            message = QStringLiteral("メモリが不足しています。");
        } catch (const std::exception& error) {
            message = QString::fromUtf8(error.what());
        }
    }
    ReportError(message);
}
