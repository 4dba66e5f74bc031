/*
 * Polls for the active modal window from a repeating timer, which also fires inside that window's
 * own event loop. FLast tells a newly opened window from one already noted, so an answer is used
 * once.
 */
#include "ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QTest>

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
{
    FTimer.setInterval(PollMilliseconds);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { AnswerActiveModal(); });
    FTimer.start();
}

void TModalDialogs::AnswerActiveModal()
{
    // An answer may delete its dialog; the QPointer then turns null and the checks below skip it.
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || qobject_cast<QProgressDialog*>(modal))
        return;
    if (modal != FLast) {
        FLast = modal;
        Seen << modal->objectName();
        Classes << QString::fromLatin1(modal->metaObject()->className());
        auto* dialog = qobject_cast<QDialog*>(modal.data());
        if (dialog && !FAnswers.isEmpty()) {
            FAnswers.takeFirst()(*dialog);
            if (modal && modal == QApplication::activeModalWidget())
                QTest::qFail(qPrintable("the answer left the dialog " + Seen.last() + " ("
                                 + Classes.last() + ") open"),
                    __FILE__, __LINE__);
        }
    }
    // Repeated on later ticks while the window stays open, without noting it again.
    if (modal && modal == QApplication::activeModalWidget())
        Close(modal);
}
