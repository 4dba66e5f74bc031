#pragma once

#include <QSettings>

// What the program remembers for the teacher between runs (the class set's last choices, the
// folder of the last PDF file, each school kind's 問題の設定), kept in the user's settings under
// the program's name.
class TProgramSettings : public QSettings
{
public:
    TProgramSettings()
        : QSettings(QSettings::UserScope, QStringLiteral("zalvino"), QStringLiteral("zalvino"))
    { }
};
