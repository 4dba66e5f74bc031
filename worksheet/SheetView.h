#pragma once

#include <QWidget>
#include <array>

class QLabel;
class TMeasuringCup;
struct TSheet;

// The sheet as the pupils get it: the question with its reading aid, the date-and-name line, six
// measuring cups with an answer blank under each, and the footer with the program name, the
// summary line and the sheet number; as its answer key, also "こたえ" and the amounts in red. The window shows one with its own controls on top; a page is drawn from another
// one, off the screen, so that what prints is what the teacher sees.
class TSheetView : public QWidget
{
    Q_OBJECT

public:
    // The sheet's size in pixels, the window's client area.
    static constexpr QSize SheetSize { 1028, 740 };

    explicit TSheetView(QWidget* parent = nullptr);

    // Cup 1 first; cups are numbered down each column, then across.
    const std::array<TMeasuringCup*, 6>& Cups() const { return FCups; }
    const std::array<QLabel*, 6>& AnswerLabels() const { return FAnswerLabels; }
    QLabel* SummaryLabel() const { return FSummaryLabel; }
    QLabel* ProjectNameLabel() const { return FProjectNameLabel; }

    // Shows `sheet` as the window shows it once its settings are chosen and its amounts drawn,
    // with its number in the footer, as an answer key or not.
    void Display(const TSheet& sheet, bool answerKey = false);

    // An answer key shows each cup's amount in red in its blank, just left of the unit, and
    // "こたえ" in red beside the question. The amounts follow the cups while it is shown.
    bool AnswerKey() const { return FAnswerKey; }
    void SetAnswerKey(bool answerKey);

    // The sheet's number in the footer; an empty number leaves the footer without one.
    QString SheetNumber() const { return FSheetNumber; }
    void SetSheetNumber(const QString& number);

    // A label on the sheet is as wide as its text.
    static void SetCaption(QLabel* label, const QString& text);

private:
    void CreateLabelsAndCups();
    void CreateAnswerKeyAndNumber();
    void ApplyStoredGaugeSettings();
    void ShowKeyAmount(int cup);
    void AnnounceAnswer(int cup);

    std::array<TMeasuringCup*, 6> FCups {};
    std::array<QLabel*, 6> FAnswerLabels {};
    QLabel* FSummaryLabel = nullptr;
    QLabel* FProjectNameLabel = nullptr;
    QLabel* FAnswerKeyLabel = nullptr;
    std::array<QLabel*, 6> FKeyAmountLabels {};
    QLabel* FSheetNumberLabel = nullptr;
    bool FAnswerKey = false;
    QString FSheetNumber;
};
