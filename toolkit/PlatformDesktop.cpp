#include "Platform.h"

#include <QWidget>

// On the desktop the teacher chooses every file's place, and the system has the faces.

bool ChoosesFilePlaces()
{
    return true;
}

QString ScratchPath(const QString& name)
{
    return name;
}

void HandOverFile(const QString&)
{ }

void PreparePlatform(QApplication&)
{ }

void ShowMainWindow(QWidget& window)
{
    window.show();
}

QString StartingSheetNumber()
{
    return QString();
}
