#include "ClassSet.h"

#include "AmountDraw.h"
#include "RandomGenerator.h"

#include <algorithm>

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
    if (keys == TClassSetKeys::AnswerList) {
        for (std::size_t first = 0; first < pupils.size(); first += AnswerListRowsPerPage) {
            TAnswerList list;
            list.FirstSheet = int(first) + 1;
            for (std::size_t i = first; i < std::min(pupils.size(), first + AnswerListRowsPerPage);
                 ++i)
                list.Sheets.push_back(pupils[i].Sheet);
            TSheetPage page;
            page.AnswerKey = true;
            page.AnswerList = std::move(list);
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

int ClassSetPageCount(int sheets, TClassSetKeys keys)
{
    const int pupils = std::max(sheets, 0);
    switch (keys) {
    case TClassSetKeys::None:
        return pupils;
    case TClassSetKeys::AfterEachSheet:
    case TClassSetKeys::AtTheEnd:
        return 2 * pupils;
    case TClassSetKeys::AnswerList:
        return pupils + (pupils + AnswerListRowsPerPage - 1) / AnswerListRowsPerPage;
    }
    return pupils;
}
