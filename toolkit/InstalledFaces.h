#pragma once

#include <QString>

// A face as the font database lists it, found by any of the names it is installed under.
//
// A face has a name in each language it was made for ("IPAGothic", "IPAゴシック"), and the
// font database lists it under the one of the desktop's language: on a Japanese desktop the
// Latin name the program asks for is not among its families. The program asks for its faces by
// their Latin names, so it looks them up by every name the system knows them by.

// The family name under which `anyName`'s face is listed by QFontDatabase, or an empty string
// when no installed face goes by that name. Aliases and substitutes do not count: a name that
// only falls back to another face is not installed.
QString ListedFamily(const QString& anyName);
