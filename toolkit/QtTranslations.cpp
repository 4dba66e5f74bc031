#include "QtTranslations.h"

#include "PrintServerWords.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads `file` from `folder` into a translator of the application's, searched before those
// installed earlier; false when there is no such file.
bool Install(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

void InstallJapaneseQtTranslations(QCoreApplication& application)
{
    // Qt's own are the system's; a program that brings them (the web page's) has them built in.
    if (!Install(application, QStringLiteral("qtbase_ja"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(application, QStringLiteral("qtbase_ja"), QStringLiteral(":/i18n"));
    // After Qt's: what they leave in English, the program's own Japanese fills in.
    Install(application, QStringLiteral("zalvino_ja"), QStringLiteral(":/i18n"));
    application.installEventFilter(new TPrintServerWords(&application));
}
