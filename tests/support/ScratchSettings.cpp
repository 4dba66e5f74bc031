/*
 * Redirects user-scope settings of both formats to one temporary folder, once per process, through
 * the initialisers of function-local statics.
 */
#include "ScratchSettings.h"

#include <QSettings>
#include <QTemporaryDir>

void UseScratchSettings()
{
    static QTemporaryDir folder;
    static const bool pointed = [] {
        for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
            QSettings::setPath(format, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(pointed);
}
