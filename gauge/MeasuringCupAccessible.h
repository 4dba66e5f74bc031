#pragma once

#include <QAccessibleWidget>

class TMeasuringCup;

// What a screen reader learns of a measuring cup: a picture, named by its window, whose
// description says how much the cup holds and how much is in it, in the cup's unit.
class TMeasuringCupAccessible : public QAccessibleWidget
{
public:
    explicit TMeasuringCupAccessible(TMeasuringCup* cup);

    QString text(QAccessible::Text kind) const override;

    // For QAccessible::installFactory: the interface of a measuring cup, none for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    TMeasuringCup* Cup() const;
};
