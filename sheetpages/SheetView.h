#pragma once

#include "Problem.h"
#include "Sheet.h"
#include "SheetPlan.h"
#include "SheetShape.h"

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class TMeasuringCup;
class TSchoolCell;
class TWrittenProblems;

// A sheet value drawn as the pupils get it: the question with its reading aid, the
// date-and-name line, six problems with an answer blank each (measuring cups with the blank under
// each, or the numbered problems of a school kind where TSchoolSheetLayout puts them), and the
// footer with the program name, the summary line and the sheet number; as its answer key, also
// "こたえ" and the amounts in red. It shows the value it is given and nothing else, each label,
// cup and cell where the sheet's plan (TSheetPlan) puts it: the window shows its sheet in one,
// with its own controls on top, and every page paints the same plan (PaintSheetPlan), so that
// what prints is what the teacher sees; a school sheet is laid out at the shape of its page
// (SetShape).
class TSheetView : public QWidget
{
    Q_OBJECT

public:
    // The sheet's size in pixels, the window's client area.
    static constexpr QSize SheetSize = TSheetShape::ScreenSize;

    explicit TSheetView(QWidget* parent = nullptr);

    // The shape the sheet is laid out at: the screen's, as the window shows it, unless a page
    // asks for its own (TSheetShape::OnPage). The view takes its size; the question and the
    // date-and-name line keep their places at the top, the footer at the bottom, what stands on
    // the right keeps its distance from the right edge, and a school sheet's problems fill what
    // lies between.
    TSheetShape Shape() const { return FShape; }
    void SetShape(const TSheetShape& shape);

    // Cup 1 first; cups are numbered down each column, then across.
    const std::array<TMeasuringCup*, 6>& Cups() const { return FCups; }

    // Shows `sheet`, with its number in the footer when it has one, as its answer key or not,
    // its water in colour or for a black-and-white printer. Only what differs from the sheet
    // shown before is assigned again, so each cup repaints and notifies only for what changed.
    void Display(const TSheet& sheet, bool answerKey = false, bool blackAndWhite = false);

    // An answer key shows each problem's amount in red in its blank, each part just left of its
    // unit, and "こたえ" in red beside the question.
    bool AnswerKey() const { return FPlan.AnswerKey; }
    // Whether the water is the light grey of a black-and-white print.
    bool BlackAndWhite() const { return FPlan.BlackAndWhite; }
    // The number in the footer; empty while the sheet shown has none.
    QString SheetNumber() const { return FSheetNumber; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowCups(const TSheet& sheet, const std::optional<TSheet>& before);
    void ShowSchoolCells(const TSheet& sheet);
    void ShowWrittenProblems(const TSheet& sheet);
    void HideWrittenProblems();
    void SetProblemFrames(std::vector<QRect> frames);
    void CreateLabelsAndCups();
    void CreateAnswerKeyAndNumber();
    void ApplyStoredGaugeSettings();
    void AnnounceAnswer(int problem);

    std::array<TMeasuringCup*, 6> FCups {};
    std::array<TSchoolCell*, 6> FSchoolCells {};
    TWrittenProblems* FWrittenProblems = nullptr; // none until a sheet of written problems
    QLabel* FQuestionLabel = nullptr;
    QLabel* FReadingLabel = nullptr; // the reading above the question's kanji
    std::array<QLabel*, 6> FAnswerLabels {};
    QLabel* FSummaryLabel = nullptr;
    QLabel* FProjectNameLabel = nullptr;
    QLabel* FAnswerKeyLabel = nullptr;
    // Each answer's parts in the key, larger unit first.
    std::array<std::array<QLabel*, 2>, 6> FKeyAmountLabels {};
    QLabel* FSheetNumberLabel = nullptr;
    QLabel* FDateAndNameLabel = nullptr;
    TSheetShape FShape;
    QString FSheetNumber;
    std::vector<QRect> FProblemFrames; // around each problem of a school sheet; none otherwise
    std::optional<TSheet> FShown; // none until the first Display
    TSheetPlan FPlan; // of the sheet shown: what the model wrote of it, and where it stands
};
