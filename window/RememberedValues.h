#pragma once

#include <QSettings>
#include <optional>

// Values read back from the user's settings as the program wrote them, and nothing else: a
// hand-edited or damaged file gives no value, rather than what a conversion would make of it.

// Whole numbers as they are written: "3.5", "" or "abc" are not read as some number.
inline std::optional<int> ReadNumber(const QSettings& store, const QString& key)
{
    bool read = false;
    const int number = store.value(key).toString().trimmed().toInt(&read);
    return read ? std::optional<int>(number) : std::nullopt;
}

// true or false as they are written.
inline std::optional<bool> ReadYesNo(const QSettings& store, const QString& key)
{
    const QString text = store.value(key).toString().trimmed();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}
