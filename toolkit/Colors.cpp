/*
 * Converts colours between the packed form and Qt's, reading the application palette afresh on
 * each call for system colours.
 */
#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        const QPalette palette = QGuiApplication::palette();
        switch (color) {
        case clWindow:
            return palette.color(QPalette::Base);
        case clWindowText:
            return palette.color(QPalette::WindowText);
        case clBtnFace:
            return palette.color(QPalette::Button);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // The low byte is red, so clNavy (0x800000) gives red 0, green 0, blue 128.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color)
{
    // Alpha is dropped; the high byte stays 0.
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}
