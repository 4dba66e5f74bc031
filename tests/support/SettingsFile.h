#pragma once

#include <QSettings>
#include <QTemporaryDir>

// A settings file of the test's own in a folder that goes with it, written as the program writes
// its own.
struct TSettingsFile
{
    TSettingsFile()
        : Settings(Folder.filePath(QStringLiteral("zalvino.conf")), QSettings::IniFormat)
    { }

    QTemporaryDir Folder;
    QSettings Settings;
};
