#pragma once

#include "Sheet.h"

class QSettings;

// A school kind's settings as a new window starts with them: the kind's own step, range and
// numbers of the marks.
TSheetSettings DefaultSchoolSettings(const TSchoolKind& kind);

// Each school kind's 問題の設定 as the teacher last took it, kept between runs in `store`. A
// value that cannot be read, or that 問題の設定 could not have taken (a step the kind does not
// offer, a range it cannot draw six amounts from), reads as the kind's default.
class TRememberedSchoolSettings
{
public:
    explicit TRememberedSchoolSettings(QSettings& store);

    // What is remembered for `kind`, each value that is not good replaced by its default.
    TSheetSettings Read(const TSchoolKind& kind) const;
    // Remembers the step, range and numbers of the marks of the school kind of `settings`.
    void Write(const TSheetSettings& settings);

private:
    QSettings& FStore;
};
