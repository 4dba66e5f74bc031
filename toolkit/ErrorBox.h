#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Runs a handler that Qt started (a click, a key, the window's creation, a dialog's answer). An
// error escaping it is shown in the error box with the error's own message, and the program goes
// on; no exception ever unwinds through Qt. Handlers nested inside it are plain calls, so an error
// ends all of them up to this point.
void Dispatch(const std::function<void()>& handler);

// Shows a message in the error box, or hands it to the reporter set for tests. The box is modal
// to the window the teacher works in and the call returns at once, without waiting for it to be
// closed: a message raised while a box is open comes up once that one is closed.
void ReportError(const QString& message);

// Tells of every error as it is reported, to the box or to the reporter set for tests, before it
// shows: a window withdraws what it said before (a success in its status bar), so that no
// success stands beside an error.
class TErrorReports : public QObject
{
    Q_OBJECT

signals:
    void Reported(const QString& message);
};
TErrorReports& ErrorReports();

using TErrorReporter = std::function<void(const QString& message)>;
// Replaces the modal box, for tests; an empty reporter restores the box.
void SetErrorReporter(TErrorReporter reporter);
