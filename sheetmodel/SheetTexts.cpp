/*
 * Looks up the kind's row once and draws the problems before the question, since the question may
 * name the units of their blanks.
 */
#include "SheetTexts.h"

#include "KindTable.h"
#include "SheetNumber.h"
#include "SummaryLine.h"

namespace {

// 「水のかさは 何L何dL ですか。」 for a sheet whose blanks ask for L and dL.
QString QuestionOf(const TKindRow& row, const std::vector<TProblem>& problems)
{
    QString question = QString::fromUtf8(row.Question);
    if (!question.contains(QStringLiteral("%1")))
        return question;
    QString asked;
    // Only the first problem is read: blanks in L and dL give 何L何dL, and no problems leave nothing
    // in place of %1.
    for (const QString& unit : problems.empty() ? QStringList() : problems.front().BlankUnits)
        asked += u'何' + unit;
    return question.arg(asked);
}

} // namespace

TSheetTexts SheetTextsOf(const TSheet& sheet)
{
    const TKindRow& row = KindRowOf(sheet.Settings);
    std::vector<TProblem> problems = row.ProblemsOf(sheet);
    QString question = QuestionOf(row, problems);
    return { std::move(question), row.Summary(sheet.Settings), SheetNumber(sheet),
        std::move(problems) };
}
