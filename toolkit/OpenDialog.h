#pragma once

#include <functional>

class QDialog;

// Opens `dialog` modal to its parent's window and returns at once, so that no dialog runs an
// event loop of its own inside another: the command that opened it ends, and the dialog's answer
// goes on from Qt's own loop. When it is accepted, `accepted` (if any) runs under Dispatch, while
// the dialog can still be read; it deletes itself once closed, whatever the answer.
void OpenDialog(QDialog* dialog, const std::function<void()>& accepted);
