#pragma once

#include "KindTable.h"

class QSettings;

// The 問題の設定 of each kind whose problems are written, as the teacher last took it, kept
// between runs in `store`: the choices its row offers, each under a key of its own. A value that
// cannot be read, or that 問題の設定 could not have taken (a direction beyond the table, a range
// too narrow for the directions ticked), reads as the kind's default.
class TRememberedDrillSettings
{
public:
    explicit TRememberedDrillSettings(QSettings& store);

    // What is remembered for the kind of `row`, each value that is not good replaced by its
    // default; the row's defaults for a kind whose settings are not kept.
    TSheetSettings Read(const TKindRow& row) const;
    // Remembers the choices the row of `settings` offers.
    void Write(const TSheetSettings& settings);

private:
    QSettings& FStore;
};
