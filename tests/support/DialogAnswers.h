#pragma once

#include "ModalDialogs.h"

#include <QStringList>

// Answers for the program's dialogs as a teacher gives them, to be handed to TModalDialogs.

// Clicks the choices captioned `captions` (a choice not found fails the test), then OK: for
// 問題の設定, and any dialog of buttons and boxes.
TModalDialogs::TAnswer Choose(const QStringList& captions);

// Types `path` into the file dialog and accepts it.
TModalDialogs::TAnswer SaveAs(const QString& path);
