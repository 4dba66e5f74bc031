#pragma once

#include <QString>

class QApplication;
class QWidget;

// The few things the program does differently where it runs as a web page in a browser. Each
// has one implementation for the desktop (PlatformDesktop.cpp) and one for the browser
// (PlatformBrowser.cpp); the build picks one.

// Whether the teacher picks where a file is written, in a file dialog. In the browser the page
// has no folders of the teacher's: the file is written in the page's memory first and then handed
// to the browser (HandOverFile), which downloads it under its name.
bool ChoosesFilePlaces();

// Where a file named `name` is written before it is handed over; only where ChoosesFilePlaces is
// false.
QString ScratchPath(const QString& name);

// Gives the teacher the file written at `path` (a scratch path): the browser downloads it under
// its name. The scratch file is removed.
void HandOverFile(const QString& path);

// Makes ready what the platform does not bring: in the browser the Japanese faces, which are
// built into the program, become the application's faces, for Qt's own texts too.
void PreparePlatform(QApplication& application);

// Shows the program's window: on the desktop as a window of its own; in the browser filling the
// page, growing and shrinking with it (the window shows its sheet whole at a smaller scale where
// the page is smaller than the window).
void ShowMainWindow(QWidget& window);

// The sheet number the program is asked to open as it starts: the page address's "number"
// parameter in the browser (index.html?number=1AH9-6BG0-009W); empty when none is given.
QString StartingSheetNumber();
