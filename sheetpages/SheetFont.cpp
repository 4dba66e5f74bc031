#include "SheetFont.h"

#include "Faces.h"

QFont SheetFont(int pixelSize, bool underline)
{
    QFont font;
    font.setStyleHint(QFont::TypeWriter); // resets the style strategy, so it comes first
    AskForFace(font,
        { QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic") });
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    return font;
}
