#include "UnitZalvino.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The title of the error box.
    QApplication::setApplicationDisplayName(QStringLiteral("Zalvino"));
    TFormZalvino form;
    form.show();
    return application.exec();
}
