#pragma once

#include "Colors.h"

// The water in every container. On a colour page it is cyan. A page for a monochrome laser
// printer or a school's stencil printer gets a light grey instead: cyan turns into a mid-grey
// block there that hides the marks and numbers drawn over it, while this grey prints as a faint
// tint that every mark shows through.
constexpr TColor clWater = clAqua;
constexpr TColor clWaterInBlackAndWhite = 0xDDDDDD;

constexpr TColor WaterColor(bool blackAndWhite)
{
    return blackAndWhite ? clWaterInBlackAndWhite : clWater;
}
