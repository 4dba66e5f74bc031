#pragma once

#include <QColor>
#include <QtGlobal>

// A colour as the sheet names it: red in the low byte, then green, then blue. A value whose
// high byte is 0x80 names a system colour, looked up in the application palette when drawn.
using TColor = quint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

constexpr bool IsSystemColor(TColor color) { return (color & 0xFF000000u) == 0x80000000u; }

QColor ColorToQColor(TColor color);
TColor QColorToColor(const QColor& color);
