#pragma once

#include "Sheet.h"

#include <vector>

// Where the answers of a class set go: no keys, a key after each sheet, all keys at the end, or
// one list of every sheet's answers at the end.
enum class TClassSetKeys { None, AfterEachSheet, AtTheEnd, AnswerList };

// How many lines one page of the answer list holds below its header, and how many answers a line.
// A sheet takes as many lines as its answers need; so a page lists 25 sheets of six problems, 12
// of twelve.
constexpr int AnswerListRowsPerPage = 25;
constexpr int AnswersPerListLine = 6;

// The lines the answers of one sheet of `settings` take in the answer list.
int AnswerListLinesPerSheet(const TSheetSettings& settings);
// How many sheets of `settings` one page of the answer list holds.
int AnswerListSheetsPerPage(const TSheetSettings& settings);

// The pages of a class set: `sheets` sheets with `settings`, each its own draw and so its own
// number, their seeds a fixed stride apart from `firstSeed`, and the keys in the order of their
// sheets, or the answer list on as few pages as hold a row for each sheet.
std::vector<TSheetPage> ClassSetPages(
    const TSheetSettings& settings, int firstSeed, int sheets, TClassSetKeys keys);

// How many pages ClassSetPages gives for `sheets` sheets of `settings` with `keys`, without
// drawing them.
int ClassSetPageCount(int sheets, TClassSetKeys keys, const TSheetSettings& settings = {});
