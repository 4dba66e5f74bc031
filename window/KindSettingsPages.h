#pragma once

#include "KindTable.h"

#include <functional>

class QSettings;
class QWidget;

// What a kind brings to the window beyond its row: its settings page (問題の設定), opened over the
// window, and its settings kept between runs, as a document viewer's generator brings its
// configuration page. Each row names its page (TKindRow::SettingsPage); the window asks the page
// and never the kind.
class TKindSettingsPage
{
public:
    using TTaken = std::function<void(const TSheetSettings& chosen)>;

    virtual ~TKindSettingsPage() = default;

    // Opens the page of the kind of `shown`, set up with it, over `parent`; `taken` is told the
    // settings chosen once the page is accepted.
    virtual void Open(const TSheetSettings& shown, QWidget* parent, const TTaken& taken) const = 0;
    // What `store` remembers of the kind of `row`, its defaults where a value is not good.
    virtual TSheetSettings Remembered(const TKindRow& row, QSettings& store) const = 0;
    // Remembers `chosen` in `store` for the next run.
    virtual void Remember(const TSheetSettings& chosen, QSettings& store) const = 0;
};

// The page of `row`; none for the kind the window's panel sets up.
const TKindSettingsPage* SettingsPageOf(const TKindRow& row);
