#pragma once

#include <QFont>
#include <QStringList>

// Asks `font` for the first installed face of `families`, in that order. When one of them is
// installed, the font names only the installed ones and draws every character from them alone:
// the Japanese faces asked for here hold all of the sheet's characters, and without fallback
// faces Qt need not look up a list of them for every script, which is much of the cost of the
// window's first paint. When none is installed, the font keeps all the names and Qt's fallbacks,
// so that no character is drawn as a box.
void AskForFace(QFont& font, const QStringList& families);
