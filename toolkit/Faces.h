#pragma once

#include <QFont>
#include <QStringList>

// Asks `font` for the first installed face of `families`, in that order. When one of them is
// installed, every character is drawn from that face alone: the Japanese faces asked for here
// hold all of the sheet's characters, and without fallback faces Qt need not look up a list of
// them for every script, which is much of the cost of the window's first paint. When none is
// installed, the font keeps Qt's fallbacks so that no character is drawn as a box.
void AskForFace(QFont& font, const QStringList& families);
