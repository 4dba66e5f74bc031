/*
 * Polls for the active modal window from a timer, which fires only while events run. Each tick
 * looks at one window: a new one is noted and given the next answer, and one still open afterwards
 * is closed. WaitUntilNoModalWindow supplies the running events and can also be used without a
 * TModalDialogs.
 */
#include "ModalDialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProgressDialog>
#include <QTest>
#include <QThread>

namespace {

constexpr int PollMilliseconds = 20;

void Close(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace

TModalDialogs::TModalDialogs(QList<TAnswer> answers)
    : FAnswers(std::move(answers))
    , FLoopLevel(QThread::currentThread()->loopLevel())
{
    FTimer.setInterval(PollMilliseconds);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { AnswerActiveModal(); });
    FTimer.start();
}

bool WaitUntilNoModalWindow(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (QApplication::activeModalWidget()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(PollMilliseconds);
    }
    // Dialogs that delete themselves on closing only post that deletion, so it is carried out here
    // before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

void TModalDialogs::AnswerActiveModal()
{
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || qobject_cast<QProgressDialog*>(modal))
        return;
    // FLast keeps a window that survives its closing from taking a second answer at the next tick.
    if (modal != FLast) {
        FLast = modal;
        Seen << modal->objectName();
        Classes << QString::fromLatin1(modal->metaObject()->className());
        if (QThread::currentThread()->loopLevel() > FLoopLevel) {
            InNestedLoops << Seen.last() + " (" + Classes.last() + ")";
            QTest::qFail(qPrintable("the dialog " + InNestedLoops.last()
                             + " waits for its answer in an event loop of its own"),
                __FILE__, __LINE__);
        }
        auto* dialog = qobject_cast<QDialog*>(modal.data());
        if (dialog && !FAnswers.isEmpty()) {
            // The answer may delete the dialog; `modal` is a QPointer and is then null, which the
            // checks below rely on.
            FAnswers.takeFirst()(*dialog);
            if (modal && modal == QApplication::activeModalWidget())
                QTest::qFail(qPrintable("the answer left the dialog " + Seen.last() + " ("
                                 + Classes.last() + ") open"),
                    __FILE__, __LINE__);
        }
    }
    if (modal && modal == QApplication::activeModalWidget())
        Close(modal);
}
