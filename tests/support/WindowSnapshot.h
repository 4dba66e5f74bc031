#pragma once

#include "Sheet.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

class TShownWorksheet;

// Everything of the window that making other sheets (a PDF file, a class set, a preview) must
// leave as it was: its sheet, its texts, its settings and its printer.
struct TWindowSnapshot
{
    explicit TWindowSnapshot(const TShownWorksheet& window);

    TSheet Sheet;
    QString Number;
    bool AnswerKey = false;
    QStringList Texts; // summary line, range ends, answer blanks, the cups' amounts
    QList<bool> Checked; // the step buttons
    QList<int> Items; // the radio groups' items
    bool PanelOpen = false;
    QString PrinterName;
    QPageSize PageSize;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QString Title;

    bool operator==(const TWindowSnapshot& other) const;
};
