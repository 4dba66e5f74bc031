/*
 * Packs settings and a seed into 35 bits, written as seven base-32 symbols behind a version
 * symbol. The two ends follow as codes of varying length, so they need a mark of their own for
 * where they stop. CraftedNumber fills TNumberCodes and lets PayloadOf pack them, while
 * CraftedSchoolNumber packs its own fields; both then add the check with WithCheck and split the
 * symbols into groups of four.
 */
#include "CraftedNumber.h"

#include "ProblemKinds.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int AlphabetSize = 32;
constexpr int CheckModulus = 1021;
constexpr std::array<int, 4> CapacitiesCc { 100, 200, 500, 1000 };
constexpr std::array<int, 7> Steps { 1, 2, 5, 10, 20, 50, 100 };

// The symbol must come from Alphabet, as its place there is its value.
int ValueOf(QChar symbol)
{
    return int(std::strchr(Alphabet, symbol.toLatin1()) - Alphabet);
}

// An end's code as the layout writes it: 4 bits a symbol, lowest first, 16 for "more follow".
QString EndSymbols(quint64 code)
{
    // Zero still writes one symbol, "0". 20 leaves 4 with more to follow, so symbol 20, "M", and
    // then "1".
    QString symbols;
    do {
        const int low = int(code % 16);
        code /= 16;
        symbols += QLatin1Char(Alphabet[code > 0 ? low + 16 : low]);
    } while (code > 0);
    return symbols;
}

// Small offsets of either sign get small codes: 0, -1, 1, -2 become 0, 1, 2, 3. Adding 1 before
// negating keeps the lowest qint64 from overflowing.
quint64 Zigzag(qint64 n)
{
    return n >= 0 ? 2 * quint64(n) : 2 * quint64(-(n + 1)) + 1;
}

// The lowest bit tells the two forms apart. With step 20, an offset of -20 is -1 step and gives 2,
// while 30 is no whole number of steps and gives 121. The step must not be 0.
quint64 OffsetCode(qint64 offset, qint64 step)
{
    return offset % step == 0 ? 2 * Zigzag(offset / step) : 2 * Zigzag(offset) + 1;
}

} // namespace

QString PayloadOf(const TNumberCodes& codes)
{
    // The fields below take 2, 1, 3 and 27 bits, which leaves 2 of the 35 for the capacity; a code
    // too large for its field spills into the one above.
    quint64 fixed = quint64(codes.Capacity);
    fixed = fixed << 2 | quint64(codes.Density);
    fixed = fixed << 1 | quint64(codes.Unit);
    fixed = fixed << 3 | quint64(codes.Step);
    fixed = fixed << 27 | quint64(codes.Seed);
    QString payload { QLatin1Char(Alphabet[codes.Version]) };
    for (int i = 6; i >= 0; --i)
        payload += QLatin1Char(Alphabet[(fixed >> (5 * i)) % AlphabetSize]);
    return payload + EndSymbols(codes.LowerEnd) + EndSymbols(codes.UpperEnd);
}

namespace {

QString InGroups(const QString& symbols)
{
    QString number;
    for (int i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            number += u'-';
        number += symbols[i];
    }
    return number;
}

} // namespace

QString CraftedSchoolNumber(const TSheetSettings& settings, int seed)
{
    const TSchoolKind& kind = *SchoolKindOf(settings.Kind);
    const auto step = std::find(kind.Steps.begin(), kind.Steps.end(), settings.Step);
    // The row is found by address, so `kind` must stay a reference into SchoolKinds and not become
    // a copy.
    quint64 fixed = quint64(&kind - SchoolKinds.data());
    fixed = fixed << 2 | quint64(step - kind.Steps.begin());
    fixed = fixed << 1 | quint64(settings.NumberedMarks);
    // Two zero bits lie between the marks and the seed, which leaves 3 of the 35 for the kind's
    // row.
    fixed = fixed << 2;
    fixed = fixed << 27 | quint64(seed);
    QString payload { QLatin1Char(Alphabet[2]) };
    for (int i = 6; i >= 0; --i)
        payload += QLatin1Char(Alphabet[(fixed >> (5 * i)) % AlphabetSize]);
    payload += EndSymbols(OffsetCode(qint64(settings.LowerEnd) - kind.DefaultLowerEnd, settings.Step));
    payload += EndSymbols(OffsetCode(qint64(settings.UpperEnd) - kind.DefaultUpperEnd, settings.Step));
    return InGroups(WithCheck(payload));
}

QString WithCheck(const QString& payload)
{
    int sum = 0;
    // Weighting by position makes most swaps of two symbols change the sum. The remainder is below
    // 1024, so it fits two symbols: "12" sums to 1 + 4 = 5 and becomes "1205".
    for (int i = 0; i < payload.size(); ++i)
        sum = (sum + (i + 1) * ValueOf(payload[i])) % CheckModulus;
    return payload + QLatin1Char(Alphabet[sum / AlphabetSize])
        + QLatin1Char(Alphabet[sum % AlphabetSize]);
}

QString CraftedNumber(const TSheetSettings& settings, int seed)
{
    TNumberCodes codes;
    // The enumerations count their values in the order of the layout's tables.
    codes.Capacity = int(settings.Capacity);
    codes.Density = int(settings.Density);
    codes.Unit = int(settings.Unit);
    codes.Step
        = int(std::find(Steps.begin(), Steps.end(), settings.Step) - Steps.begin()); // 7: none
    codes.Seed = seed;
    // The lower end is measured from one step and the upper end from the full capacity, so 20 to
    // 200 by 20 on 200 cc gives 0 for both.
    codes.LowerEnd = OffsetCode(qint64(settings.LowerEnd) - settings.Step, settings.Step);
    codes.UpperEnd = OffsetCode(
        qint64(settings.UpperEnd) - CapacitiesCc[std::size_t(codes.Capacity)], settings.Step);
    const QString symbols = WithCheck(PayloadOf(codes));
    QString number;
    for (int i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            number += u'-';
        number += symbols[i];
    }
    return number;
}
