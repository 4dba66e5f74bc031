/*
 * Turns amounts in millilitres into written numbers and units. UnitsOf describes a form, Parts
 * splits an amount by that description, Written drops the zero parts and Text joins what is left.
 * Parts cuts off what the form cannot hold, so ask Writable first where the amount must be exact.
 */
#include "Volume.h"

namespace Volume {

TFormUnits UnitsOf(TForm form)
{
    switch (form) {
    case TForm::Litres:
        return { { QStringLiteral("L") }, { MillilitresPerLitre } };
    case TForm::Decilitres:
        return { { QStringLiteral("dL") }, { MillilitresPerDecilitre } };
    case TForm::Millilitres:
        return { { QStringLiteral("mL") }, { 1 } };
    case TForm::LitresDecilitres:
        return { { QStringLiteral("L"), QStringLiteral("dL") },
            { MillilitresPerLitre, MillilitresPerDecilitre } };
    case TForm::DecilitresMillilitres:
        return { { QStringLiteral("dL"), QStringLiteral("mL") }, { MillilitresPerDecilitre, 1 } };
    case TForm::LitresMillilitres:
        return { { QStringLiteral("L"), QStringLiteral("mL") }, { MillilitresPerLitre, 1 } };
    case TForm::LitresDecimal:
        return { { QStringLiteral("L") }, { MillilitresPerLitre }, true };
    case TForm::DecilitresDecimal:
        return { { QStringLiteral("dL") }, { MillilitresPerDecilitre }, true };
    }
    // Reached only by a value outside the enumerators. Resolution and Written need a last unit, so
    // a new form needs its own case.
    return {};
}

namespace {

// The smallest amount a form writes: its last unit, or a tenth of it.
int Resolution(const TFormUnits& units)
{
    const int last = units.Millilitres.constLast();
    return units.Decimal ? last / 10 : last;
}

} // namespace

bool Writable(int millilitres, TForm form)
{
    // The sign has its own test because -100 % 100 is 0 as well.
    return millilitres >= 0 && millilitres % Resolution(UnitsOf(form)) == 0;
}

QStringList Parts(int millilitres, TForm form)
{
    const TFormUnits units = UnitsOf(form);
    if (units.Decimal) {
        const int unit = units.Millilitres.constFirst();
        // 1500 mL in litres is 1500 / 100 = 15 tenths, written 1.5; 2000 mL gives 20, written 2.
        const int tenths = millilitres / (unit / 10);
        if (tenths % 10 == 0)
            return { QString::number(tenths / 10) };
        return { QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10) };
    }
    QStringList parts;
    int left = millilitres;
    for (int unit : units.Millilitres) {
        // 1250 mL in L and dL gives 1, then 2, and the last 50 is dropped.
        parts << QString::number(left / unit);
        left %= unit;
    }
    return parts;
}

TWritten Written(int millilitres, TForm form)
{
    const QStringList parts = Parts(millilitres, form);
    const QStringList units = UnitsOf(form).Units;
    TWritten written;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i] != u'0') {
            written.Parts << parts[i];
            written.Units << units[i];
        }
    }
    // 0 mL in L and dL has the parts 0 and 0, so the loop kept nothing and the last becomes 0dL.
    if (written.Parts.isEmpty())
        return { { parts.constLast() }, { units.constLast() } };
    return written;
}

QString Text(int millilitres, TForm form)
{
    const TWritten written = Written(millilitres, form);
    QString text;
    for (int i = 0; i < written.Parts.size(); ++i)
        text += written.Parts[i] + written.Units[i];
    return text;
}

} // namespace Volume
