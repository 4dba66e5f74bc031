#pragma once

#include "KindTable.h"
#include "Problem.h"
#include "StoryLines.h"

#include <QWidget>
#include <vector>

// The problems of a kind whose problems are written, drawn on the sheet: twelve one-line
// problems in two columns (in one where a problem is too long for half the sheet), or six short
// stories each with room for its しき and こたえ, every problem numbered in reading order, (1) at
// the top left, then across. A blank is an open box
// wide enough for four digits (□), or a circle for a sign (○); the key writes its answer in red
// in it. The clock kinds' problems are drawn as TClockSheet lays them out. The screen, a page and
// the preview all draw through Paint.
class TWrittenProblems : public QWidget
{
    Q_OBJECT

public:
    // Where the problems stand on the sheet: below the question and the window's button row, above
    // the footer.
    static constexpr QRect Area { 0, 72, 1028, 640 };

    explicit TWrittenProblems(QWidget* parent = nullptr);

    struct TLook
    {
        TPageLayout Layout = TPageLayout::EquationColumns;
        bool AnswerKey = false;
        bool PlaceTable = false;
        // Of clock faces: the helper numbers outside them, the short hand given on a face to
        // draw on, the key's hands for a black-and-white printer.
        bool HelperNumbers = false;
        bool ShortHandDrawn = false;
        bool BlackAndWhite = false;

        friend bool operator==(const TLook& a, const TLook& b)
        {
            return a.Layout == b.Layout && a.AnswerKey == b.AnswerKey
                && a.PlaceTable == b.PlaceTable && a.HelperNumbers == b.HelperNumbers
                && a.ShortHandDrawn == b.ShortHandDrawn && a.BlackAndWhite == b.BlackAndWhite;
        }
    };

    // How a sheet of `settings` shows its problems.
    static TLook LookOf(const TSheetSettings& settings, bool answerKey, bool blackAndWhite);

    // Shows `problems` as `look` says; repaints only when something changed.
    void Display(const std::vector<TProblem>& problems, const TLook& look);

    const std::vector<TProblem>& Problems() const { return FProblems; }
    bool AnswerKey() const { return FLook.AnswerKey; }
    // Where problem `index` (from 0, in the order of the numbers) stands in the widget.
    QRect ProblemRect(int index) const;

    // Draws `problems` into `area`, which has the size of Area.
    static void Paint(QPainter& painter, const QRect& area, const std::vector<TProblem>& problems,
        const TLook& look);
    // Where problem `index` of `problems` stands in `area`.
    static QRect ProblemRect(
        const std::vector<TProblem>& problems, TPageLayout layout, const QRect& area, int index);
    // How story `index` of `problems` is set in its lines in `area`.
    static TStoryLayout StoryLayout(
        const std::vector<TProblem>& problems, const QRect& area, int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TProblem> FProblems;
    TLook FLook;
};
