#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

// Answers the modal dialogs that open while it lives. The program opens its dialogs with open()
// and returns: they are answered from a timer while the test lets the events run (QTRY_…, or
// WaitUntilClosed()), and each answer runs the dialog's signals, which may open the next one.
// Each dialog that opens gets the next answer, in turn. A dialog that no answer is left for is
// closed (rejected); one that its answer left open fails the test under way and is closed too,
// so that a test fails instead of hanging. A progress dialog asks nothing and goes by itself: it
// is left alone.
//
// A dialog found while an event loop runs that was not running when the answers were set up
// was opened with a loop of its own (exec()): that fails the test under way, since no dialog of
// the program may wait for its answer inside another.
// Lets the events run until no modal window is open, and the closed ones are deleted; false
// when one is still open after `milliseconds`. A test that answers dialogs in its own way waits
// so for the command it started.
bool WaitUntilNoModalWindow(int milliseconds = 10000);

class TModalDialogs
{
public:
    using TAnswer = std::function<void(QDialog&)>;

    // No answers: every dialog that opens is closed, and noted.
    explicit TModalDialogs(QList<TAnswer> answers = {});
    TModalDialogs(const TModalDialogs&) = delete;
    TModalDialogs& operator=(const TModalDialogs&) = delete;

    // WaitUntilNoModalWindow, each dialog answered on the way.
    bool WaitUntilClosed(int milliseconds = 10000) { return WaitUntilNoModalWindow(milliseconds); }

    // The modal windows met, in the order they opened: their object names, and their classes.
    QStringList Seen;
    QStringList Classes;
    // Those of them met inside an event loop of their own.
    QStringList InNestedLoops;

private:
    void AnswerActiveModal();

    QList<TAnswer> FAnswers;
    QPointer<QWidget> FLast;
    QTimer FTimer;
    int FLoopLevel;
};
