#pragma once

#include <functional>

class QObject;

// A change or click notification: the control that raised it is passed as the sender. It runs
// inside the assignment or user action that raised it, before that returns.
using TNotifyEvent = std::function<void(QObject* Sender)>;
