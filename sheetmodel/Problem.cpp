#include "Problem.h"

QString ProblemNumberText(int number)
{
    return QStringLiteral("(%1)").arg(number);
}

QString CircledNumberText(int number)
{
    return QString(QChar(0x2460 + number - 1));
}

QString SpokenName(const TProblem& problem, int number)
{
    return ProblemNumberText(number) + u' ' + problem.Text;
}

QString SpokenAnswer(const TProblem& problem)
{
    if (problem.Expression.isEmpty())
        return QStringLiteral("こたえ %1").arg(problem.Answer);
    return QStringLiteral("しき %1 こたえ %2").arg(problem.Expression, problem.Answer);
}
