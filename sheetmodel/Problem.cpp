#include "Problem.h"

QString ProblemNumberText(int number)
{
    return QStringLiteral("(%1)").arg(number);
}

// Written out rather than counted from ①, so that the characters stand in the source where the
// web page's faces are cut to the characters the program writes.
QString CircledNumberText(int number)
{
    static const QString circled = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫");
    return number >= 1 && number <= circled.size() ? QString(circled[number - 1])
                                                   : ProblemNumberText(number);
}

QString SpokenName(const TProblem& problem, int number)
{
    const QString text = ProblemNumberText(number) + u' ' + problem.Text;
    if (problem.Heard.isEmpty())
        return text;
    // A question ends its sentence: what the problem shows follows as a sentence of its own.
    const QString separator = text.endsWith(u'。') ? QStringLiteral(" ") : QStringLiteral("、");
    return text + separator + problem.Heard;
}

QString SpokenAnswer(const TProblem& problem)
{
    if (problem.Expression.isEmpty())
        return QStringLiteral("こたえ %1").arg(problem.Answer);
    return QStringLiteral("しき %1 こたえ %2").arg(problem.Expression, problem.Answer);
}
