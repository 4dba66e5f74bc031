#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Runs a handler that Qt started (a click, a key, the window's creation). An error escaping it
// is shown in a modal error box with the error's own message, and the program goes on; no
// exception ever unwinds through Qt. Handlers nested inside it are plain calls, so an error
// ends all of them up to this point.
void Dispatch(const std::function<void()>& handler);

// Shows a message in the error box, or hands it to the reporter set for tests.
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
