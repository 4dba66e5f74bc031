#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

// Answers the modal dialogs that open while it lives. A modal dialog runs an event loop of its
// own, so it is answered from a timer that fires inside that loop: each dialog that opens gets
// the next answer, in turn. A dialog that no answer is left for is closed (rejected); one that
// its answer left open fails the test under way and is closed too, so that a test fails instead
// of hanging. A progress dialog asks nothing and goes by itself: it is left alone.
class TModalDialogs
{
public:
    using TAnswer = std::function<void(QDialog&)>;

    // No answers: every dialog that opens is closed, and noted.
    explicit TModalDialogs(QList<TAnswer> answers = {});
    TModalDialogs(const TModalDialogs&) = delete;
    TModalDialogs& operator=(const TModalDialogs&) = delete;

    // The modal windows met, in the order they opened: their object names, and their classes.
    QStringList Seen;
    QStringList Classes;

private:
    void AnswerActiveModal();

    QList<TAnswer> FAnswers;
    QPointer<QWidget> FLast;
    QTimer FTimer;
};
