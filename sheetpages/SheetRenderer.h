#pragma once

#include "Sheet.h"

#include <QRect>
#include <memory>

class QPainter;
class QWidget;
class TAnswerListView;
class TSheetView;

// Draws sheet values off the screen, each exactly as the window shows its own: a sheet view of
// the sheet's own size, shown the page's sheet afresh for every page. The window's size never
// reaches a page.
class TSheetRenderer
{
public:
    TSheetRenderer();
    ~TSheetRenderer();
    TSheetRenderer(const TSheetRenderer&) = delete;
    TSheetRenderer& operator=(const TSheetRenderer&) = delete;

    // The sheet view showing `page` (or the answer list's, for a page of it), at the sheet's own
    // size, ready to be printed; it shows `page` until the next call.
    QWidget* LayOut(const TSheetPage& page);

    // Draws `page` into `target`, the sheet stretched to fill it in one dimension with its
    // proportions kept, from the target's top-left corner, as a page is printed.
    void Paint(QPainter& painter, const QRect& target, const TSheetPage& page);

private:
    std::unique_ptr<TSheetView> FView;
    std::unique_ptr<TAnswerListView> FListView; // made for the first page of an answer list
};
