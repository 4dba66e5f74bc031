/*
 * Gives screen readers a tree for the written problems: a grouping for the widget and, beneath it,
 * one static text per problem. Install hands over the factory Create, which wraps a
 * TWrittenProblems when its accessible object is asked for. The children hold just their parent
 * and an index and read the widget's current list at each question, so a changed list needs no
 * rebuilding, only the event from ProblemsChanged. FChildren keeps their ids and never shrinks
 * while the parent lives.
 */
#include "WrittenProblemsAccessible.h"

#include "ShrinkToFit.h"
#include "ShrunkAccessible.h"
#include "WrittenProblems.h"

namespace {

// One problem: static text with the problem's number and text as its name.
class TProblemAccessible : public QAccessibleInterface
{
public:
    TProblemAccessible(TWrittenProblemsAccessible* parent, int index)
        : FParent(parent)
        , FIndex(index)
    { }

    // When the list shrinks from twelve problems to six, the objects with index 6 to 11 stay
    // registered but turn invalid; they count again once the list grows. The parent is tested
    // first because childCount reads its widget.
    bool isValid() const override { return FParent->isValid() && FIndex < FParent->childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FParent->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The problems' object as screen readers get it, which reports where it is seen.
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(FParent->Problems());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        const TWrittenProblems* problems = FParent->Problems();
        const TProblem& problem = problems->Problems()[std::size_t(FIndex)];
        switch (kind) {
        case QAccessible::Name:
            return SpokenName(problem, FIndex + 1);
        case QAccessible::Description:
            return problems->AnswerKey() ? SpokenAnswer(problem) : QString();
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const TWrittenProblems* problems = FParent->Problems();
        const QRect place = problems->ProblemRect(FIndex);
        // The place is in the widget's coordinates: its corner is mapped to the screen, while its
        // size goes to Seen unchanged.
        return TShrinkToFit::Seen(
            problems, QRect(problems->mapToGlobal(place.topLeft()), place.size()));
    }

private:
    TWrittenProblemsAccessible* FParent;
    int FIndex;
};

QAccessibleInterface* Create(const QString&, QObject* object)
{
    auto* problems = qobject_cast<TWrittenProblems*>(object);
    return problems ? new TWrittenProblemsAccessible(problems) : nullptr;
}

} // namespace

TWrittenProblemsAccessible::TWrittenProblemsAccessible(TWrittenProblems* problems)
    : QAccessibleWidget(problems, QAccessible::Grouping)
{ }

TWrittenProblemsAccessible::~TWrittenProblemsAccessible()
{
    // Registering gave the children to Qt's cache, so they are deleted through their ids. They
    // hold a plain pointer to this object and must not outlive it.
    for (QAccessible::Id id : FChildren)
        QAccessible::deleteAccessibleInterface(id);
}

TWrittenProblems* TWrittenProblemsAccessible::Problems() const
{
    return static_cast<TWrittenProblems*>(widget());
}

int TWrittenProblemsAccessible::childCount() const
{
    return int(Problems()->Problems().size());
}

// The objects of the problems are made the first time they are asked for and kept: they read
// the problem of their place afresh each time.
QAccessibleInterface* TWrittenProblemsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Fills up in order, so that an object's position in FChildren equals its index: with two
    // made, asking for index 4 makes 2, 3 and 4.
    while (int(FChildren.size()) <= index) {
        auto* item = new TProblemAccessible(
            const_cast<TWrittenProblemsAccessible*>(this), int(FChildren.size()));
        FChildren.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(FChildren[std::size_t(index)]);
}

int TWrittenProblemsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < FChildren.size(); ++i) {
        // A kept object past the end of the present list is found here but answers -1, in step
        // with childCount.
        if (QAccessible::accessibleInterface(FChildren[i]) == child)
            return int(i) < childCount() ? int(i) : -1;
    }
    return -1;
}

QAccessibleInterface* TWrittenProblemsAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* item = child(i);
        if (item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

void TWrittenProblemsAccessible::Install()
{
    // The static's initializer runs once, so repeated calls install a single factory.
    static const bool installed = [] {
        InstallAccessibleFactory(Create);
        return true;
    }();
    Q_UNUSED(installed);
}

void TWrittenProblemsAccessible::ProblemsChanged(TWrittenProblems* problems)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(problems, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
