#pragma once

#include <QSettings>

// What the program remembers for the teacher between runs (the class set's last choices, the
// folder of the last PDF file, each kind's 問題の設定), kept in the user's settings under
// the program's name.
class TProgramSettings : public QSettings
{
public:
    TProgramSettings()
        : QSettings(QSettings::UserScope, QStringLiteral("zalvino"), QStringLiteral("zalvino"))
    { }

    // The whole number remembered under `key` when it reads as one within `lowest` … `highest`;
    // `fallback` when there is none, or when the file holds something else there (a hand-edited
    // or damaged file), rather than what a conversion or a control's bounds would make of it.
    int IntValue(const QString& key, int fallback, int lowest, int highest) const
    {
        bool read = false;
        const int remembered = value(key).toString().trimmed().toInt(&read);
        return read && remembered >= lowest && remembered <= highest ? remembered : fallback;
    }
};
