#pragma once

#include <QLocale>

// The conventions the program's number boxes show and read numbers in: Japan's (a decimal point,
// the digits 0–9), whatever the system's locale, as the sheet writes its amounts ("1.5L").
QLocale NumberLocale();
