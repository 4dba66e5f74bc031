#include "FirstPaint.h"
#include "UnitZalvino.h"

#include <QApplication>

// The program's own start, as app/main.cpp does it, ending at the first paint.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TQuitAfterFirstPaint quit;
    application.installEventFilter(&quit);
    QApplication::setApplicationDisplayName(QStringLiteral("Zalvino"));
    TFormZalvino form;
    form.show();
    return application.exec();
}
