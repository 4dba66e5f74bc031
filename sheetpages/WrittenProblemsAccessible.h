#pragma once

#include <QAccessibleWidget>
#include <vector>

class TWrittenProblems;

// What a screen reader learns of the written problems: one object per problem, named by its
// number and text (「(3) 1L3dL ＝ □dL」), whose description is its answer while the key shows
// (「こたえ 13dL」). The problems are drawn, not widgets, so their objects are made here.
class TWrittenProblemsAccessible : public QAccessibleWidget
{
public:
    explicit TWrittenProblemsAccessible(TWrittenProblems* problems);
    ~TWrittenProblemsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TWrittenProblems* Problems() const;

    // Makes Qt's accessibility ask this class for every TWrittenProblems.
    static void Install();
    // Tells a screen reader that the problems or the key changed.
    static void ProblemsChanged(TWrittenProblems* problems);

private:
    mutable std::vector<QAccessible::Id> FChildren;
};
