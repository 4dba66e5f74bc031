#include "NumberLocale.h"

QLocale NumberLocale()
{
    QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // A box holds at most a few thousand; a separator would only get in the way of typing.
    japanese.setNumberOptions(QLocale::OmitGroupSeparator);
    return japanese;
}
