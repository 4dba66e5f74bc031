#pragma once

#include <QString>
#include <QStringList>

// Volumes as a grade-2 or grade-3 pupil writes them. Every amount is counted in millilitres
// here (1 L = 10 dL = 1000 mL), so that a problem and its answer are worked out in one unit and
// only written in others.
namespace Volume {

constexpr int MillilitresPerDecilitre = 100;
constexpr int MillilitresPerLitre = 1000;

// The units an amount is written in, larger first.
enum class TForm {
    Litres, // 2L
    Decilitres, // 13dL
    Millilitres, // 300mL
    LitresDecilitres, // 1L3dL
    DecilitresMillilitres, // 1dL20mL
    LitresMillilitres, // 1L200mL
    LitresDecimal, // 1.5L
    DecilitresDecimal, // 3.3dL
};

// What each part of a form is counted in, in mL, larger first: {1000, 100} for L and dL. A
// decimal form has one part, counted in tenths of its unit.
struct TFormUnits
{
    QStringList Units; // "L", "dL"
    QList<int> Millilitres; // what one of each unit holds
    bool Decimal = false;
};
TFormUnits UnitsOf(TForm form);

// Whether `millilitres` can be written whole in `form`: 1250 mL has no form in L and dL.
bool Writable(int millilitres, TForm form);

// The number before each unit of the form, every part written, a zero too: {"2", "0"} for 2 L
// in L and dL; {"1.5"} in a decimal form, {"2"} for a whole 2 L there.
QStringList Parts(int millilitres, TForm form);

// The amount as a teacher writes it: "1L3dL"; a part that is zero is left out ("2L", "3dL"),
// the last one stays for nothing at all ("0dL"); whole litres in a decimal form are "2L".
QString Text(int millilitres, TForm form);

// The parts that Text writes, each with its unit: {"1", "3"} and {"L", "dL"} for 1L3dL,
// {"3"} and {"dL"} for 3dL.
struct TWritten
{
    QStringList Parts;
    QStringList Units;
};
TWritten Written(int millilitres, TForm form);

} // namespace Volume
