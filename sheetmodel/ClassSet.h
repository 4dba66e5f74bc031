#pragma once

#include "Sheet.h"

#include <vector>

// Where the answer keys of a class set go.
enum class TClassSetKeys { None, AfterEachSheet, AtTheEnd };

// The pages of a class set: `sheets` sheets with `settings`, each its own draw and so its own
// number, their seeds a fixed stride apart from `firstSeed`, and the keys in the order of their
// sheets.
std::vector<TSheetPage> ClassSetPages(
    const TSheetSettings& settings, int firstSeed, int sheets, TClassSetKeys keys);
