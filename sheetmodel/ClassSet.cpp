#include "ClassSet.h"

#include "AmountDraw.h"
#include "RandomGenerator.h"

namespace {

// Seeds of a class set's sheets lie this far apart, so that sixty of them never meet.
constexpr int ClassSetSeedStride = 1009;

} // namespace

std::vector<TSheetPage> ClassSetPages(
    const TSheetSettings& settings, int firstSeed, int sheets, TClassSetKeys keys)
{
    std::vector<TSheetPage> pupils;
    for (int i = 0; i < sheets; ++i) {
        const int seed
            = int((qint64(firstSeed) + qint64(i) * ClassSetSeedStride) % MillisecondsPerDay);
        const TAmountDraw draw = DrawAmounts(settings, seed);
        pupils.push_back({ { settings, draw.Amounts, seed }, false });
    }
    std::vector<TSheetPage> pages;
    for (const TSheetPage& pupil : pupils) {
        pages.push_back(pupil);
        if (keys == TClassSetKeys::AfterEachSheet)
            pages.push_back({ pupil.Sheet, true });
    }
    if (keys == TClassSetKeys::AtTheEnd) {
        for (const TSheetPage& pupil : pupils)
            pages.push_back({ pupil.Sheet, true });
    }
    return pages;
}
