#include "UnitZalvino.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TFormZalvino form;
    form.show();
    return application.exec();
}
