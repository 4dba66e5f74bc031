#include "SheetNumber.h"

#include "AmountDraw.h"
#include "KindTable.h"
#include "PairedAmounts.h"
#include "RandomGenerator.h"
#include "SettingsTables.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

// The layout of a number, in symbols of 5 bits (version 1):
//
//   version    1 symbol     1; a later layout gets a new version, and the reader dispatches on it
//   settings   7 symbols    35 bits, most significant first: capacity 2, density 2, unit 1,
//                           step 3 (its row in the step table), seed 27
//   lower end  1-9 symbols  its offset from the step     } each a whole number of any length,
//   upper end  1-9 symbols  its offset from the capacity } 4 bits a symbol, lowest first, the
//                                                          fifth bit saying that more follow
//   check      2 symbols    Σ (i + 1) · symbol i over the symbols before it, mod 1021, high first
//
// An offset that is a whole number of steps is written as that number, zigzagged (0, -1, 1, -2,
// … as 0, 1, 2, 3, …) and doubled; any other as the offset itself, zigzagged, doubled plus one.
// An end from four steps below its anchor to three above it thus takes one symbol: the usual
// ends (the lower end the step or 0, the upper end the capacity) do, and a usual sheet's number
// has twelve symbols, like "1AH9-6BG0-009W". Ends anywhere in qint32 still fit.
//
// The check refuses any one symbol changed and any two different neighbours swapped, the check's
// own symbols included: a number passes only if Σ (i + 1) · s_i − 32 · a − b ≡ 0 (mod 1021) over
// its payload s and its check a, b. Each symbol's weight there is not 0 and differs from its
// neighbours', and 1021 is a prime larger than any difference of two symbols.

namespace {

using TSymbols = std::vector<int>;

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int SymbolBits = 5;
constexpr int AlphabetSize = 1 << SymbolBits;
static_assert(sizeof(Alphabet) - 1 == AlphabetSize);
constexpr int GroupLength = 4;

constexpr int CheckModulus = 1021; // the largest prime below 32², so the check fits two symbols
constexpr int CheckSymbols = 2;
static_assert(CheckModulus <= AlphabetSize * AlphabetSize);

constexpr int Version1 = 1;
constexpr int Version2 = 2;
constexpr int Version3 = 3;

// What the codes of version 1 stand for. Frozen: a printed number must open the same sheet for
// good, so a setting added later goes into a new version rather than into these tables.
struct TCapacityCode
{
    CupKinds::TTypeBeakerCapacity Capacity;
    qint32 Cc;
};
constexpr std::array<TCapacityCode, 4> Capacities1 { {
    { CupKinds::bc0100, 100 },
    { CupKinds::bc0200, 200 },
    { CupKinds::bc0500, 500 },
    { CupKinds::bc1000, 1000 },
} };
constexpr std::array<CupKinds::TTypeScaleCount, 3> Densities1 { CupKinds::scFew, CupKinds::scMedium,
    CupKinds::scLot };
constexpr std::array<CupKinds::TTypeUnitKind, 2> Units1 { CupKinds::ukJapanese, CupKinds::ukSign };
constexpr std::array<qint32, 7> Steps1 { 1, 2, 5, 10, 20, 50, 100 };

constexpr int SettingsSymbols1 = 7;
constexpr int CapacityBits = 2;
constexpr int DensityBits = 2;
constexpr int UnitBits = 1;
constexpr int StepBits = 3;
constexpr int SeedBits = 27;
static_assert(
    CapacityBits + DensityBits + UnitBits + StepBits + SeedBits == SettingsSymbols1 * SymbolBits);
static_assert(Capacities1.size() <= 1u << CapacityBits && Densities1.size() <= 1u << DensityBits
    && Units1.size() <= 1u << UnitBits && Steps1.size() <= 1u << StepBits);
constexpr int SeedEnd = MillisecondsPerDay; // seeds are the clock's: 0 … SeedEnd - 1
static_assert(SeedEnd <= 1 << SeedBits);

constexpr int EndDataBits = 4;
constexpr int EndMore = 1 << EndDataBits; // the bit of an end's symbol that says more follow
// 36 bits: an end anywhere in qint32 is at most 2³¹ + 1000 from its anchor, which zigzagged and
// doubled plus one takes 34.
constexpr int EndMaxSymbols = 9;
constexpr int MaxSymbols1 = 1 + SettingsSymbols1 + 2 * EndMaxSymbols + CheckSymbols;

// No number is longer than this typed with a space or a hyphen around each of its symbols:
// anything longer is refused before it is read, since folding a long text (a whole page pasted)
// takes seconds.
constexpr int LongestTyped = 4 * MaxSymbols1;

// The dashes a Japanese keyboard or a word processor gives for a hyphen, as they stand after
// NFKC (which folds the full-width hyphen-minus and the half-width long vowel mark into these):
// hyphen, figure dash, en dash, em dash, horizontal bar, minus sign, long vowel mark.
constexpr char16_t Dashes[] = u"\u2010\u2012\u2013\u2014\u2015\u2212\u30FC";

template <typename Table, typename Value> int IndexOf(const Table& table, Value value)
{
    const auto found = std::find(table.begin(), table.end(), value);
    return found == table.end() ? -1 : int(found - table.begin());
}

quint64 Zigzag(qint64 n)
{
    return n >= 0 ? 2 * quint64(n) : 2 * quint64(-(n + 1)) + 1;
}

qint64 Unzigzag(quint64 z)
{
    return z % 2 == 0 ? qint64(z / 2) : -qint64(z / 2) - 1;
}

// The code of an end's offset from its anchor; a whole number of steps takes fewer symbols.
quint64 OffsetCode(qint64 offset, qint32 step)
{
    return offset % step == 0 ? 2 * Zigzag(offset / step) : 2 * Zigzag(offset) + 1;
}

// Codes read are at most 36 bits long, so the offset cannot overflow.
qint64 OffsetOf(quint64 code, qint32 step)
{
    const qint64 n = Unzigzag(code / 2);
    return code % 2 == 0 ? n * step : n;
}

void WriteFixed(TSymbols& symbols, quint64 value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        symbols.push_back(int((value >> (i * SymbolBits)) % AlphabetSize));
}

void WriteEnd(TSymbols& symbols, quint64 code)
{
    do {
        const int low = int(code % EndMore);
        code /= EndMore;
        symbols.push_back(code > 0 ? low + EndMore : low);
    } while (code > 0);
}

// Reads a payload front to back; a read past its end fails.
class TPayloadReader
{
public:
    explicit TPayloadReader(const TSymbols& symbols)
        : FSymbols(symbols)
    { }

    std::optional<quint64> Fixed(int count)
    {
        if (FSymbols.size() - FAt < std::size_t(count))
            return std::nullopt;
        quint64 value = 0;
        for (int i = 0; i < count; ++i)
            value = value << SymbolBits | quint64(FSymbols[FAt++]);
        return value;
    }

    std::optional<quint64> End()
    {
        quint64 code = 0;
        for (int i = 0; i < EndMaxSymbols && FAt < FSymbols.size(); ++i) {
            const int symbol = FSymbols[FAt++];
            code |= quint64(symbol % EndMore) << (i * EndDataBits);
            if (symbol < EndMore)
                return code;
        }
        return std::nullopt;
    }

    bool AtEnd() const { return FAt == FSymbols.size(); }

private:
    const TSymbols& FSymbols;
    std::size_t FAt = 0;
};

// The payload of version 1; empty for a sheet it cannot write.
TSymbols WriteVersion1(const TSheet& sheet)
{
    const TSheetSettings& settings = sheet.Settings;
    const int capacity = RowOf(Capacities1, &TCapacityCode::Capacity, settings.Capacity);
    const int density = IndexOf(Densities1, settings.Density);
    const int unit = IndexOf(Units1, settings.Unit);
    const int step = IndexOf(Steps1, settings.Step);
    if (KindRowOf(settings).NumberVersion != Version1 || capacity < 0 || density < 0 || unit < 0
        || step < 0 || sheet.Seed < 0 || sheet.Seed >= SeedEnd)
        return {};

    quint64 fixed = quint64(capacity);
    fixed = fixed << DensityBits | quint64(density);
    fixed = fixed << UnitBits | quint64(unit);
    fixed = fixed << StepBits | quint64(step);
    fixed = fixed << SeedBits | quint64(sheet.Seed);

    TSymbols symbols { Version1 };
    WriteFixed(symbols, fixed, SettingsSymbols1);
    WriteEnd(symbols, OffsetCode(qint64(settings.LowerEnd) - settings.Step, settings.Step));
    WriteEnd(symbols,
        OffsetCode(
            qint64(settings.UpperEnd) - Capacities1[std::size_t(capacity)].Cc, settings.Step));
    return symbols;
}

bool FitsQint32(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min()
        && value <= std::numeric_limits<qint32>::max();
}

// The fields every version writes after its version symbol: its settings in `settingsSymbols`
// fixed symbols, then the codes of the two ends; none for a payload of another shape.
struct TPayloadFields
{
    quint64 Fixed;
    quint64 LowerCode;
    quint64 UpperCode;

    // Takes the lowest `bits` of the settings, which are written last field first.
    std::size_t Take(int bits)
    {
        const auto field = std::size_t(Fixed % (quint64(1) << bits));
        Fixed >>= bits;
        return field;
    }
};

std::optional<TPayloadFields> ReadFields(const TSymbols& payload, int settingsSymbols)
{
    TPayloadReader reader(payload);
    reader.Fixed(1); // the version, which brought the caller here
    const std::optional<quint64> fixedCodes = reader.Fixed(settingsSymbols);
    const std::optional<quint64> lowerCode = reader.End();
    const std::optional<quint64> upperCode = reader.End();
    if (!fixedCodes || !lowerCode || !upperCode || !reader.AtEnd())
        return std::nullopt;
    return TPayloadFields { *fixedCodes, *lowerCode, *upperCode };
}

// The settings and seed of a version-1 payload, its amounts not yet drawn.
std::optional<TSheet> ReadVersion1(const TSymbols& payload)
{
    std::optional<TPayloadFields> fields = ReadFields(payload, SettingsSymbols1);
    if (!fields)
        return std::nullopt;
    const auto seed = fields->Take(SeedBits);
    const auto step = fields->Take(StepBits);
    const auto unit = fields->Take(UnitBits);
    const auto density = fields->Take(DensityBits);
    const auto capacity = fields->Take(CapacityBits);
    if (seed >= std::size_t(SeedEnd) || step >= Steps1.size() || unit >= Units1.size()
        || density >= Densities1.size() || capacity >= Capacities1.size())
        return std::nullopt;

    const qint32 stepCc = Steps1[step];
    const qint64 lowerEnd = stepCc + OffsetOf(fields->LowerCode, stepCc);
    const qint64 upperEnd = Capacities1[capacity].Cc + OffsetOf(fields->UpperCode, stepCc);
    if (!FitsQint32(lowerEnd) || !FitsQint32(upperEnd))
        return std::nullopt;

    TSheet sheet;
    sheet.Settings.Capacity = Capacities1[capacity].Capacity;
    sheet.Settings.Density = Densities1[density];
    sheet.Settings.Step = stepCc;
    sheet.Settings.LowerEnd = qint32(lowerEnd);
    sheet.Settings.UpperEnd = qint32(upperEnd);
    sheet.Settings.Unit = Units1[unit];
    sheet.Seed = int(seed);
    // A sheet has one number: anything else that passes the check (an end with idle symbols, an
    // offset of whole steps written as a plain one) is not a number this program printed.
    if (WriteVersion1(sheet) != payload)
        return std::nullopt;
    return sheet;
}

// Version 2, the school kinds: after the version, 7 symbols of settings (kind 3 bits, its row in
// SchoolKinds; step 2, its row in the kind's steps; numbered marks 1; 2 bits left 0; seed 27),
// then the lower end as its offset from the kind's default lower end and the upper end as its
// offset from the default upper end, written as in version 1. Its amounts are drawn by the pick
// of version 2.
constexpr int SettingsSymbols2 = 7;
constexpr int KindBits = 3;
constexpr int KindStepBits = 2;
constexpr int NumberedBits = 1;
constexpr int SpareBits2 = 2;
static_assert(KindBits + KindStepBits + NumberedBits + SpareBits2 + SeedBits
    == SettingsSymbols2 * SymbolBits);
static_assert(SchoolKinds.size() <= 1u << KindBits);

TSymbols WriteVersion2(const TSheet& sheet)
{
    const TSheetSettings& settings = sheet.Settings;
    const TKindRow& row = KindRowOf(settings);
    if (row.NumberVersion != Version2 || sheet.Seed < 0 || sheet.Seed >= SeedEnd)
        return {};
    const TSchoolKind* kind = row.School;
    const int step = IndexOf(kind->Steps, settings.Step);
    if (step < 0 || settings.Step <= 0)
        return {};

    quint64 fixed = quint64(kind - SchoolKinds.data());
    fixed = fixed << KindStepBits | quint64(step);
    fixed = fixed << NumberedBits | quint64(settings.NumberedMarks);
    fixed = fixed << SpareBits2;
    fixed = fixed << SeedBits | quint64(sheet.Seed);

    TSymbols symbols { Version2 };
    WriteFixed(symbols, fixed, SettingsSymbols2);
    WriteEnd(symbols, OffsetCode(qint64(settings.LowerEnd) - kind->DefaultLowerEnd, settings.Step));
    WriteEnd(symbols, OffsetCode(qint64(settings.UpperEnd) - kind->DefaultUpperEnd, settings.Step));
    return symbols;
}

// The settings and seed of a version-2 payload, its amounts not yet drawn. Only the settings that
// 問題の設定 can choose open a sheet.
std::optional<TSheet> ReadVersion2(const TSymbols& payload)
{
    std::optional<TPayloadFields> fields = ReadFields(payload, SettingsSymbols2);
    if (!fields)
        return std::nullopt;
    const auto seed = fields->Take(SeedBits);
    const auto spare = fields->Take(SpareBits2);
    const auto numbered = fields->Take(NumberedBits);
    const auto step = fields->Take(KindStepBits);
    const auto kindRow = fields->Take(KindBits);
    if (seed >= std::size_t(SeedEnd) || spare != 0 || kindRow >= SchoolKinds.size())
        return std::nullopt;
    const TSchoolKind& kind = SchoolKinds[kindRow];
    if (step >= kind.Steps.size() || kind.Steps[step] <= 0)
        return std::nullopt;

    const qint32 stepAmount = kind.Steps[step];
    const qint64 lowerEnd = kind.DefaultLowerEnd + OffsetOf(fields->LowerCode, stepAmount);
    const qint64 upperEnd = kind.DefaultUpperEnd + OffsetOf(fields->UpperCode, stepAmount);
    if (!FitsQint32(lowerEnd) || !FitsQint32(upperEnd)
        || !SchoolRangeProblem(kind, stepAmount, int(lowerEnd), int(upperEnd)).isEmpty())
        return std::nullopt;

    TSheet sheet;
    sheet.Settings.Kind = kind.Kind;
    sheet.Settings.Step = stepAmount;
    sheet.Settings.LowerEnd = qint32(lowerEnd);
    sheet.Settings.UpperEnd = qint32(upperEnd);
    sheet.Settings.NumberedMarks = numbered != 0;
    sheet.Seed = int(seed);
    if (WriteVersion2(sheet) != payload)
        return std::nullopt;
    return sheet;
}

// Version 3, the kinds whose problems are written: after the version, 10 symbols of settings
// (kind 4 bits, its row in KindRows; conversion directions 11, a bit each; unit pair 2;
// operations 2; carrying 2; place table 1; mended 1; seed 27), then the two ends as offsets
// from the kind's default ends, written as in version 1 with the kind's default step. A kind
// whose dialog offers no range keeps its default ends, each one symbol.
//
// The mended bit is 1 only for a seed whose draw was mended since the first numbers of its kind
// (TKindRow::FirstDrawDiffers); a number of such a seed with the bit 0 was printed before, and
// opens the sheet drawn then, at the seed FirstDrawSeedOffset above its own.
constexpr int SettingsSymbols3 = 10;
constexpr int KindRowBits = 4;
constexpr int DirectionBits = 11;
constexpr int UnitPairBits = 2;
constexpr int OperationBits = 2;
constexpr int CarryingBits = 2;
constexpr int PlaceTableBits = 1;
constexpr int MendedBits = 1;
static_assert(KindRowBits + DirectionBits + UnitPairBits + OperationBits + CarryingBits
        + PlaceTableBits + MendedBits + SeedBits
    == SettingsSymbols3 * SymbolBits);
static_assert(KindRows.size() <= 1u << KindRowBits);

// Version 4, for the choices that version 3 cannot hold (the decimals, the operand forms and the
// zero parts of a calculation): after the version, 11 symbols of settings (kind 4 bits;
// directions 11; unit pair 2; operations 2; carrying 2; place table 1; decimals 1; operand form
// 2; zero parts 1; 2 bits left 0; seed 27), then the two ends as in version 3.
constexpr int Version4 = 4;
constexpr int SettingsSymbols4 = 11;
constexpr int DecimalBits = 1;
constexpr int FormBits = 2;
constexpr int ZeroPartBits = 1;
constexpr int SpareBits4 = 2;
static_assert(KindRowBits + DirectionBits + UnitPairBits + OperationBits + CarryingBits
        + PlaceTableBits + DecimalBits + FormBits + ZeroPartBits + SpareBits4 + SeedBits
    == SettingsSymbols4 * SymbolBits);

qint32 EndStepOf(const TSheetSettings& defaults)
{
    return std::max<qint32>(defaults.Step, 1);
}

// Whether version 3 holds the choices: those every written kind had at first.
bool FitsVersion3(const TDrillChoices& choices)
{
    return !choices.Decimals && choices.Forms == TOperandForm::BothParts && !choices.ZeroParts;
}

// The seed a version-3 number writes and its mended bit; none for a seed it cannot write.
std::optional<std::pair<int, bool>> WrittenSeed(const TKindRow& row, const TSheet& sheet)
{
    const int seed = sheet.Seed;
    if (row.FirstDrawDiffers && seed >= FirstDrawSeedOffset) {
        const int printed = seed - FirstDrawSeedOffset;
        if (printed >= SeedEnd || !row.FirstDrawDiffers(sheet.Settings, printed))
            return std::nullopt;
        return std::pair { printed, false };
    }
    if (seed < 0 || seed >= SeedEnd)
        return std::nullopt;
    return std::pair { seed, row.FirstDrawDiffers && row.FirstDrawDiffers(sheet.Settings, seed) };
}

// The fields of the written kinds' layouts, in the order they are written; a version-3 number
// leaves out the operand form and the zero parts and writes the mended bit in their place.
struct TWrittenFields
{
    quint64 KindRow = 0;
    quint64 Directions = 0;
    quint64 Units = 0;
    quint64 Operations = 0;
    quint64 Carrying = 0;
    quint64 PlaceTable = 0;
    quint64 Decimals = 0;
    quint64 Forms = 0;
    quint64 ZeroParts = 0;
    quint64 Spare = 0; // the mended bit of version 3
    quint64 Seed = 0;
};

TSymbols WriteWritten(const TSheet& sheet, int version, const TWrittenFields& f)
{
    const TSheetSettings& settings = sheet.Settings;
    const TSheetSettings defaults = KindRowOf(settings).Defaults();
    const qint32 step = EndStepOf(defaults);
    quint64 fixed = f.KindRow;
    fixed = fixed << DirectionBits | f.Directions;
    fixed = fixed << UnitPairBits | f.Units;
    fixed = fixed << OperationBits | f.Operations;
    fixed = fixed << CarryingBits | f.Carrying;
    fixed = fixed << PlaceTableBits | f.PlaceTable;
    if (version == Version3) {
        fixed = fixed << MendedBits | f.Spare;
    } else {
        fixed = fixed << DecimalBits | f.Decimals;
        fixed = fixed << FormBits | f.Forms;
        fixed = fixed << ZeroPartBits | f.ZeroParts;
        fixed = fixed << SpareBits4 | f.Spare;
    }
    fixed = fixed << SeedBits | f.Seed;

    TSymbols symbols { version };
    WriteFixed(symbols, fixed, version == Version3 ? SettingsSymbols3 : SettingsSymbols4);
    WriteEnd(symbols, OffsetCode(qint64(settings.LowerEnd) - defaults.LowerEnd, step));
    WriteEnd(symbols, OffsetCode(qint64(settings.UpperEnd) - defaults.UpperEnd, step));
    return symbols;
}

// The payload of version 3, or of version 4 for choices version 3 cannot hold.
TSymbols WriteWrittenKind(const TSheet& sheet)
{
    const TSheetSettings& settings = sheet.Settings;
    const TKindRow& row = KindRowOf(settings);
    const TDrillChoices& choices = settings.Choices;
    if (row.NumberVersion != Version3 || choices.Directions >= 1u << DirectionBits
        || std::size_t(choices.Units) >= 1u << UnitPairBits || settings.Step != row.Defaults().Step)
        return {};
    TWrittenFields fields;
    fields.KindRow = quint64(&row - KindRows.data());
    fields.Directions = choices.Directions;
    fields.Units = quint64(choices.Units);
    fields.Operations = quint64(choices.Operations);
    fields.Carrying = quint64(choices.Carrying);
    fields.PlaceTable = quint64(choices.PlaceTable);
    if (!FitsVersion3(choices)) {
        if (sheet.Seed < 0 || sheet.Seed >= SeedEnd)
            return {};
        fields.Decimals = quint64(choices.Decimals);
        fields.Forms = quint64(choices.Forms);
        fields.ZeroParts = quint64(choices.ZeroParts);
        fields.Seed = quint64(sheet.Seed);
        return WriteWritten(sheet, Version4, fields);
    }
    const std::optional<std::pair<int, bool>> seed = WrittenSeed(row, sheet);
    if (!seed)
        return {};
    fields.Seed = quint64(seed->first);
    fields.Spare = seed->second ? 1 : 0;
    return WriteWritten(sheet, Version3, fields);
}

// The settings and seed of a version-3 or version-4 payload. Only the settings the kind's
// 問題の設定 can choose open a sheet, and each sheet has one number: choices that version 3 holds
// are not read from version 4, and a mended bit stands only where the draw was mended.
std::optional<TSheet> ReadWrittenKind(const TSymbols& payload, int version)
{
    std::optional<TPayloadFields> fields
        = ReadFields(payload, version == Version3 ? SettingsSymbols3 : SettingsSymbols4);
    if (!fields)
        return std::nullopt;
    const auto seed = fields->Take(SeedBits);
    const auto spare = fields->Take(version == Version3 ? MendedBits : SpareBits4);
    const auto zeroParts = version == Version3 ? 0 : fields->Take(ZeroPartBits);
    const auto forms = version == Version3 ? 0 : fields->Take(FormBits);
    const auto decimals = version == Version3 ? 0 : fields->Take(DecimalBits);
    const auto placeTable = fields->Take(PlaceTableBits);
    const auto carrying = fields->Take(CarryingBits);
    const auto operations = fields->Take(OperationBits);
    const auto units = fields->Take(UnitPairBits);
    const auto directions = fields->Take(DirectionBits);
    const auto kindRow = fields->Take(KindRowBits);
    if (seed >= std::size_t(SeedEnd) || (version == Version4 && spare != 0)
        || kindRow >= KindRows.size() || KindRows[kindRow].NumberVersion != Version3
        || units >= UnitPairNames.size() || operations >= OperationNames.size()
        || carrying >= CarryingNames.size() || forms > std::size_t(TOperandForm::SmallerUnitOnly))
        return std::nullopt;

    const TKindRow& row = KindRows[kindRow];
    TSheet sheet;
    sheet.Settings = row.Defaults();
    const qint32 step = EndStepOf(sheet.Settings);
    const qint64 lowerEnd = sheet.Settings.LowerEnd + OffsetOf(fields->LowerCode, step);
    const qint64 upperEnd = sheet.Settings.UpperEnd + OffsetOf(fields->UpperCode, step);
    if (!FitsQint32(lowerEnd) || !FitsQint32(upperEnd))
        return std::nullopt;
    sheet.Settings.LowerEnd = qint32(lowerEnd);
    sheet.Settings.UpperEnd = qint32(upperEnd);
    TDrillChoices& choices = sheet.Settings.Choices;
    choices.Directions = quint32(directions);
    choices.Units = TUnitPair(units);
    choices.Operations = TOperations(operations);
    choices.Carrying = TCarrying(carrying);
    choices.PlaceTable = placeTable != 0;
    choices.Decimals = decimals != 0;
    choices.Forms = TOperandForm(forms);
    choices.ZeroParts = zeroParts != 0;
    sheet.Seed = int(seed);
    // A number printed before the kind's draw was mended, of a seed whose draw changed, opens
    // the sheet it was printed with.
    if (version == Version3 && spare == 0 && row.FirstDrawDiffers && PanelCanShow(sheet.Settings)
        && row.FirstDrawDiffers(sheet.Settings, sheet.Seed))
        sheet.Seed += FirstDrawSeedOffset;
    if (WriteWrittenKind(sheet) != payload)
        return std::nullopt;
    return sheet;
}

// Version 5, the clock kinds: after the version, 8 symbols of settings (kind 5 bits, its row in
// KindRows; level 2; grade 2, from grade 1 as 0; helper numbers 1; short hand 1; time units 2;
// seed 27) and no ends. A choice the kind does not offer is written as its default.
constexpr int Version5 = 5;
constexpr int SettingsSymbols5 = 8;
constexpr int ClockKindBits = 5;
constexpr int LevelBits = 2;
constexpr int GradeBits = 2;
constexpr int HelperNumberBits = 1;
constexpr int ShortHandBits = 1;
constexpr int TimeUnitBits = 2;
static_assert(ClockKindBits + LevelBits + GradeBits + HelperNumberBits + ShortHandBits
        + TimeUnitBits + SeedBits
    == SettingsSymbols5 * SymbolBits);
static_assert(KindRows.size() <= 1u << ClockKindBits);

TSymbols WriteVersion5(const TSheet& sheet)
{
    const TKindRow& row = KindRowOf(sheet.Settings);
    const TClockChoices& clock = sheet.Settings.Choices.Clock;
    if (row.NumberVersion != Version5 || sheet.Seed < 0 || sheet.Seed >= SeedEnd
        || clock.Grade < FirstClockGrade || clock.Grade > LastClockGrade
        || std::size_t(clock.Level) >= 1u << LevelBits
        || std::size_t(clock.TimeUnits) >= 1u << TimeUnitBits)
        return {};
    quint64 fixed = quint64(&row - KindRows.data());
    fixed = fixed << LevelBits | quint64(clock.Level);
    fixed = fixed << GradeBits | quint64(clock.Grade - FirstClockGrade);
    fixed = fixed << HelperNumberBits | quint64(clock.HelperNumbers);
    fixed = fixed << ShortHandBits | quint64(clock.ShortHandDrawn);
    fixed = fixed << TimeUnitBits | quint64(clock.TimeUnits);
    fixed = fixed << SeedBits | quint64(sheet.Seed);
    TSymbols symbols { Version5 };
    WriteFixed(symbols, fixed, SettingsSymbols5);
    return symbols;
}

std::optional<TSheet> ReadVersion5(const TSymbols& payload)
{
    TPayloadReader reader(payload);
    reader.Fixed(1); // the version
    std::optional<quint64> fixed = reader.Fixed(SettingsSymbols5);
    if (!fixed || !reader.AtEnd())
        return std::nullopt;
    TPayloadFields fields { *fixed, 0, 0 };
    const auto seed = fields.Take(SeedBits);
    const auto timeUnits = fields.Take(TimeUnitBits);
    const auto shortHand = fields.Take(ShortHandBits);
    const auto helperNumbers = fields.Take(HelperNumberBits);
    const auto grade = fields.Take(GradeBits);
    const auto level = fields.Take(LevelBits);
    const auto kindRow = fields.Take(ClockKindBits);
    if (seed >= std::size_t(SeedEnd) || kindRow >= KindRows.size()
        || KindRows[kindRow].NumberVersion != Version5 || level >= ClockLevelNames.size()
        || timeUnits >= TimeUnitsNames.size())
        return std::nullopt;
    TSheet sheet;
    sheet.Settings = KindRows[kindRow].Defaults();
    TClockChoices& clock = sheet.Settings.Choices.Clock;
    clock.Level = TClockLevel(level);
    clock.Grade = FirstClockGrade + int(grade);
    clock.HelperNumbers = helperNumbers != 0;
    clock.ShortHandDrawn = shortHand != 0;
    clock.TimeUnits = TTimeUnits(timeUnits);
    sheet.Seed = int(seed);
    return sheet;
}

int CheckOf(const TSymbols& payload)
{
    int sum = 0;
    for (std::size_t i = 0; i < payload.size(); ++i)
        sum = (sum + int((i + 1) % CheckModulus) * payload[i]) % CheckModulus;
    return sum;
}

int SymbolValue(char c)
{
    for (int value = 0; value < AlphabetSize; ++value) {
        if (Alphabet[value] == c)
            return value;
    }
    return -1;
}

bool IsDash(QChar c)
{
    return c == u'-' || std::u16string_view(Dashes).find(c.unicode()) != std::u16string_view::npos;
}

// The symbols of a typed number. Blanks around it (a copied spreadsheet cell ends in a line
// break or a tab) do not count. NFKC folds full-width letters, digits and hyphens and the
// ideographic space into ASCII; case does not matter, spaces and dashes are dropped.
// std::nullopt for any other character, and for a text longer than any number typed.
std::optional<TSymbols> SymbolsOf(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.size() > LongestTyped)
        return std::nullopt;
    TSymbols symbols;
    for (const QChar c : trimmed.normalized(QString::NormalizationForm_KC)) {
        if (c == u' ' || IsDash(c))
            continue;
        const int value = c.unicode() < 128 ? SymbolValue(c.toUpper().toLatin1()) : -1;
        if (value < 0)
            return std::nullopt;
        symbols.push_back(value);
    }
    return symbols;
}

} // namespace

QString SheetNumber(const TSheet& sheet)
{
    if (!sheet.HasNumber || !PanelCanShow(sheet.Settings))
        return QString();
    TSymbols symbols;
    switch (KindRowOf(sheet.Settings).NumberVersion) {
    case Version1:
        symbols = WriteVersion1(sheet);
        break;
    case Version2:
        symbols = WriteVersion2(sheet);
        break;
    case Version3:
        symbols = WriteWrittenKind(sheet);
        break;
    case Version5:
        symbols = WriteVersion5(sheet);
        break;
    }
    if (symbols.empty())
        return QString();
    const int check = CheckOf(symbols);
    symbols.push_back(check / AlphabetSize);
    symbols.push_back(check % AlphabetSize);

    QString number;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % GroupLength == 0)
            number += u'-';
        number += QLatin1Char(Alphabet[symbols[i]]);
    }
    return number;
}

std::optional<TSheet> SheetFromNumber(const QString& typed)
{
    const std::optional<TSymbols> symbols = SymbolsOf(typed);
    if (!symbols || symbols->size() <= std::size_t(CheckSymbols))
        return std::nullopt;
    const TSymbols payload(symbols->begin(), symbols->end() - CheckSymbols);
    const int check = symbols->rbegin()[1] * AlphabetSize + symbols->back();
    if (check != CheckOf(payload))
        return std::nullopt;

    std::optional<TSheet> sheet;
    switch (payload.front()) {
    case Version1:
        sheet = ReadVersion1(payload);
        break;
    case Version2:
        sheet = ReadVersion2(payload);
        break;
    case Version3:
    case Version4:
        sheet = ReadWrittenKind(payload, payload.front());
        break;
    case Version5:
        sheet = ReadVersion5(payload);
        break;
    default: // a version this program does not know
        return std::nullopt;
    }
    // A number opens only a sheet the panel shows as it is: no number the program prints
    // stands for other settings.
    if (!sheet || !PanelCanShow(sheet->Settings))
        return std::nullopt;

    const TSheetSettings& settings = sheet->Settings;
    const TAmountDraw draw = DrawAmounts(settings, sheet->Seed);
    if (!draw.Succeeded())
        return std::nullopt;
    sheet->Amounts = draw.Amounts;
    return sheet;
}
