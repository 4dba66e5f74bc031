/*
 * Draws every pupil's sheet first, then arranges the answer pages around those results, so a key
 * shows the very amounts its pupil got without a second draw. The page count is worked out
 * separately by arithmetic and has to follow the same layout rules as the page building.
 */
#include "ClassSet.h"

#include "AmountDraw.h"
#include "KindTable.h"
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
        // The product is formed in 64 bits, so a large set cannot overflow before the remainder is
        // taken.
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
        const auto perPage = std::size_t(AnswerListSheetsPerPage(settings));
        // Thirty sheets at 25 a page give two lists, with FirstSheet 1 and 26; the second holds
        // only the five left.
        for (std::size_t first = 0; first < pupils.size(); first += perPage) {
            TAnswerList list;
            list.FirstSheet = int(first) + 1;
            for (std::size_t i = first; i < std::min(pupils.size(), first + perPage); ++i)
                list.Sheets.push_back(pupils[i].Sheet);
            TSheetPage page;
            page.AnswerKey = true;
            page.AnswerList = std::move(list);
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

int AnswerListLinesPerSheet(const TSheetSettings& settings)
{
    // Rounds up, so a partly filled line counts whole: seven problems take (7 + 5) / 6 = 2 lines.
    return (KindRowOf(settings).Problems + AnswersPerListLine - 1) / AnswersPerListLine;
}

// Each line of a sheet's answers has its line of column names at the top of the page.
int AnswerListSheetsPerPage(const TSheetSettings& settings)
{
    const int lines = AnswerListLinesPerSheet(settings);
    // The page's header already covers one line of names, so only the further ones use up rows:
    // two lines a sheet give (25 + 1 - 2) / 2 = 12.
    return (AnswerListRowsPerPage + 1 - lines) / lines;
}

int ClassSetPageCount(int sheets, TClassSetKeys keys, const TSheetSettings& settings)
{
    // A negative number of sheets counts as none, as the drawing loop then makes no pages.
    const int pupils = std::max(sheets, 0);
    switch (keys) {
    case TClassSetKeys::None:
        return pupils;
    case TClassSetKeys::AfterEachSheet:
    case TClassSetKeys::AtTheEnd:
        return 2 * pupils;
    case TClassSetKeys::AnswerList:
        return pupils
            + (pupils + AnswerListSheetsPerPage(settings) - 1) / AnswerListSheetsPerPage(settings);
    }
    return pupils;
}
