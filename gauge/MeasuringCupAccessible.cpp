/*
 * Gives assistive technology a spoken description of a measuring cup, built from its current
 * properties on each request, and leaves the other texts to QAccessibleWidget.
 */
#include "MeasuringCupAccessible.h"

#include "MeasuringCup.h"

TMeasuringCupAccessible::TMeasuringCupAccessible(TMeasuringCup* cup)
    : QAccessibleWidget(cup, QAccessible::Graphic)
{ }

TMeasuringCup* TMeasuringCupAccessible::Cup() const
{
    // The cast needs no check because the constructor accepts only a TMeasuringCup.
    return static_cast<TMeasuringCup*>(widget());
}

QString TMeasuringCupAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Description)
        return QAccessibleWidget::text(kind);
    const TMeasuringCup* cup = Cup();
    const QString unit = QString::fromUtf8(CupKinds::UnitDescription(cup->TypeUnitKind()).Spoken);
    // The unit comes last, and its one arg call fills both %3 places.
    return QStringLiteral("容量%1%3、%2%3入っています")
        .arg(cup->ValueMax())
        .arg(cup->Value())
        .arg(unit);
}

QAccessibleInterface* TMeasuringCupAccessible::Create(const QString&, QObject* object)
{
    auto* cup = qobject_cast<TMeasuringCup*>(object);
    return cup ? new TMeasuringCupAccessible(cup) : nullptr;
}
