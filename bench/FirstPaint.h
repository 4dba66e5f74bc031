#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Quits the application once the first paint of any widget has run, after the rest of that
// pass of painting: a start-up measured up to here ends with the window on the screen.
class TQuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FSeen) {
            FSeen = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool FSeen = false;
};
