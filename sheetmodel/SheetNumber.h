#pragma once

#include "Sheet.h"

#include <QString>
#include <optional>

// The number printed in a sheet's footer, e.g. "1AH9-6BG0-009W": the sheet's settings and the
// seed of its draw, so that typing the number in draws exactly that sheet again. It is written
// in 32 letters and digits without look-alikes (no I, L, O or U), in groups of four joined by
// hyphens, and ends in a check that refuses a mistyped or swapped character.

// The number of a sheet, from its settings and seed; its amounts follow from those and are not
// read. An empty string for a sheet that has no number: amounts that are not its draw, settings
// the panel cannot show and draw from (PanelCanShow: a step its capacity does not offer, ends
// outside the range edits' bounds or closer than five steps, a setting outside its table), or a
// seed outside 0 … 86,399,999 (the milliseconds of a day; a kind whose draw was mended since its
// first numbers also takes the seeds FirstDrawSeedOffset above those for the sheets it drew at
// first, which its printed numbers open); for a school kind, settings 問題の設定 cannot choose.
// A number thus always opens its sheet.
QString SheetNumber(const TSheet& sheet);

// The sheet a typed number stands for, its amounts drawn afresh from its range, step and seed.
// Case, spaces, the dashes a keyboard gives for hyphens (ー, －, ‐, −, ―), full-width forms and
// blanks around the number (a copied spreadsheet cell) do not matter. std::nullopt for anything
// that is not the number of a sheet: a character outside the alphabet, a wrong check, a bad
// length, an unknown version, or settings the panel cannot show and draw from.
std::optional<TSheet> SheetFromNumber(const QString& typed);
