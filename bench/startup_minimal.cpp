#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

// The smallest Qt Widgets window of the worksheet's size, ending at the first paint.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TQuitAfterFirstPaint quit;
    application.installEventFilter(&quit);
    QWidget window;
    window.resize(1028, 740);
    QLabel label(QStringLiteral("Zalvino"), &window);
    window.show();
    return application.exec();
}
