/*
 * Checks that a sheet's settings and seed can be written as a short typed number and read back as
 * exactly that sheet. Each test takes rows from its _data slot, passes sheets through SheetNumber
 * and typed text through SheetFromNumber, and compares the results with fixed tables or with
 * numbers packed bit by bit here. Those second writers also make numbers SheetNumber will not
 * write, which must open nothing. The number holds settings and seed but no amounts or problems,
 * so reading it repeats the draw. Its first symbol names the layout: 1 for cups, 2 for school
 * kinds, 3 and 4 for written problems, 5 for clocks.
 */
#include "AmountDraw.h"
#include "CalculationProblems.h"
#include "CraftedNumber.h"
#include "KindTable.h"
#include "SettingsTables.h"
#include "SheetNumber.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cstring>
#include <limits>

// QtTest keeps row values in QVariants, so a type must be declared to the meta-type system before
// addColumn and QFETCH can carry it. TSheetSettings is declared too because several tables have
// settings alone as a column.
Q_DECLARE_METATYPE(TSheet)
Q_DECLARE_METATYPE(TSheetSettings)

using namespace CupKinds;

namespace {

QString Described(const TSheet& sheet)
{
    // Only for failure messages. The capacity is printed as its enum value, not in cc, and the
    // kind and drill choices are left out, so two sheets that differ only in those read alike
    // here.
    const TSheetSettings& s = sheet.Settings;
    QString text = QStringLiteral("capacity %1, density %2, step %3, %4 to %5, unit %6, seed %7, "
                                  "amounts")
                       .arg(s.Capacity)
                       .arg(s.Density)
                       .arg(s.Step)
                       .arg(s.LowerEnd)
                       .arg(s.UpperEnd)
                       .arg(s.Unit)
                       .arg(sheet.Seed);
    for (qint32 amount : sheet.Amounts)
        text += u' ' + QString::number(amount);
    return text;
}

// The number's alphabet, as the layout in SheetNumber.cpp gives it.
constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Counts the hyphens: twelve symbols and two separators make 14. The twelve are the version, seven
// symbols of settings and seed, one for each end and two for the check, so a number stays this
// short only while each end's code is below 16.
constexpr int UsualLength = 14; // twelve symbols in three groups
constexpr qint32 Min = std::numeric_limits<qint32>::min();
constexpr qint32 Max = std::numeric_limits<qint32>::max();

TSheet SheetOf(TTypeBeakerCapacity capacity, TTypeScaleCount density, qint32 step, qint32 lowerEnd,
    qint32 upperEnd, TTypeUnitKind unit, int seed)
{
    // The amounts are not set here. A test that compares whole sheets fills them with Drawn, with
    // DrawAmounts or from a table of printed amounts.
    TSheet sheet;
    // Only these six settings are given. The kind and the drill choices keep what TSheetSettings
    // starts with, so this helper suits the sheets of cups and not the school, written or clock
    // kinds.
    sheet.Settings = { capacity, density, step, lowerEnd, upperEnd, unit };
    sheet.Seed = seed;
    return sheet;
}

// 200 cc, 中, step 20, 20 to 200, ミリリットル: the sheet the program starts with.
TSheet StartUpSheet(int seed = 43'200'000)
{
    return SheetOf(bc0200, scMedium, 20, 20, 200, ukJapanese, seed);
}

// The sheet with the amounts its settings and seed draw.
TSheet Drawn(TSheet sheet)
{
    // No TPick is passed, so the amounts come from the default pick of this DrawAmounts overload.
    // School sheets are drawn by TPick::Version2 and must go through the overload that takes the
    // settings. Whether the draw succeeded is not looked at, so a caller that depends on the
    // amounts has to give ends that allow six of them.
    const TSheetSettings& s = sheet.Settings;
    sheet.Amounts = DrawAmounts(s.LowerEnd, s.UpperEnd, s.Step, sheet.Seed).Amounts;
    return sheet;
}

QString SymbolsOf(const QString& number)
{
    // Hyphens only group the symbols for reading. Without them an index into the text is an index
    // into the layout, which the tests that replace, cut or swap single symbols rely on.
    return QString(number).remove(u'-');
}

// Sheets printed before the draw's pick was written out over the engine's outputs, when it was
// libstdc++'s std::uniform_int_distribution: each number with the amounts it opened then, on
// every capacity, with several steps, negative lower ends, long ranges and seeds at both ends of
// the day.
struct TPrintedSheet
{
    // The rows of the table below are plain initialisers, so this order is the order of its
    // columns. The unit stands before the step here but last in the parameters of SheetOf.
    TTypeBeakerCapacity Capacity;
    TTypeScaleCount Density;
    TTypeUnitKind Unit;
    qint32 Step;
    qint32 LowerEnd;
    qint32 UpperEnd;
    int Seed;
    // The text as printed, hyphens included. It is compared with the output of SheetNumber
    // character for character, so the grouping is pinned as well as the symbols.
    const char* Number;
    std::array<qint32, SheetCups> Amounts;
};

// The second row shows how a number reads. In 12C0-0001-2023 the 1 is the version, 2 is 00010 for
// capacity 0, density 1 and unit 0, and C is 01100, step code 3 and the top two bits of the seed.
// The next five symbols end in 1, the seed. Then 2 says the lower end is one step below 10, 0 that
// the upper end is the capacity, and 23 is the check. Changing a row would mean that paper already
// printed opens another sheet.
const TPrintedSheet PrintedBeforeThePickWasWrittenOut[] = {
    { bc0100, scFew, ukJapanese, 10, 10, 100, 0, "10C0-0000-0015", { 20, 100, 10, 70, 60, 30 } },
    { bc0100, scMedium, ukJapanese, 10, 0, 100, 1, "12C0-0001-2023", { 10, 20, 60, 0, 50, 100 } },
    { bc0100, scLot, ukJapanese, 1, 1, 100, 86'399'999, "142J-CPZZ-00Q8",
        { 16, 15, 54, 11, 59, 66 } },
    { bc0100, scFew, ukSign, 2, 2, 100, 2, "1140-0002-000Z", { 92, 84, 76, 94, 24, 14 } },
    { bc0100, scMedium, ukSign, 5, 5, 100, 86'399'998, "13AJ-CPZY-00QP",
        { 60, 5, 95, 100, 30, 70 } },
    { bc0100, scLot, ukSign, 10, -30, 100, 3, "15C0-0003-E065", { 40, -10, 60, 10, 50, 20 } },
    { bc0100, scFew, ukJapanese, 1, -100, 100, 86'399'000, "102J-CP0R-JS10-VP",
        { -88, 79, 91, -11, 90, 27 } },
    { bc0200, scMedium, ukJapanese, 20, 20, 200, 0, "1AG0-0000-0025",
        { 40, 200, 20, 140, 120, 60 } },
    { bc0200, scLot, ukJapanese, 20, 0, 200, 86'399'999, "1CJJ-CPZZ-20ST",
        { 20, 40, 120, 0, 140, 160 } },
    { bc0200, scFew, ukSign, 10, 10, 200, 12'345'678, "19CB-RRAE-00H1",
        { 90, 200, 70, 40, 50, 80 } },
    { bc0200, scMedium, ukSign, 5, 5, 200, 4, "1B80-0004-002F", { 160, 90, 120, 15, 110, 10 } },
    { bc0200, scLot, ukSign, 1, 1, 200, 43'200'000, "1D19-6BG0-008J",
        { 122, 193, 85, 192, 72, 147 } },
    { bc0200, scFew, ukJapanese, 20, -40, 200, 86'399'997, "18JJ-CPZX-A0VA",
        { 100, -40, 0, 60, -20, 80 } },
    { bc0200, scMedium, ukJapanese, 20, 20, 120, 5, "1AG0-0005-0E7S",
        { 100, 20, 40, 120, 60, 80 } },
    { bc0200, scLot, ukJapanese, 5, 7, 200, 6, "1C80-0006-905J", { 157, 112, 162, 167, 67, 52 } },
    { bc0200, scFew, ukSign, 100, 0, 1500, 13, "19R0-000D-2M3D-Y",
        { 900, 600, 0, 500, 400, 1100 } },
    { bc0500, scMedium, ukSign, 50, 50, 500, 0, "1KM0-0000-0033", { 100, 500, 50, 350, 300, 150 } },
    { bc0500, scLot, ukSign, 50, 0, 500, 86'399'999, "1NPJ-CPZZ-20TR",
        { 50, 100, 300, 0, 350, 400 } },
    { bc0500, scFew, ukJapanese, 20, 20, 500, 1, "1GG0-0001-002S", { 80, 100, 260, 20, 220, 480 } },
    { bc0500, scMedium, ukJapanese, 10, 10, 500, 30'000'000, "1JCW-KGW0-00HW",
        { 310, 90, 80, 130, 60, 440 } },
    { bc0500, scLot, ukJapanese, 2, 2, 500, 7, "1M40-0007-003D", { 378, 476, 60, 446, 72, 28 } },
    { bc0500, scFew, ukSign, 50, -250, 500, 86'399'990, "1HPJ-CPZP-P10Y-6",
        { 300, 150, 200, -50, 450, 400 } },
    { bc0500, scMedium, ukSign, 50, 13, 487, 8, "1KM0-0008-K9K3-MX",
        { 213, 463, 363, 413, 63, 263 } },
    { bc1000, scLot, ukSign, 100, 100, 1000, 0, "1XR0-0000-0043",
        { 200, 1000, 100, 700, 600, 300 } },
    { bc1000, scFew, ukJapanese, 100, 0, 1000, 86'399'999, "1RTJ-CPZZ-20VA",
        { 100, 200, 600, 0, 700, 800 } },
    { bc1000, scMedium, ukJapanese, 50, 50, 1000, 9, "1TM0-0009-005S",
        { 550, 500, 900, 850, 200, 50 } },
    { bc1000, scLot, ukJapanese, 1, 1, 1000, 0, "1W00-0000-001S", { 160, 993, 40, 598, 543, 58 } },
    { bc1000, scFew, ukSign, 1, 1, 1000, 86'399'999, "1S2J-CPZZ-00RJ",
        { 153, 149, 527, 109, 566, 641 } },
    { bc1000, scMedium, ukSign, 1, 0, 1000, 1, "1V00-0001-202H", { 134, 137, 452, 20, 352, 912 } },
    { bc1000, scLot, ukSign, 2, 2, 1000, 61'234'567, "1X5T-CQC7-00G4",
        { 564, 360, 816, 368, 496, 894 } },
    { bc1000, scFew, ukJapanese, 5, 5, 1000, 10, "1R80-000A-004S",
        { 605, 915, 265, 610, 40, 755 } },
    { bc1000, scMedium, ukJapanese, 10, 10, 1000, 86'399'996, "1TEJ-CPZW-00S0",
        { 670, 160, 510, 780, 700, 360 } },
    { bc1000, scLot, ukJapanese, 20, 20, 1000, 11, "1WG0-000B-0061",
        { 180, 780, 400, 700, 60, 300 } },
    { bc1000, scFew, ukSign, 1, -1000, 1000, 12, "1S00-000C-JTF0-PY",
        { -626, 119, -627, 344, 603, 208 } },
    { bc0100, scMedium, ukSign, 1, -2'000'000'000, 100, 86'399'999, "132J-CPZZ-JGGN-PXWX-100P",
        { -1'694'471'410, -1'701'833'157, -949'664'176, -1'781'539'985, -872'393'965,
            -723'374'160 } },
    { bc1000, scLot, ukSign, 1, Min, 1000, 2, "1X00-0002-JGGG-GGGG-20P2",
        { -207'007'873, -321'614'592, -464'241'233, -160'379'380, -1'604'376'913,
            -1'855'670'927 } },
    { bc1000, scFew, ukJapanese, 1, Min, Max, 0, "1R00-0000-JGGG-GGGG-2WNG-ZZZZ-Z1C5",
        { -1'461'176'379, 2'113'747'580, -1'977'535'977, 418'736'388, 181'612'563,
            -1'901'984'213 } },
    { bc1000, scMedium, ukJapanese, 100, Min, Max, 86'399'999, "1TTJ-CPZZ-ZRHG-GGGG-2XNG-ZZZZ-Z1CN",
        { -1'491'366'048, -1'507'175'348, 108'095'252, -1'678'344'448, 274'031'852, 594'049'452 } },
};

// Full-width forms of the ASCII letters, digits and signs: Ｋ, ７, －.
QString FullWidth(const QString& text)
{
    QString wide;
    // The printable ASCII signs from ! to ~ lie in the same order from U+FF01, so one offset maps
    // them all: 7 is U+0037 and becomes U+FF17. The space is left alone because its wide form,
    // U+3000, does not follow that offset.
    for (QChar c : text)
        wide += c > u' ' && c <= u'~' ? QChar(c.unicode() - u'!' + 0xFF01) : c;
    return wide;
}

// A version-3 number of any settings, in the layout of SheetNumber.cpp, whether the program
// would number that sheet or not: the kind's row 4 bits, directions 11, unit pair 2, operations
// 2, carrying 2, place table 1, a spare bit, seed 27; then each end as its offset from the
// kind's default end.
QString CraftedVersion3(const TSheetSettings& settings, int seed)
{
    // The row's index is worked out from its address, so KindRowOf has to return a reference into
    // KindRows itself. The index is part of the number, hence moving a row in that table would
    // change what printed numbers mean.
    const TKindRow& row = KindRowOf(settings);
    const TDrillChoices& c = settings.Choices;
    quint64 fixed = quint64(&row - KindRows.data());
    // Fields are shifted in from the most significant end and are not masked. A value wider than
    // its field would spill into the one before it, so directions must fit 11 bits and the three
    // enum choices 2 bits each. That leaves room for the value 3, which tests use for choices that
    // do not exist.
    fixed = fixed << 11 | c.Directions;
    fixed = fixed << 2 | quint64(c.Units);
    fixed = fixed << 2 | quint64(c.Operations);
    fixed = fixed << 2 | quint64(c.Carrying);
    fixed = fixed << 1 | quint64(c.PlaceTable);
    // The bit left 0 here is the one CraftedWritten can set: it marks a sheet of かさの計算 whose draw
    // was mended to avoid a repeated sum.
    fixed = fixed << 1;
    // 27 bits hold values up to 134,217,727, more than the 86,399,999 milliseconds a day's last
    // seed needs. A seed beyond the day therefore fits the layout and has to be refused by a check
    // of its value.
    fixed = fixed << 27 | quint64(seed);
    QString payload { QLatin1Char(Alphabet[3]) };
    // The fields add up to 50 bits, written as ten symbols of five bits, highest first. For row 6
    // with no directions the first is 01100, or C, which is why numbers of かさの計算 start with 3C00.
    for (int i = 9; i >= 0; --i)
        payload += QLatin1Char(Alphabet[(fixed >> (5 * i)) % 32]);
    const TSheetSettings defaults = row.Defaults();
    // A kind whose default step is 0 would otherwise divide by zero in the remainder and quotient
    // below. With 1 in its place each offset counts as whole steps.
    const qint64 step = std::max(defaults.Step, 1);
    // The differences are taken in 64 bits, since two qint32 ends can lie further apart than a
    // qint32 can hold. The lower end must be written first, as the reader has nothing but the
    // order to tell them apart.
    for (const qint64 offset : { qint64(settings.LowerEnd) - defaults.LowerEnd,
             qint64(settings.UpperEnd) - defaults.UpperEnd }) {
        // Folds signed offsets into unsigned ones so that small distances either way stay small:
        // 0, -1, 1, -2, 2 become 0, 1, 2, 3, 4. Adding 1 before negating keeps even the lowest
        // value from overflowing.
        const quint64 zigzagged = [](qint64 n) {
            return n >= 0 ? 2 * quint64(n) : 2 * quint64(-(n + 1)) + 1;
        }(offset % step == 0 ? offset / step : offset);
        // The lowest bit tells how to read the rest: 0 for whole steps, 1 for a plain offset. By
        // 20, an offset of -20 is -1 step, folded to 1 and coded as 2, while -10 is not whole,
        // folded to 19 and coded as 39.
        quint64 code = offset % step == 0 ? 2 * zigzagged : 2 * zigzagged + 1;
        // Four bits go into each symbol, lowest first, and 16 is added while more follow. Code 39
        // is 2 * 16 + 7, so it is written as 7 + 16 = 23, Q, and then 2. The test comes after the
        // body so that code 0 still gives one symbol, without which the reader could not find the
        // second end.
        do {
            const int low = int(code % 16);
            code /= 16;
            payload += QLatin1Char(Alphabet[code > 0 ? low + 16 : low]);
        } while (code > 0);
    }
    return WithCheck(payload);
}

// The settings of every kind whose sheets carry a version-3 number, each choice its dialog
// offers once.
std::vector<TSheetSettings> WrittenKindSettings()
{
    std::vector<TSheetSettings> all;
    for (const TKindRow& row : KindRows) {
        // School, cup and clock kinds have layouts of their own, so only rows numbered in version
        // 3 belong here.
        if (row.NumberVersion != 3)
            continue;
        // Each set of settings starts again from the defaults, so a choice added by one call of
        // add does not carry over to the next. A failing row then points to the one choice that
        // was changed.
        const TSheetSettings defaults = row.Defaults();
        all.push_back(defaults);
        const auto add = [&](auto change) {
            TSheetSettings settings = defaults;
            change(settings);
            all.push_back(settings);
        };
        // Asking the row what it offers keeps these settings within what its dialog can make. A
        // choice the kind does not offer would leave the sheet without a number, as
        // writtenKindSettingsTheDialogCannotMakeOpenNothing shows.
        if (row.Offers & OffersDirections)
            add([](TSheetSettings& s) { s.Choices.Directions = (1u << 11) - 1; });
        if (row.Offers & OffersRange)
            add([](TSheetSettings& s) { s.LowerEnd = 1000; s.UpperEnd = 10000; });
        if (row.Offers & OffersPlaceTable)
            add([](TSheetSettings& s) { s.Choices.PlaceTable = true; });
        for (TUnitPair units : { TUnitPair::DecilitresMillilitres, TUnitPair::LitresMillilitres }) {
            if (row.Offers & OffersUnits)
                add([units](TSheetSettings& s) { s.Choices.Units = units; });
        }
        for (TOperations operations : { TOperations::Addition, TOperations::Subtraction }) {
            if (row.Offers & OffersOperations)
                add([operations](TSheetSettings& s) { s.Choices.Operations = operations; });
        }
        // Carrying is changed together with the unit pair and the operation, so several
        // neighbouring fields of the number are away from 0 at once. A kind that offers carrying
        // must therefore offer units and operations as well, or these settings would be ones its
        // dialog cannot make.
        for (TCarrying carrying : { TCarrying::With, TCarrying::Mixed }) {
            if (row.Offers & OffersCarrying)
                add([carrying](TSheetSettings& s) {
                    s.Choices.Carrying = carrying;
                    s.Choices.Units = TUnitPair::LitresMillilitres;
                    s.Choices.Operations = TOperations::Subtraction;
                });
        }
    }
    return all;
}

QString ChoicesDescribed(const TSheetSettings& s)
{
    // Serves as a row's tag. It names the choices version 3 can hold; decimals, operand form and
    // zero parts are missing, so settings that differ only in those would get the same tag.
    return QStringLiteral("%1: directions %2, units %3, operations %4, carrying %5, table %6, "
                          "%7 to %8")
        .arg(QString::fromUtf8(KindRowOf(s).Name))
        .arg(s.Choices.Directions)
        .arg(int(s.Choices.Units))
        .arg(int(s.Choices.Operations))
        .arg(int(s.Choices.Carrying))
        .arg(s.Choices.PlaceTable)
        .arg(s.LowerEnd)
        .arg(s.UpperEnd);
}

// A number of the written kinds in the layout of version 3 or 4, of any settings, with the
// mended bit of version 3 or the spare bits of version 4 as given: version 3 as CraftedVersion3
// writes it; version 4 with, after the place table, decimals 1 bit, operand form 2, zero parts 1
// and two spare bits before the seed.
QString CraftedWritten(const TSheetSettings& settings, int seed, int version, int extra = 0)
{
    // Like CraftedVersion3, this packs the number independently of the program, so an agreement
    // between the two means the layout itself is kept. It adds the bits after the place table that
    // CraftedVersion3 leaves out or fixes at 0.
    const TKindRow& row = KindRowOf(settings);
    const TDrillChoices& c = settings.Choices;
    quint64 fixed = quint64(&row - KindRows.data());
    fixed = fixed << 11 | c.Directions;
    fixed = fixed << 2 | quint64(c.Units);
    fixed = fixed << 2 | quint64(c.Operations);
    fixed = fixed << 2 | quint64(c.Carrying);
    fixed = fixed << 1 | quint64(c.PlaceTable);
    // Up to the place table both versions hold the same 22 bits. Version 3 then has one more bit
    // before the seed and fills 50, version 4 has six more and fills 55, so the two cannot share a
    // symbol count.
    if (version == 3) {
        // Only one bit wide, so extra may be 0 or 1 here. In version 4 it has two bits and may go
        // up to 3.
        fixed = fixed << 1 | quint64(extra);
    } else {
        // With row 6, decimals 1 and the other fields and the seed at 0, the fifth symbol after
        // the version is 00100, so the payload starts 4C0004.
        fixed = fixed << 1 | quint64(c.Decimals);
        fixed = fixed << 2 | quint64(c.Forms);
        fixed = fixed << 1 | quint64(c.ZeroParts);
        fixed = fixed << 2 | quint64(extra);
    }
    fixed = fixed << 27 | quint64(seed);
    QString payload { QLatin1Char(Alphabet[version]) };
    // Ten symbols for version 3 and eleven for version 4, so the starting index is one less than
    // the count. It must follow any change to the widths above, or the top bits, the row first of
    // all, would be cut off.
    for (int i = version == 3 ? 9 : 10; i >= 0; --i)
        payload += QLatin1Char(Alphabet[(fixed >> (5 * i)) % 32]);
    // The ends at the kind's defaults, code 0 each.
    const TSheetSettings defaults = row.Defaults();
    // Only code 0 is written for the ends, so other ends cannot be expressed and give an empty
    // text instead of a number for the wrong sheet. Callers must leave the ends at the defaults:
    // SheetFromNumber refuses an empty text, which would let a test of refusal pass for the wrong
    // reason.
    if (settings.LowerEnd != defaults.LowerEnd || settings.UpperEnd != defaults.UpperEnd)
        return QString();
    return WithCheck(payload + QStringLiteral("00"));
}

// The problems without their blanks, as a teacher reads them off the sheet: 「2L1dL ＋ 1L7dL」.
QStringList SumsOf(const std::vector<TProblem>& problems)
{
    QStringList sums;
    // Cutting at the first equals sign leaves the two operands and their sign, without the answer
    // or its blanks. A text with no such sign would come through whole.
    for (const TProblem& problem : problems)
        sums << problem.Text.section(QStringLiteral(" ＝ "), 0, 0);
    return sums;
}

// Whether a sheet has a sum twice, its operands swapped or not.
bool RepeatsASum(const QStringList& sums)
{
    QSet<QString> seen;
    for (const QString& sum : sums) {
        // Only additions are split, as their operands can change places. A subtraction has no ＋
        // and stays in one piece, so it counts as repeated only when it is the same text again.
        QStringList operands = sum.split(QStringLiteral(" ＋ "));
        // Sorting makes one key of both orders: 2L1dL ＋ 1L7dL and 1L7dL ＋ 2L1dL both become
        // 1L7dL+2L1dL. The order is that of the text and not of the volumes, which is enough for
        // telling pairs apart.
        std::sort(operands.begin(), operands.end());
        if (seen.contains(operands.join(u'+')))
            return true;
        seen.insert(operands.join(u'+'));
    }
    return false;
}

// Sheets of かさの計算 as the program numbered and drew them before its forms were added and
// before a sheet was kept from repeating a sum with its operands swapped, read off that version:
// among them 3C00-027E-2870-0BQ, whose (4) and (5) are one sum.
struct TPrintedCalculation
{
    const char* Number;
    // Units, operations and carrying are kept as the numbers that stand in the layout and are cast
    // to their enums by the test. Renumbering one of those enums would therefore show up as a
    // failure against this table.
    int Units;
    int Operations;
    int Carrying;
    int Seed;
    // True where the printed sheet has a sum twice by the rule of RepeatsASum. Those are the rows
    // whose settings and seed now give another sheet and another number.
    bool Repeats;
    std::array<const char*, 12> Sums;
};

// The third row shows the choices in a number. After 3C00, A is 01010: units 01, operations 01 and
// the high bit of carrying. G is 10000: the low bit of carrying, no place table, no mended bit and
// the top two bits of the seed. BRRAE holds the rest of 12345678, 00 the two ends at their
// defaults, and WG the check.
const TPrintedCalculation PrintedCalculations[] = {
    { "3C00-0000-0000-00V", 0, 0, 0, 0, false,
        { "2L1dL ＋ 2L1dL", "2L3dL ＋ 2L3dL", "5L6dL － 1L5dL", "5L3dL ＋ 3L2dL", "8L9dL － 5L3dL",
            "2L7dL － 1L3dL", "4L1dL ＋ 1L5dL", "1L1dL ＋ 1L6dL", "8L7dL － 2L4dL",
            "7L7dL － 4L3dL", "7L6dL － 4L3dL", "4L4dL ＋ 4L5dL" } },
    { "3C00-02JC-PZZ0-02S", 0, 0, 0, 86399999, false,
        { "9L4dL － 5L1dL", "3L2dL ＋ 2L6dL", "7L9dL － 1L7dL", "6L6dL － 1L5dL", "7L9dL － 4L3dL",
            "7L9dL － 1L4dL", "4L2dL ＋ 4L1dL", "1L5dL ＋ 2L2dL", "3L1dL ＋ 1L6dL",
            "4L5dL ＋ 4L1dL", "7L9dL － 4L6dL", "4L8dL ＋ 2L1dL" } },
    { "3C00-AGBR-RAE0-0WG", 1, 1, 1, 12345678, false,
        { "4dL50mL ＋ 3dL90mL", "3dL90mL ＋ 3dL70mL", "2dL70mL ＋ 1dL90mL", "4dL70mL ＋ 4dL50mL",
            "1dL80mL ＋ 1dL50mL", "2dL60mL ＋ 4dL80mL", "2dL70mL ＋ 4dL50mL", "3dL70mL ＋ 2dL70mL",
            "2dL90mL ＋ 5dL50mL", "2dL60mL ＋ 5dL90mL", "3dL80mL ＋ 3dL30mL",
            "1dL90mL ＋ 1dL30mL" } },
    { "3C00-N196-BG00-0FW", 2, 2, 2, 43200000, false,
        { "8L900mL － 4L50mL", "7L200mL － 1L750mL", "4L850mL － 3L100mL", "6L900mL － 5L750mL",
            "8L500mL － 3L100mL", "4L800mL － 2L600mL", "7L550mL － 2L800mL", "5L700mL － 2L650mL",
            "7L350mL － 3L600mL", "6L650mL － 2L850mL", "6L200mL － 2L750mL",
            "8L500mL － 4L550mL" } },
    { "3C00-CG00-0R90-0GA", 1, 2, 1, 777, false,
        { "4dL20mL － 1dL70mL", "8dL10mL － 5dL50mL", "5dL20mL － 1dL90mL", "8dL30mL － 1dL40mL",
            "8dL60mL － 5dL70mL", "8dL10mL － 1dL90mL", "6dL20mL － 4dL40mL", "8dL50mL － 5dL70mL",
            "8dL30mL － 3dL40mL", "7dL20mL － 5dL80mL", "8dL40mL － 3dL50mL",
            "8dL40mL － 3dL80mL" } },
    { "3C00-J04R-JT00-0QQ", 2, 1, 0, 5000000, false,
        { "4L50mL ＋ 3L700mL", "5L350mL ＋ 2L350mL", "2L400mL ＋ 3L550mL", "5L550mL ＋ 3L300mL",
            "3L50mL ＋ 5L50mL", "2L150mL ＋ 4L800mL", "1L750mL ＋ 2L150mL", "4L500mL ＋ 5L300mL",
            "2L400mL ＋ 3L200mL", "5L400mL ＋ 3L50mL", "5L150mL ＋ 3L200mL",
            "2L500mL ＋ 3L50mL" } },
    { "3C00-027E-2870-0BQ", 0, 0, 0, 74909959, true,
        { "9L7dL － 5L6dL", "5L7dL ＋ 1L1dL", "4L7dL － 3L1dL", "1L7dL ＋ 2L1dL", "2L1dL ＋ 1L7dL",
            "5L2dL ＋ 1L6dL", "6L7dL － 5L6dL", "7L4dL － 5L1dL", "8L9dL － 1L4dL",
            "2L3dL ＋ 4L3dL", "6L3dL － 4L2dL", "3L1dL ＋ 1L7dL" } },
    { "3C00-3000-10V0-0AW", 0, 1, 2, 1051, true,
        { "3L2dL ＋ 2L6dL", "5L2dL ＋ 2L7dL", "3L9dL ＋ 4L2dL", "5L9dL ＋ 3L2dL", "3L2dL ＋ 2L3dL",
            "3L8dL ＋ 3L7dL", "2L3dL ＋ 3L2dL", "5L5dL ＋ 3L9dL", "1L9dL ＋ 1L3dL",
            "4L8dL ＋ 3L9dL", "4L6dL ＋ 2L2dL", "1L3dL ＋ 5L2dL" } },
    { "3C00-A000-0ZP0-0KN", 1, 1, 0, 1014, true,
        { "2dL50mL ＋ 1dL40mL", "5dL20mL ＋ 2dL40mL", "2dL20mL ＋ 2dL50mL", "3dL10mL ＋ 3dL60mL",
            "3dL20mL ＋ 5dL50mL", "5dL40mL ＋ 1dL30mL", "1dL10mL ＋ 2dL50mL", "1dL40mL ＋ 2dL40mL",
            "1dL30mL ＋ 5dL40mL", "1dL10mL ＋ 3dL50mL", "5dL30mL ＋ 2dL30mL",
            "2dL60mL ＋ 4dL30mL" } },
    { "3C00-JG00-10A0-0AC", 2, 1, 1, 1034, true,
        { "5L550mL ＋ 2L800mL", "2L900mL ＋ 1L650mL", "5L350mL ＋ 2L800mL", "4L650mL ＋ 1L450mL",
            "1L750mL ＋ 1L300mL", "3L600mL ＋ 5L500mL", "4L700mL ＋ 2L950mL", "5L600mL ＋ 1L850mL",
            "2L950mL ＋ 5L700mL", "5L850mL ＋ 2L450mL", "1L300mL ＋ 1L750mL",
            "5L900mL ＋ 3L250mL" } },
};

} // namespace

// For QCOMPARE's message.
char* toString(const TSheet& sheet)
{
    // QtTest releases this text with delete[], so it has to be a copy made by qstrdup; the
    // temporary QString and its bytes are gone once the function returns.
    return qstrdup(qPrintable(Described(sheet)));
}

// QtTest runs the private slots in turn and, where a slot of the same name ending in _data exists,
// calls that first and then repeats the test for each row. The names must match exactly, and a
// QFETCH must use the column's name and type, or the test aborts at run time instead of failing to
// compile.
class tst_SheetNumber : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void amountsAreNotWritten();
    void sheetsWithoutANumber_data();
    void sheetsWithoutANumber();
    void sheetsThePanelCannotShow_data();
    void sheetsThePanelCannotShow();
    void numbersOpenExactlyWhatThePanelShows();
    void printedToday_data();
    void printedToday();
    void theLayoutAsWritten_data();
    void theLayoutAsWritten();
    void typingVariants_data();
    void typingVariants();
    void refused_data();
    void refused();
    void everySingleChangeRefused_data();
    void everySingleChangeRefused();
    void everyNeighbourSwapRefused_data();
    void everyNeighbourSwapRefused();
    void schoolKindsRoundTrip_data();
    void schoolKindsRoundTrip();
    void schoolSettingsTheDialogRefusesOpenNothing();
    void schoolSheetsWithChoicesOfWrittenKindsHaveNoNumber_data();
    void schoolSheetsWithChoicesOfWrittenKindsHaveNoNumber();
    void writtenKindsRoundTrip_data();
    void writtenKindsRoundTrip();
    void writtenKindSettingsTheDialogCannotMakeOpenNothing_data();
    void writtenKindSettingsTheDialogCannotMakeOpenNothing();
    void marksTheDialogCannotNumberOpenNothing_data();
    void marksTheDialogCannotNumberOpenNothing();
    void printedCalculationsOpenAsPrinted_data();
    void printedCalculationsOpenAsPrinted();
    void aMendedDrawHasANumberOfItsOwn_data();
    void aMendedDrawHasANumberOfItsOwn();
    void calculationFormsRoundTrip_data();
    void calculationFormsRoundTrip();
    void version4SettingsNoDialogMakesOpenNothing_data();
    void version4SettingsNoDialogMakesOpenNothing();
    void clockKindsRoundTrip_data();
    void clockKindsRoundTrip();
    void clockSettingsNoDialogMakesOpenNothing_data();
    void clockSettingsNoDialogMakesOpenNothing();
    void printedClockSheetsOpenAsPrinted_data();
    void printedClockSheetsOpenAsPrinted();
};

void tst_SheetNumber::roundTrip_data()
{
    QTest::addColumn<TSheet>("sheet");
    // True requires the 14-character form. False only leaves the length unchecked: 20 to 140 by 20
    // is three steps below the capacity, code 10 in one symbol, and is just as short.
    QTest::addColumn<bool>("usual"); // lower end the step or 0, upper end the capacity

    int seed = 1'234'567;
    // Steps through the day by a fixed stride and wraps at midnight, so the seeds are spread out
    // yet the same in each run. The first row gets 1,234,567 + 9,876,543 = 11,111,110. Adding a
    // row in the middle shifts the seeds of the rows that follow.
    const auto nextSeed = [&seed] { return seed = (seed + 9'876'543) % 86'400'000; };

    for (const TCapacitySetting& capacity : CapacitySettings) {
        for (const TDensitySetting& density : DensitySettings) {
            for (const TUnitDescription& unit : UnitDescriptions) {
                QTest::addRow("%dcc %s %s, %d to %d by %d", capacity.Capacity, density.Item,
                    unit.Item, capacity.OwnStep, capacity.Capacity, capacity.OwnStep)
                    << SheetOf(capacity.BeakerCapacity, density.ScaleCount, capacity.OwnStep,
                           capacity.OwnStep, capacity.Capacity, unit.Kind, nextSeed())
                    << true;
            }
        }
        // A lower end of 0 lies one step below its anchor, the step, and so has code 2. That still
        // fits one symbol, which is why these rows count as usual.
        QTest::addRow(
            "%dcc from 0 to %d by %d", capacity.Capacity, capacity.Capacity, capacity.OwnStep)
            << SheetOf(capacity.BeakerCapacity, scMedium, capacity.OwnStep, 0, capacity.Capacity,
                   ukJapanese, nextSeed())
            << true;
    }
    // On 1000 cc every step is enabled.
    for (const TStepSetting& step : StepSettings) {
        QTest::addRow("1000cc, %d to 1000 by %d", step.Step, step.Step)
            << SheetOf(bc1000, scLot, step.Step, step.Step, 1000, ukSign, nextSeed()) << true;
        QTest::addRow("1000cc, 0 to 1000 by %d", step.Step)
            << SheetOf(bc1000, scFew, step.Step, 0, 1000, ukJapanese, nextSeed()) << true;
    }

    // 43,200,000 is twelve hours of 3,600,000 milliseconds each.
    QTest::newRow("start-up sheet drawn at noon") << StartUpSheet() << true;
    QTest::newRow("seed 0, midnight") << StartUpSheet(0) << true;
    QTest::newRow("seed 86,399,999, the day's last millisecond")
        << StartUpSheet(86'399'999) << true;

    QTest::newRow("upper end three steps below the capacity, 20 to 140 by 20")
        << SheetOf(bc0200, scMedium, 20, 20, 140, ukJapanese, nextSeed()) << false;
    QTest::newRow("lower end off the series, 7 to 200 by 5")
        << SheetOf(bc0200, scLot, 5, 7, 200, ukSign, nextSeed()) << false;
    QTest::newRow("upper end off the series, 20 to 190 by 20")
        << SheetOf(bc0200, scFew, 20, 20, 190, ukJapanese, nextSeed()) << false;
    QTest::newRow("both ends off the series, 13 to 487 by 50")
        << SheetOf(bc0500, scMedium, 50, 13, 487, ukSign, nextSeed()) << false;
    // The smallest range that can fill a sheet: 100, 120, 140, 160, 180 and 200 are exactly six
    // candidates for six cups. One step less and the draw cannot succeed.
    QTest::newRow("ends five steps apart, 100 to 200 by 20")
        << SheetOf(bc0200, scMedium, 20, 100, 200, ukSign, nextSeed()) << false;
    QTest::newRow("ends five steps apart at the bottom, 0 to 5 by 1 on 100cc")
        << SheetOf(bc0100, scFew, 1, 0, 5, ukJapanese, nextSeed()) << false;
    QTest::newRow("ends five steps apart at the top, 500 to 1000 by 100")
        << SheetOf(bc1000, scLot, 100, 500, 1000, ukSign, nextSeed()) << false;
    QTest::newRow("a step below the capacity's own, 2 to 500 by 2")
        << SheetOf(bc0500, scMedium, 2, 2, 500, ukJapanese, nextSeed()) << true;
}

void tst_SheetNumber::roundTrip()
{
    QFETCH(TSheet, sheet);
    QFETCH(bool, usual);

    const QString number = SheetNumber(sheet);
    // Groups of four joined by hyphens, with a last group of one to three where the symbols do not
    // divide evenly, and no hyphen at the end. It is static so that the pattern is built once and
    // not again for each row.
    static const QRegularExpression shape(
        QStringLiteral("^[%1]{4}(-[%1]{4})*(-[%1]{1,3})?$").arg(QLatin1String(Alphabet)));
    QVERIFY2(shape.match(number).hasMatch(), qPrintable(number));
    if (usual)
        QVERIFY2(number.size() <= UsualLength, qPrintable(number));

    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY2(read, qPrintable(number));
    // The sheet from the table has no amounts of its own, so the expected ones are drawn here from
    // the same ends, step and seed. The check on the draw keeps an empty or partial set from being
    // compared as if it were right.
    const TAmountDraw draw = DrawAmounts(
        sheet.Settings.LowerEnd, sheet.Settings.UpperEnd, sheet.Settings.Step, sheet.Seed);
    QVERIFY(draw.Succeeded());
    TSheet expected = sheet;
    expected.Amounts = draw.Amounts;
    QCOMPARE(*read, expected);
    // Writing the sheet just read must give the same text, so a sheet of cups the panel can show
    // has one number and not several that open alike.
    QCOMPARE(SheetNumber(*read), number);
    // The tests' own writer writes the layout as the program does.
    QCOMPARE(CraftedNumber(sheet.Settings, sheet.Seed), number);
}

void tst_SheetNumber::amountsAreNotWritten()
{
    TSheet drawn = Drawn(StartUpSheet());
    TSheet other = drawn;
    other.Amounts = { 1, 2, 3, 4, 5, 6 };
    // Guards the test itself: were the two sets of amounts the same, equal numbers would prove
    // nothing.
    QVERIFY(drawn.Amounts != other.Amounts);
    QCOMPARE(SheetNumber(other), SheetNumber(drawn));
}

void tst_SheetNumber::sheetsWithoutANumber_data()
{
    QTest::addColumn<TSheet>("sheet");

    QTest::newRow("step 3, which no button has")
        << SheetOf(bc0200, scMedium, 3, 3, 200, ukJapanese, 0);
    QTest::newRow("step 0") << SheetOf(bc0200, scMedium, 0, 0, 200, ukJapanese, 0);
    QTest::newRow("step -20") << SheetOf(bc0200, scMedium, -20, 20, 200, ukJapanese, 0);
    // The density takes two bits, so 3 would fit the number. The sheet has to be turned down by
    // its value, not because the layout has no room for it.
    QTest::newRow("density outside its table")
        << SheetOf(bc0200, TTypeScaleCount(3), 20, 20, 200, ukJapanese, 0);
    QTest::newRow("seed -1") << StartUpSheet(-1);
    // The day has 86,400,000 milliseconds counted from 0, so this is the first value past the
    // last. It would still fit the seed's 27 bits.
    QTest::newRow("seed 86,400,000, the next midnight") << StartUpSheet(86'400'000);
    QTest::newRow("seed qint32 max") << StartUpSheet(Max);
    // The same edges for the kinds numbered in versions 2 and 3.
    for (const TKindRow& row : KindRows) {
        // Takes every row that is not numbered in version 1, whichever later version it uses, so a
        // kind added to the table is tested here without a change.
        if (row.NumberVersion == 1)
            continue;
        for (int seed : { -1, 86'400'000 }) {
            TSheet sheet;
            sheet.Settings = row.Defaults();
            sheet.Seed = seed;
            // The amounts are drawn with seed 0, which is within the day. The seed set above is
            // then the only thing wrong with the sheet, and an empty number can be put down to it.
            sheet.Amounts = DrawAmounts(sheet.Settings, 0).Amounts;
            QTest::addRow("%s, version %d, seed %d", row.MenuItem, row.NumberVersion, seed)
                << sheet;
        }
    }
}

void tst_SheetNumber::sheetsWithoutANumber()
{
    QFETCH(TSheet, sheet);

    QVERIFY2(SheetNumber(sheet).isEmpty(), qPrintable(SheetNumber(sheet)));
}

// Settings that the panel never shows, or cannot draw from, have no number; and a number
// written for them anyway, by hand or by an earlier version, opens nothing.
void tst_SheetNumber::sheetsThePanelCannotShow_data()
{
    QTest::addColumn<TSheet>("sheet");

    int seed = 7'654'321;
    const auto nextSeed = [&seed] { return seed = (seed + 9'876'543) % 86'400'000; };
    QTest::newRow("100cc by 100, a step its panel disables")
        << SheetOf(bc0100, scMedium, 100, 100, 600, ukJapanese, nextSeed());
    // Isolates the rule about the step: 0 and 100 are within the capacity and exactly five steps
    // of 20 apart, so nothing but the disabled step stands against this sheet.
    QTest::newRow("100cc by 20, a step its panel disables")
        << SheetOf(bc0100, scMedium, 20, 0, 100, ukJapanese, nextSeed());
    QTest::newRow("500cc by 100, a step its panel disables")
        << SheetOf(bc0500, scLot, 100, 0, 500, ukSign, nextSeed());
    QTest::newRow("upper end 5000 on 200cc")
        << SheetOf(bc0200, scMedium, 20, 20, 5000, ukJapanese, nextSeed());
    // One past the capacity, to catch a comparison that is off by one. Its partner at the other
    // end is the lower end of -1 below.
    QTest::newRow("upper end one above the capacity, 20 to 201 by 20")
        << SheetOf(bc0200, scMedium, 20, 20, 201, ukJapanese, nextSeed());
    QTest::newRow("lower end -1, -1 to 200 by 20")
        << SheetOf(bc0200, scMedium, 20, -1, 200, ukJapanese, nextSeed());
    QTest::newRow("lower end -30 to 500 by 50, typed and drawn before leaving the edit")
        << SheetOf(bc0500, scFew, 50, -30, 500, ukJapanese, nextSeed());
    // 200 - 101 is 99, one short of five steps of 20. Counting 101, 121, 141, 161 and 181 gives
    // only five amounts.
    QTest::newRow("ends five steps apart less one, 101 to 200 by 20")
        << SheetOf(bc0200, scMedium, 20, 101, 200, ukJapanese, nextSeed());
    QTest::newRow("upper end above the capacity, 0 to 1500 by 100 on 200cc")
        << SheetOf(bc0200, scMedium, 100, 0, 1500, ukJapanese, nextSeed());
    QTest::newRow("negative lower end, -30 to 100 by 10")
        << SheetOf(bc0100, scLot, 10, -30, 100, ukSign, nextSeed());
    QTest::newRow("lower end far below zero, -2,000,000,000 to 100 by 1")
        << SheetOf(bc0100, scLot, 1, -2'000'000'000, 100, ukSign, nextSeed());
    // The distance between these ends is 4,294,967,295, and the lower end's offset from its anchor
    // of 1 is -2,147,483,649. Neither fits 32 bits, so a calculation done in qint32 would overflow
    // here.
    QTest::newRow("the whole of qint32 by 1") << SheetOf(bc1000, scLot, 1, Min, Max, ukSign, 1);
    QTest::newRow("lowest ends, qint32 min to min + 500 by 100")
        << SheetOf(bc0500, scMedium, 100, Min, Min + 500, ukJapanese, nextSeed());
    QTest::newRow("highest ends, qint32 max - 500 to max by 100")
        << SheetOf(bc1000, scMedium, 100, Max - 500, Max, ukSign, nextSeed());
}

void tst_SheetNumber::sheetsThePanelCannotShow()
{
    QFETCH(TSheet, sheet);

    // Confirms that the row really lies outside what the panel shows. If the panel's bounds were
    // widened, this would fail first and tell that the row is out of date.
    QVERIFY(!PanelCanShow(sheet.Settings));
    QCOMPARE(SheetNumber(Drawn(sheet)), QString());
    // SheetNumber returns nothing for these settings, so the number comes from the tests' own
    // writer. It has a correct layout and check, and the refusal must come from the settings it
    // stands for.
    const QString crafted = CraftedNumber(sheet.Settings, sheet.Seed);
    const std::optional<TSheet> read = SheetFromNumber(crafted);
    QVERIFY2(
        !read, read ? qPrintable(crafted + QStringLiteral(" opened ") + Described(*read)) : "");
}

// Settings on every side of the panel's bounds, written as numbers: one opens exactly when the
// panel can show its settings (a step up to its capacity's own, both ends in 0 … the capacity
// and five steps apart), and then opens exactly those.
void tst_SheetNumber::numbersOpenExactlyWhatThePanelShows()
{
    // Both outcomes are counted so that the loops can be shown at the end to have reached enough
    // cases of each.
    int opened = 0;
    int refused = 0;
    for (const TCapacitySetting& capacity : CapacitySettings) {
        const qint32 c = capacity.Capacity;
        for (const TStepSetting& stepSetting : StepSettings) {
            const qint32 step = stepSetting.Step;
            // Each bound appears with the values just below and above it: 0, the step, five steps,
            // the capacity and the capacity less five steps. All 19 values serve as lower and as
            // upper end, giving 361 pairs for each capacity and step, reversed and empty ranges
            // included.
            const QList<qint32> ends { -step, -1, 0, 1, step - 1, step, step + 1, c - 5 * step - 1,
                c - 5 * step, c - 5 * step + 1, 5 * step - 1, 5 * step, 5 * step + 1, c - step,
                c - 1, c, c + 1, c + step, 2 * c };
            for (const qint32 lowerEnd : ends) {
                for (const qint32 upperEnd : ends) {
                    const TSheetSettings settings { capacity.BeakerCapacity, scMedium, step,
                        lowerEnd, upperEnd, ukSign };
                    // The rule is spelt out instead of asking PanelCanShow, so a mistake there
                    // would not be repeated here. For 200cc by 20, the range 100 to 200 is shown;
                    // 101 to 200 is not, being 99 wide, and neither is 100 to 201, which passes
                    // the capacity.
                    const bool shown = step <= capacity.OwnStep && lowerEnd >= 0 && upperEnd <= c
                        && upperEnd - lowerEnd >= 5 * step;
                    const QString number = CraftedNumber(settings, 12'345);
                    const std::optional<TSheet> read = SheetFromNumber(number);
                    const QString what = QStringLiteral("%1cc, %2 to %3 by %4: %5")
                                             .arg(c)
                                             .arg(lowerEnd)
                                             .arg(upperEnd)
                                             .arg(step)
                                             .arg(number);
                    QVERIFY2(read.has_value() == shown, qPrintable(what));
                    if (read)
                        QVERIFY2(read->Settings == settings, qPrintable(what));
                    ++(shown ? opened : refused);
                }
            }
        }
    }
    // A loop that ran over empty tables, or a reader that refused everything, should not pass
    // unnoticed. The limits are far below the real counts and only need to tell many from few.
    QVERIFY(opened > 100 && refused > 1000);
}

// Numbers as this version prints them. Each must open the same sheet, amounts and all, in every
// later version of the program.
void tst_SheetNumber::printedToday_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<TSheet>("sheet");

    TSheet startUp = StartUpSheet(43'200'000);
    // The amounts are written out and not drawn, so this row pins the draw as well as the layout.
    // Filling them in with Drawn would let both sides change together.
    startUp.Amounts = { 140, 200, 80, 180, 60, 120 };
    QTest::newRow("start-up sheet drawn at noon") << QStringLiteral("1AH9-6BG0-009W") << startUp;

    // Both ends are 5 below their anchors, 10 and 100, which is not a whole step. The offset -5
    // folds to 9 and is coded as 19, or 16 + 3, written as 3 + 16 = 19, K, and then 1. Hence K1K1
    // in the number.
    TSheet unusual = SheetOf(bc0100, scLot, 10, 5, 95, ukSign, 86'399'999);
    unusual.Amounts = { 15, 25, 65, 5, 75, 85 };
    QTest::newRow("100cc 密 cc, 5 to 95 by 10 at the day's last millisecond")
        << QStringLiteral("15EJ-CPZZ-K1K1-53") << unusual;

    for (const TPrintedSheet& printed : PrintedBeforeThePickWasWrittenOut) {
        TSheet sheet = SheetOf(printed.Capacity, printed.Density, printed.Step, printed.LowerEnd,
            printed.UpperEnd, printed.Unit, printed.Seed);
        sheet.Amounts = printed.Amounts;
        // Ends the range edits never keep: such a number no longer opens a sheet (below).
        if (!PanelCanShow(sheet.Settings))
            continue;
        // The enum value serves as the index into CapacitySettings, so that table must list the
        // capacities in the order of the enum.
        QTest::addRow("%dcc, %d to %d by %d, seed %d", CapacitySettings[printed.Capacity].Capacity,
            printed.LowerEnd, printed.UpperEnd, printed.Step, printed.Seed)
            << QString::fromLatin1(printed.Number) << sheet;
    }
}

void tst_SheetNumber::printedToday()
{
    QFETCH(QString, number);
    QFETCH(TSheet, sheet);

    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY(read);
    QCOMPARE(*read, sheet);
    // As long as version 1 is the one written.
    QCOMPARE(SheetNumber(sheet), number);
}

// The layout of version 1, field by field; the refused numbers below are written with it.
void tst_SheetNumber::theLayoutAsWritten_data()
{
    QTest::addColumn<TSheet>("sheet");
    QTest::addColumn<QString>("payload");

    // PayloadOf({}) stands for this very sheet because the defaults of TNumberCodes are its codes.
    // The rows that follow give the codes in order: version, capacity, density, unit, step, seed,
    // lower end, upper end. The tests in refused_data start from the same defaults and change one
    // code.
    QTest::newRow("start-up sheet: both ends at their anchors, code 0")
        << StartUpSheet() << PayloadOf({});
    // The lower end is 20 below its anchor, or -1 step. That folds to 1 and is doubled for whole
    // steps, giving 2.
    QTest::newRow("lower end 0: one step below the step, code 2") << SheetOf(bc0200, scMedium, 20,
        0, 200, ukJapanese, 43'200'000) << PayloadOf({ 1, 1, 1, 0, 4, 43'200'000, 2, 0 });
    // The offset of -10 folds to 19. As it is no whole number of steps it becomes 2 * 19 + 1 = 39,
    // which takes two symbols.
    QTest::newRow("upper end 190 by 20: 10 below the capacity, not whole steps, code 39")
        << SheetOf(bc0200, scMedium, 20, 20, 190, ukJapanese, 43'200'000)
        << PayloadOf({ 1, 1, 1, 0, 4, 43'200'000, 0, 39 });
    // Up two steps folds to 4 and gives 8; down two steps folds to 3 and gives 6. The direction is
    // in the folded value, so no sign is written.
    QTest::newRow("1000cc 密 cc by 100 at midnight, 300 to 800: two steps up and down, codes 8, 6")
        << SheetOf(bc1000, scLot, 100, 300, 800, ukSign, 0)
        << PayloadOf({ 1, 3, 2, 1, 6, 0, 8, 6 });
    // 30 steps up fold to 60 and give 120, which is 7 * 16 + 8. It is written as 8 + 16 = 24, R,
    // followed by 7.
    QTest::newRow("100cc 疎 by 1 at the day's last millisecond, 31 to 100: 30 steps, code 120")
        << SheetOf(bc0100, scFew, 1, 31, 100, ukJapanese, 86'399'999)
        << PayloadOf({ 1, 0, 0, 0, 0, 86'399'999, 120, 0 });
    // The longest number the panel can show: 99 below the step and 499 below the capacity,
    // neither whole steps, codes of three symbols each.
    QTest::newRow("1000cc by 100, 1 to 501: codes 395 and 1995") << SheetOf(
        bc1000, scFew, 100, 1, 501, ukJapanese, 1) << PayloadOf({ 1, 3, 0, 0, 6, 1, 395, 1995 });
}

void tst_SheetNumber::theLayoutAsWritten()
{
    QFETCH(TSheet, sheet);
    QFETCH(QString, payload);

    QCOMPARE(SymbolsOf(SheetNumber(sheet)), WithCheck(payload));
}

void tst_SheetNumber::typingVariants_data()
{
    QTest::addColumn<QString>("typed");

    const QString number = SheetNumber(StartUpSheet());
    const QString symbols = SymbolsOf(number);
    // The rows in lower case would be the number itself if it had no letters, so this makes sure
    // the start-up number has some.
    QVERIFY(symbols.contains(QRegularExpression(QStringLiteral("[A-Z]"))));

    QString pairs = symbols;
    // Inserts from the right so that positions still to come are not moved by hyphens already
    // placed. With twelve symbols it goes through 10, 8, 6, 4 and 2, and stops before 0 so that no
    // hyphen leads the text.
    for (int i = pairs.size() - 2; i > 0; i -= 2)
        pairs.insert(i, u'-');
    QString halfAndFull;
    // Leaves characters at even positions as they are and makes the odd ones lower case and full
    // width, so that both forms stand side by side within one number and not only in separate
    // ones.
    for (int i = 0; i < number.size(); ++i)
        halfAndFull += i % 2 == 0 ? number.mid(i, 1) : FullWidth(number.mid(i, 1).toLower());

    QTest::newRow("lower case") << number.toLower();
    QTest::newRow("without hyphens") << symbols;
    QTest::newRow("hyphens every two symbols") << pairs;
    QTest::newRow("spaces for hyphens") << QString(number).replace(u'-', u' ');
    QTest::newRow("ideographic spaces for hyphens") << QString(number).replace(u'-', u'\u3000');
    QTest::newRow("spaces around and between") << QStringLiteral("  ")
            + QString(number).replace(u'-', QStringLiteral(" - ")) + QStringLiteral("\u3000");
    QTest::newRow("full width") << FullWidth(number);
    QTest::newRow("full width, lower case") << FullWidth(number.toLower());
    QTest::newRow("half and full width, upper and lower case") << halfAndFull;
    // The dashes a Japanese keyboard or a word processor gives.
    const QList<std::pair<const char*, char16_t>> dashes { { "long vowel marks ー", u'ー' },
        { "half-width long vowel marks ｰ", u'ｰ' }, { "full-width hyphens －", u'－' },
        { "hyphens ‐", u'‐' }, { "non-breaking hyphens", u'\u2011' },
        { "figure dashes", u'\u2012' }, { "en dashes –", u'–' }, { "em dashes —", u'—' },
        { "horizontal bars ―", u'―' }, { "minus signs −", u'−' } };
    // Each dash replaces both hyphens of the number, and the symbols are untouched. A reader that
    // left the dash in would meet a character outside the alphabet and refuse the number.
    for (const auto& [name, dash] : dashes)
        QTest::addRow("%s for hyphens", name) << QString(number).replace(u'-', QChar(dash));
    QTest::newRow("a spreadsheet cell: a line break after it") << number + QStringLiteral("\n");
    QTest::newRow("a spreadsheet cell: a tab and a line break after it")
        << number + QStringLiteral("\t\r\n");
    QTest::newRow("a tab before it") << QStringLiteral("\t") + number;
    // Blanks around a number do not count towards the longest text read.
    QTest::newRow("120 blanks before it") << QString(120, u' ') + number;
    // 120 is more than the 100 spaces that get a number refused when they stand inside it. The
    // blanks at the ends must therefore be removed before the length is judged, not after.
    QTest::newRow("120 blanks after it") << number + QString(120, u' ');
    QTest::newRow("120 line breaks and ideographic spaces around it")
        << QString(60, u'\n') + number + QString(60, u'\u3000');
}

void tst_SheetNumber::typingVariants()
{
    QFETCH(QString, typed);

    // Makes sure the row changes something, as the plain number would open without testing any of
    // the allowances for typing.
    QVERIFY(typed != SheetNumber(StartUpSheet()));
    const std::optional<TSheet> read = SheetFromNumber(typed);
    QVERIFY(read);
    QCOMPARE(*read, Drawn(StartUpSheet()));
}

void tst_SheetNumber::refused_data()
{
    QTest::addColumn<QString>("typed");

    const QString number = SheetNumber(StartUpSheet());
    const QString symbols = SymbolsOf(number);

    QTest::newRow("empty") << QString();
    // Numbers of sheets whose ends the range edits never keep open nothing: the panel could not
    // show their sheet again.
    for (const TPrintedSheet& printed : PrintedBeforeThePickWasWrittenOut) {
        const TSheet sheet = SheetOf(printed.Capacity, printed.Density, printed.Step,
            printed.LowerEnd, printed.UpperEnd, printed.Unit, printed.Seed);
        // The counterpart of the condition in printedToday_data: a printed row is tested either
        // there as opening its sheet or here as opening nothing, so the whole table is used.
        if (!PanelCanShow(sheet.Settings))
            QTest::addRow(
                "printed %s, ends %d to %d", printed.Number, printed.LowerEnd, printed.UpperEnd)
                << QString::fromLatin1(printed.Number);
    }
    QTest::newRow("only hyphens") << QStringLiteral("----");
    QTest::newRow("only spaces") << QStringLiteral(" \u3000 ");
    // Two zeros are a check of 0 over an empty payload, which Σ over no symbols gives too.
    QTest::newRow("00, a check with no payload") << QStringLiteral("00");
    QTest::newRow("0-0, a check with no payload") << QStringLiteral("0-0");
    QTest::newRow("００ in full width, a check with no payload") << QStringLiteral("００");
    // Each shorter beginning of the number, from one symbol to all but the last. These end inside
    // the settings, the ends or the check, wherever a copy may have been cut off.
    for (int length = 1; length < symbols.size(); ++length)
        QTest::addRow("the first %d symbols", length) << symbols.left(length);
    // The loop goes over a QByteArray because the array Alphabet ends in a zero character, which a
    // loop over the array itself would take as one more symbol.
    for (const char symbol : QByteArray(Alphabet)) {
        QTest::addRow("%c added at the start", symbol) << QLatin1Char(symbol) + number;
        QTest::addRow("%c added at the end", symbol) << number + QLatin1Char(symbol);
    }

    // These four letters are not in Alphabet, in upper or lower case, so none of them has a value
    // that could go into the check.
    for (const char letter : QByteArray("IOLUilou")) {
        QTest::addRow("%c for the second symbol", letter)
            << QString(number).replace(1, 1, QLatin1Char(letter));
    }
    QTest::newRow("a full stop for a hyphen") << QString(number).replace(u'-', u'.');
    QTest::newRow("an underscore for a hyphen") << QString(number).replace(u'-', u'_');
    // A tab is accepted before or after a number, as typingVariants shows, but within it marks the
    // border of two spreadsheet cells and is not taken for a hyphen.
    QTest::newRow("a tab for a hyphen") << QString(number).replace(u'-', u'\t');
    QTest::newRow("a tilde for a hyphen") << QString(number).replace(u'-', u'～');
    QTest::newRow("a hiragana letter added") << number + QStringLiteral("あ");
    QTest::newRow("the number twice") << number + number;
    QTest::newRow("two cells of a spreadsheet row")
        << number + QStringLiteral("\t") + number + QStringLiteral("\n");
    QTest::newRow("the number followed by more lines") << number + QStringLiteral("\n1年2組\n");
    // Longer than any number typed with spaces between its symbols: refused unread. Blanks
    // around a number do not count (typingVariants), blanks within it do.
    QTest::newRow("100 spaces within the number")
        << number.left(4) + QString(100, u' ') + number.mid(4);
    // About a million characters after a good number. It must be refused on its length, since the
    // characters in front are not to be read as a number on their own.
    QTest::newRow("a megabyte of text pasted") << number + QString(1 << 20, u'あ');

    // Version 2 writes the school kinds, with a layout of its own.
    for (const char version : QByteArray(Alphabet)) {
        // The payload keeps its nine symbols after the version and gets a new check. The check is
        // therefore right for each version tried, and the refusal has to come from the version
        // symbol or from a layout that these symbols do not fit.
        if (version != '1' && version != '2') {
            QTest::addRow("version %c", version)
                << WithCheck(QLatin1Char(version) + symbols.mid(1, symbols.size() - 3));
        }
    }

    // From here on one code at a time is put out of range, and WithCheck makes a valid check over
    // the result. Without that the check would refuse the number first and the rule meant to be
    // tested would not be reached.
    TNumberCodes seed;
    seed.Seed = 86'400'000;
    QTest::newRow("seed 86,400,000, the next midnight") << WithCheck(PayloadOf(seed));
    const TSheetSettings masu = KindRowOf(TProblemKind::LitreMasu).Defaults();
    QTest::newRow("1Lます, version 2, seed 86,400,000") << CraftedSchoolNumber(masu, 86'400'000);
    const TSheetSettings calculation = KindRowOf(TProblemKind::Calculation).Defaults();
    QTest::newRow("かさの計算, version 3, seed 86,400,000")
        << CraftedVersion3(calculation, 86'400'000);
    TNumberCodes step;
    // Three bits are kept for the step and the codes in use end at 6, so 7 can be written although
    // it stands for no step.
    step.Step = 7;
    QTest::newRow("step code 7, which no step has") << WithCheck(PayloadOf(step));
    TNumberCodes density;
    density.Density = 3;
    QTest::newRow("density code 3, which no density has") << WithCheck(PayloadOf(density));
    // G is 16, a low part of 0 with more to follow, and the 0 after it adds nothing. G0 thus has
    // the value of a plain 0, and accepting it would give one sheet two numbers.
    QTest::newRow("lower end written with an idle symbol")
        << WithCheck(PayloadOf({}).replace(8, 1, QStringLiteral("G0")));
    TNumberCodes plain;
    // The offset -20 folds to 39 and is marked as plain, giving 79. The right code for the same
    // end is 2, one whole step down, so only the shorter way of writing it may open.
    plain.UpperEnd = 2 * 39 + 1; // 20 below the capacity, one whole step, written as plain 20
    QTest::newRow("upper end of whole steps written as a plain offset")
        << WithCheck(PayloadOf(plain));
    TNumberCodes beyond;
    // Max / 20 + 1 is 107,374,183 steps, which ends at 200 + 2,147,483,660. That is past the
    // largest qint32, so the reader must notice before it narrows the value.
    beyond.UpperEnd = 2 * 2 * quint64(Max / 20 + 1); // Max / 20 + 1 steps above the capacity
    QTest::newRow("upper end above qint32 max") << WithCheck(PayloadOf(beyond));
    TNumberCodes below;
    // From the anchor of 20 this offset leads to -2,147,483,649, exactly one below the lowest
    // qint32.
    below.LowerEnd = 2 * (2 * ((quint64(1) << 31) + 21) - 1) + 1; // 2³¹ + 21 below the step
    QTest::newRow("lower end below qint32 min") << WithCheck(PayloadOf(below));
    // Nine symbols that only announce another one, then a 1 worth 16 to the ninth power, or 2 to
    // the 36th. The reader has to stop at some length, as a chain like this could go on for as
    // long as the text allows.
    QTest::newRow("lower end of ten symbols")
        << WithCheck(PayloadOf({}).replace(8, 1, QStringLiteral("GGGGGGGGG1")));

    // Settings whose draw cannot give six amounts.
    QTest::newRow("lower end above the upper end, 150 to 100 by 10")
        << CraftedNumber({ bc0200, scMedium, 10, 150, 100, ukJapanese }, 1);
    QTest::newRow("four candidates, 0 to 60 by 20")
        << CraftedNumber({ bc0200, scMedium, 20, 0, 60, ukJapanese }, 1);
    // 0, 50, 100, 150 and 200 are one amount too few. The row before has four, so together they
    // lie just under the six a sheet needs.
    QTest::newRow("five candidates, 0 to 200 by 50")
        << CraftedNumber({ bc0200, scMedium, 50, 0, 200, ukJapanese }, 1);
    QTest::newRow("one candidate, 100 to 100 by 100 on 100cc")
        << CraftedNumber({ bc0100, scMedium, 100, 100, 100, ukJapanese }, 1);
    QTest::newRow("the whole of qint32 reversed")
        << CraftedNumber({ bc1000, scMedium, 1, Max, Min, ukJapanese }, 1);
    // Numbers written by an earlier version for sheets the panel cannot show.
    QTest::newRow("100cc 密 cc, -30 to 150 by 10") << QStringLiteral("15EJ-CPZZ-EM13-2");
    QTest::newRow("the whole of qint32 by 1")
        << QStringLiteral("1R00-0001-JGGG-GGGG-2WNG-ZZZZ-Z1CD");
}

void tst_SheetNumber::refused()
{
    QFETCH(QString, typed);

    const std::optional<TSheet> read = SheetFromNumber(typed);
    QVERIFY2(!read, read ? qPrintable(Described(*read)) : "");
}

void tst_SheetNumber::everySingleChangeRefused_data()
{
    // The table also serves everyNeighbourSwapRefused. Its sheets differ in the length of the end
    // codes, so a change is tried both in short numbers and in those where an end takes several
    // symbols.
    QTest::addColumn<TSheet>("sheet");

    QTest::newRow("start-up sheet drawn at noon") << StartUpSheet();
    QTest::newRow("lower end 0, at midnight") << SheetOf(bc0500, scFew, 50, 0, 500, ukSign, 0);
    QTest::newRow("both ends off the series")
        << SheetOf(bc0100, scLot, 10, 3, 95, ukSign, 86'399'999);
    // Codes 395 and 1995 take three symbols each. With the version, seven symbols of settings and
    // seed and two of check the number has 16, the longest the panel can give.
    QTest::newRow("both ends far off their anchors, the longest number")
        << SheetOf(bc1000, scMedium, 100, 1, 501, ukJapanese, 12'345'678);
}

void tst_SheetNumber::everySingleChangeRefused()
{
    QFETCH(TSheet, sheet);

    const QString number = SymbolsOf(SheetNumber(sheet));
    // The unchanged number has to open first. If it did not, each altered one would be refused too
    // and the test would pass without showing anything.
    QVERIFY(SheetFromNumber(number));
    for (int i = 0; i < number.size(); ++i) {
        for (const char symbol : QByteArray(Alphabet)) {
            // Putting the same symbol back is no change and would open. For the start-up sheet's
            // twelve symbols this leaves 31 others at each place, 372 altered numbers, with the
            // version and the check among the places tried.
            if (number[i] == QLatin1Char(symbol))
                continue;
            const QString changed = QString(number).replace(i, 1, QLatin1Char(symbol));
            // The check has to catch all of these by itself in the cases where the altered symbol
            // still gives settings the panel can show, such as another seed within the day.
            QVERIFY2(!SheetFromNumber(changed), qPrintable(changed));
        }
    }
}

void tst_SheetNumber::everyNeighbourSwapRefused_data()
{
    everySingleChangeRefused_data();
}

void tst_SheetNumber::everyNeighbourSwapRefused()
{
    QFETCH(TSheet, sheet);

    const QString number = SymbolsOf(SheetNumber(sheet));
    QVERIFY(SheetFromNumber(number));
    for (int i = 0; i + 1 < number.size(); ++i) {
        // Two equal neighbours give the same number when swapped, and that one must open.
        if (number[i] == number[i + 1])
            continue;
        QString swapped = number;
        std::swap(swapped[i], swapped[i + 1]);
        QVERIFY2(!SheetFromNumber(swapped), qPrintable(swapped));
    }
}

void tst_SheetNumber::schoolKindsRoundTrip_data()
{
    QTest::addColumn<TSheet>("sheet");
    QTest::addColumn<bool>("usual"); // the kind's default range

    int seed = 7'654'321;
    for (const TSchoolKind& kind : SchoolKinds) {
        for (int step : kind.Steps) {
            // Steps has a fixed number of places, and 0 fills those a kind does not use. Going on
            // with it would divide by zero below.
            if (step == 0)
                continue;
            for (bool numbered : { true, false }) {
                // Marks that 問題の設定 cannot number otherwise stay as the kind draws them.
                if (!kind.MarksCanBeNumbered && numbered != kind.MarksNumberedByDefault)
                    continue;
                TSheet sheet;
                sheet.Settings.Kind = kind.Kind;
                sheet.Settings.Step = step;
                // The first multiple of the step above the one the minimum reaches: for a minimum
                // of 10 by 5 this is 15. The lower end is therefore not at the bottom of the
                // range, unlike in marksTheDialogCannotNumberOpenNothing_data, which rounds up to
                // the minimum itself.
                sheet.Settings.LowerEnd = kind.Minimum / step * step + step;
                // As high as the range may go: a kind of full containers stops short of an
                // amount that needs more containers than a problem shows.
                sheet.Settings.UpperEnd = kind.Maximum / step * step;
                // Comes down one step at a time until SchoolRangeProblem has nothing to object,
                // which it tells by an empty text. The loop ends only because some range from this
                // lower end is accepted, so a new kind needs room for six amounts at each of its
                // steps.
                while (!SchoolRangeProblem(kind, step, sheet.Settings.LowerEnd,
                    sheet.Settings.UpperEnd)
                            .isEmpty())
                    sheet.Settings.UpperEnd -= step;
                sheet.Settings.NumberedMarks = numbered;
                // The new seed is stored in the sheet and kept for the next row in one go, so rows
                // differ in seed as well as in settings.
                sheet.Seed = seed = (seed + 9'876'543) % 86'400'000;
                // Marks the dialog cannot number otherwise have no number (below).
                if (!kind.MarksCanBeNumbered && numbered != kind.MarksNumberedByDefault)
                    continue;
                QTest::addRow("%s by %d, %s", kind.MenuItem, step, numbered ? "numbered" : "bare")
                    << sheet << false;
            }
        }
        TSheet usual;
        usual.Settings.Kind = kind.Kind;
        // The first of the steps goes with the kind's default ends, so it must be the step its
        // dialog starts with for the number to have the usual length.
        usual.Settings.Step = kind.Steps[0];
        usual.Settings.LowerEnd = kind.DefaultLowerEnd;
        usual.Settings.UpperEnd = kind.DefaultUpperEnd;
        usual.Settings.NumberedMarks = kind.MarksNumberedByDefault;
        usual.Seed = 86'399'999;
        QTest::addRow("%s, its defaults, the day's last millisecond", kind.MenuItem)
            << usual << true;
    }
}

// A school sheet's number carries its kind and settings; it opens exactly that sheet, its
// amounts drawn by the pick of version 2, and is never taken for a sheet of the cups.
void tst_SheetNumber::schoolKindsRoundTrip()
{
    QFETCH(TSheet, sheet);
    QFETCH(bool, usual);
    sheet.Amounts = DrawAmounts(sheet.Settings, sheet.Seed).Amounts;
    // Draws the same ends and seed with the second pick named outright. The comparison shows that
    // the overload taking settings chooses that pick for school kinds by itself.
    const TAmountDraw bySecondPick = DrawAmounts(sheet.Settings.LowerEnd, sheet.Settings.UpperEnd,
        sheet.Settings.Step, sheet.Seed, TPick::Version2);
    QCOMPARE(sheet.Amounts, bySecondPick.Amounts);

    const QString number = SheetNumber(sheet);
    QVERIFY(!number.isEmpty());
    // The version symbol keeps the layouts apart: a school sheet read by the layout of version 1
    // would come out as some sheet of cups.
    QCOMPARE(number.front(), QLatin1Char('2'));
    if (usual)
        QVERIFY2(number.size() <= UsualLength, qPrintable(number));
    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY2(read, qPrintable(number));
    QCOMPARE(*read, sheet);
}

void tst_SheetNumber::schoolSettingsTheDialogRefusesOpenNothing()
{
    const TSchoolKind& masu = *SchoolKindOf(TProblemKind::LitreMasu);
    TSheet sheet;
    sheet.Settings.Kind = masu.Kind;
    sheet.Settings.Step = 1;
    sheet.Seed = 1000;
    // Changes the sheet it shares with the lines below, so the ends of the last call remain set
    // afterwards. It is true only when the settings get a number and that number opens, and false
    // if either fails.
    const auto opens = [&](int lowerEnd, int upperEnd) {
        sheet.Settings.LowerEnd = lowerEnd;
        sheet.Settings.UpperEnd = upperEnd;
        const QString number = SheetNumber(sheet);
        return !number.isEmpty() && SheetFromNumber(number).has_value();
    };
    // 20 to 25 by 1 gives exactly six amounts, so the next line, with the upper end one lower,
    // shows the limit from the other side.
    QVERIFY(opens(20, 25));
    QVERIFY(!opens(20, 24)); // five amounts
    QVERIFY(!opens(0, 39)); // below 1 dL
    QVERIFY(!opens(11, 41)); // above 4 L
    sheet.Settings.Step = 2; // a step the kind does not offer
    QVERIFY(SheetNumber(sheet).isEmpty());

    // The numbers beside the marks of a container whose dialog does not offer them stay as the
    // kind draws them.
    for (const TSchoolKind& kind : SchoolKinds) {
        if (kind.MarksCanBeNumbered)
            continue;
        TSheet other;
        other.Settings.Kind = kind.Kind;
        other.Settings.Step = kind.Steps[0];
        other.Settings.LowerEnd = kind.DefaultLowerEnd;
        other.Settings.UpperEnd = kind.DefaultUpperEnd;
        other.Settings.NumberedMarks = kind.MarksNumberedByDefault;
        other.Seed = 1000;
        QVERIFY2(!SheetNumber(other).isEmpty(), kind.MenuItem);
        // Only the marks are turned round, on a sheet that has just been shown to have a number.
        // The missing number can then have no other cause.
        other.Settings.NumberedMarks = !kind.MarksNumberedByDefault;
        QVERIFY2(SheetNumber(other).isEmpty(), kind.MenuItem);
    }
}

void tst_SheetNumber::schoolSheetsWithChoicesOfWrittenKindsHaveNoNumber_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    const auto with = [](const TSchoolKind& kind, auto change) {
        // Starts from settings that have a number and changes one choice that belongs to other
        // kinds. The test builds the unchanged settings again from the kind to compare against.
        TSheetSettings settings = KindRowOf(kind.Kind).Defaults();
        change(settings.Choices);
        return settings;
    };
    for (const TSchoolKind& kind : SchoolKinds) {
        QTest::addRow("%s with the place table", kind.MenuItem)
            << with(kind, [](TDrillChoices& c) { c.PlaceTable = true; });
        QTest::addRow("%s with a conversion direction", kind.MenuItem)
            << with(kind, [](TDrillChoices& c) { c.Directions = 1; });
    }
    const TSchoolKind& masu = *SchoolKindOf(TProblemKind::LitreMasu);
    QTest::newRow("1Lます in dL・mL")
        << with(masu, [](TDrillChoices& c) { c.Units = TUnitPair::DecilitresMillilitres; });
    QTest::newRow("1Lます adding")
        << with(masu, [](TDrillChoices& c) { c.Operations = TOperations::Addition; });
    QTest::newRow("1Lます carrying")
        << with(masu, [](TDrillChoices& c) { c.Carrying = TCarrying::With; });
}

// The choices of the written kinds are no part of a school sheet, nor of its number: a school
// sheet that has any has no number, since its number would open the sheet without them.
void tst_SheetNumber::schoolSheetsWithChoicesOfWrittenKindsHaveNoNumber()
{
    QFETCH(TSheetSettings, settings);
    TSheet sheet;
    sheet.Settings = KindRowOf(settings).Defaults();
    sheet.Seed = 1000;
    // The same kind and seed without the foreign choice must have a number, or the empty one
    // expected below would say nothing about the choice.
    QVERIFY(!SheetNumber(sheet).isEmpty());
    sheet.Settings = settings;
    QVERIFY(!PanelCanShow(settings));
    QCOMPARE(SheetNumber(sheet), QString());
    // The three ways of asking have to agree: the panel, the writer of numbers and the row's own
    // check, which returns a message for the teacher and an empty text when all is well.
    QVERIFY(!KindRowOf(settings).SettingsProblem(settings).isEmpty());
}

void tst_SheetNumber::writtenKindsRoundTrip_data()
{
    QTest::addColumn<TSheet>("sheet");
    int seed = 1'234'567;
    for (const TSheetSettings& settings : WrittenKindSettings()) {
        // The middle value moves the running seed on once for each set of settings, while 0 and
        // 86,399,999 try the ends of the day with all of them.
        for (int s : { 0, seed = (seed + 9'876'543) % 86'400'000, 86'399'999 }) {
            TSheet sheet;
            sheet.Settings = settings;
            sheet.Seed = s;
            QTest::addRow("%s, seed %d", qPrintable(ChoicesDescribed(settings)), s) << sheet;
        }
    }
}

// The number of a sheet of written problems carries its kind, its choices and its seed; it opens
// exactly that sheet, with the same problems, and the crafted layout of this test writes it
// symbol for symbol.
void tst_SheetNumber::writtenKindsRoundTrip()
{
    QFETCH(TSheet, sheet);
    const QString number = SheetNumber(sheet);
    QVERIFY(!number.isEmpty());
    QCOMPARE(number.front(), QLatin1Char('3'));
    // Compares the program's number with one packed by the tests. Reading back alone would not
    // notice if writer and reader had both moved a field in the same way, which would change the
    // meaning of numbers on paper.
    QCOMPARE(QString(number).remove(u'-'), CraftedVersion3(sheet.Settings, sheet.Seed));
    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY2(read, qPrintable(number));
    QCOMPARE(read->Settings, sheet.Settings);
    QCOMPARE(read->Seed, sheet.Seed);
    const TKindRow& row = KindRowOf(sheet.Settings);
    // The problems are made anew from the sheet that was read and from the one that was numbered.
    // They can only agree if the number has kept whatever the draw depends on.
    const std::vector<TProblem> problems = row.ProblemsOf(*read);
    QCOMPARE(int(problems.size()), row.Problems);
    const std::vector<TProblem> again = row.ProblemsOf(sheet);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        QCOMPARE(problems[i].Text, again[i].Text);
        QCOMPARE(problems[i].AnswerParts, again[i].AnswerParts);
    }
}

void tst_SheetNumber::writtenKindSettingsTheDialogCannotMakeOpenNothing_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    const auto with = [](TProblemKind kind, auto change) {
        TSheetSettings settings = KindRowOf(kind).Defaults();
        change(settings);
        return settings;
    };
    using K = TProblemKind;
    QTest::newRow("かさの計算 with conversion directions")
        << with(K::Calculation, [](TSheetSettings& s) { s.Choices.Directions = 1; });
    QTest::newRow("かさの計算 with a place table")
        << with(K::Calculation, [](TSheetSettings& s) { s.Choices.PlaceTable = true; });
    QTest::newRow("かさの計算 with a range")
        << with(K::Calculation, [](TSheetSettings& s) { s.UpperEnd = 5; });
    // Two bits can hold 3 although only 0 to 2 are in use, so a number with this choice can be
    // written and has to be refused by value.
    QTest::newRow("かさの計算, a fourth unit pair")
        << with(K::Calculation, [](TSheetSettings& s) { s.Choices.Units = TUnitPair(3); });
    QTest::newRow("かさの計算, a fourth carrying")
        << with(K::Calculation, [](TSheetSettings& s) { s.Choices.Carrying = TCarrying(3); });
    QTest::newRow("かさくらべ adding")
        << with(K::Comparison, [](TSheetSettings& s) { s.Choices.Operations = TOperations::Addition; });
    QTest::newRow("かさくらべ carrying")
        << with(K::Comparison, [](TSheetSettings& s) { s.Choices.Carrying = TCarrying::Mixed; });
    QTest::newRow("文章題 carrying")
        << with(K::WordProblems, [](TSheetSettings& s) { s.Choices.Carrying = TCarrying::With; });
    QTest::newRow("文章題 with a range")
        << with(K::WordProblems, [](TSheetSettings& s) { s.LowerEnd = -3; });
    QTest::newRow("単位の換算 with no direction")
        << with(K::Conversion, [](TSheetSettings& s) { s.Choices.Directions = 0; });
    QTest::newRow("単位の換算 with a unit pair")
        << with(K::Conversion, [](TSheetSettings& s) { s.Choices.Units = TUnitPair::LitresMillilitres; });
    QTest::newRow("単位の換算 carrying")
        << with(K::Conversion, [](TSheetSettings& s) { s.Choices.Carrying = TCarrying::With; });
    QTest::newRow("単位の換算 adding") << with(
        K::Conversion, [](TSheetSettings& s) { s.Choices.Operations = TOperations::Addition; });
    QTest::newRow("単位の換算 from 1L1dL to 1L2dL")
        << with(K::Conversion, [](TSheetSettings& s) { s.LowerEnd = 1100; s.UpperEnd = 1200; });
}

// A number that stands for settings no dialog makes opens nothing, and such settings have no
// number.
void tst_SheetNumber::writtenKindSettingsTheDialogCannotMakeOpenNothing()
{
    QFETCH(TSheetSettings, settings);
    TSheet sheet;
    sheet.Settings = settings;
    sheet.Seed = 4321;
    QCOMPARE(SheetNumber(sheet), QString());
    // CraftedVersion3 writes settings as they are, without asking whether a dialog allows them.
    // That is what makes it possible to try the reader on numbers SheetNumber does not give out.
    const QString crafted = CraftedVersion3(settings, sheet.Seed);
    QVERIFY2(!SheetFromNumber(crafted), qPrintable(crafted));
    // The same number with the kind's defaults opens.
    sheet.Settings = KindRowOf(settings).Defaults();
    // The control for the row: the same writer and seed with the kind's defaults give a number
    // that opens, so the refusal above is due to the changed setting.
    QVERIFY(SheetFromNumber(CraftedVersion3(sheet.Settings, sheet.Seed)));
}

void tst_SheetNumber::marksTheDialogCannotNumberOpenNothing_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<TSheetSettings>("settings"); // what it stands for; none for the crafted one
    QTest::addColumn<bool>("opens");

    // A 1Lの計量カップ sheet with its marks' numbers off, met in a fuzz run.
    QTest::newRow("2819-6BG0-0089") << QStringLiteral("2819-6BG0-0089") << TSheetSettings() << false;
    // Every kind whose marks 問題の設定 does not let the teacher number or not, at each of its
    // steps and ranges of each side, with the marks as the kind has them (which opens) and the
    // other way (which does not).
    int seed = 4321;
    for (const TSchoolKind& kind : SchoolKinds) {
        if (kind.MarksCanBeNumbered)
            continue;
        for (const int step : kind.Steps) {
            if (step <= 0)
                continue;
            // Rounds the minimum up to a multiple of the step: by 5, a minimum of 10 stays 10 and
            // one of 11 becomes 15.
            const int lowest = (kind.Minimum + step - 1) / step * step;
            // Short of an amount that needs more containers than a problem shows.
            int highest = kind.Maximum / step * step;
            while (!SchoolRangeProblem(kind, step, lowest, highest).isEmpty())
                highest -= step;
            // The widest range and the narrowest one at each end. Five steps apart is the least
            // that gives six amounts, so these are the edges of what the kind's dialog accepts.
            const QList<std::pair<int, int>> ranges { { lowest, highest },
                { lowest, lowest + 5 * step }, { highest - 5 * step, highest } };
            for (const auto& [lowerEnd, upperEnd] : ranges) {
                for (const bool numbered : { true, false }) {
                    TSheetSettings settings;
                    settings.Kind = kind.Kind;
                    settings.Step = step;
                    settings.LowerEnd = lowerEnd;
                    settings.UpperEnd = upperEnd;
                    settings.NumberedMarks = numbered;
                    // The product is taken in 64 bits because a seed late in the day times 7919 is
                    // far beyond an int. The first row gets 4321 * 7919 + 13 = 34,218,012, and the
                    // remainder keeps later ones within the day.
                    seed = int((qint64(seed) * 7919 + 13) % 86'400'000);
                    QTest::addRow("%s, %d to %d by %d, marks %s", kind.Name, lowerEnd, upperEnd,
                        step, numbered ? "numbered" : "not numbered")
                        << CraftedSchoolNumber(settings, seed) << settings
                        << (numbered == kind.MarksNumberedByDefault);
                }
            }
        }
    }
}

// A number opens only a sheet that the window's own controls can make: no number stands for
// marks numbered otherwise than 問題の設定 leaves them, and no such sheet gets a number.
void tst_SheetNumber::marksTheDialogCannotNumberOpenNothing()
{
    QFETCH(QString, number);
    QFETCH(TSheetSettings, settings);
    QFETCH(bool, opens);

    const std::optional<TSheet> read = SheetFromNumber(number);
    QCOMPARE(read.has_value(), opens);
    // The row given only as a number has default settings, whose kind is the cups. School kinds
    // are the only others in this table, so the kind is enough to tell that there is nothing to
    // compare.
    if (settings.Kind == TProblemKind::MeasuringCupCc)
        return;
    if (read) {
        QCOMPARE(read->Settings, settings);
        QCOMPARE(SheetNumber(*read), number);
    } else {
        TSheet sheet;
        sheet.Settings = settings;
        sheet.Seed = 1;
        QCOMPARE(SheetNumber(sheet), QString());
    }
}

void tst_SheetNumber::printedCalculationsOpenAsPrinted_data()
{
    // The column holds an index into PrintedCalculations, since an int needs no meta-type
    // declaration as the struct would.
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(PrintedCalculations); ++i)
        QTest::addRow("%s", PrintedCalculations[i].Number) << int(i);
}

// A number printed before opens the sheet it was printed with, the same twelve problems in the
// same places, a sum repeated with its operands swapped too, and that sheet carries the number
// again.
void tst_SheetNumber::printedCalculationsOpenAsPrinted()
{
    QFETCH(int, row);
    const TPrintedCalculation& printed = PrintedCalculations[row];
    const std::optional<TSheet> read = SheetFromNumber(QString::fromLatin1(printed.Number));
    QVERIFY(read);
    TSheetSettings expected = KindRowOf(TProblemKind::Calculation).Defaults();
    expected.Choices.Units = TUnitPair(printed.Units);
    expected.Choices.Operations = TOperations(printed.Operations);
    expected.Choices.Carrying = TCarrying(printed.Carrying);
    // The settings come out equal to those of a sheet drawn today, including where the printed
    // sheet repeats a sum. What sets the two apart is therefore not among the settings.
    QCOMPARE(read->Settings, expected);
    QStringList sums;
    for (const char* sum : printed.Sums)
        sums << QString::fromUtf8(sum);
    const QStringList opened = SumsOf(KindRowOf(read->Settings).ProblemsOf(*read));
    // The lists are compared in order, so each problem must also stand in its printed place; a
    // teacher's answer key goes by position.
    QCOMPARE(opened, sums);
    QCOMPARE(RepeatsASum(opened), printed.Repeats);
    // For rows that repeat a sum, a new sheet with these settings and this seed gets another
    // number, as aMendedDrawHasANumberOfItsOwn checks. The sheet that was read must therefore
    // carry something beyond the two that makes it keep the number on the paper.
    QCOMPARE(SheetNumber(*read), QString::fromLatin1(printed.Number));
}

void tst_SheetNumber::aMendedDrawHasANumberOfItsOwn_data()
{
    printedCalculationsOpenAsPrinted_data();
}

// The same settings and seed drawn today: a sheet that repeated a sum is drawn without the
// repeat and has a number of its own, which opens it; the others are drawn and numbered as
// before. A number with the mended bit where nothing was mended opens nothing.
void tst_SheetNumber::aMendedDrawHasANumberOfItsOwn()
{
    QFETCH(int, row);
    const TPrintedCalculation& printed = PrintedCalculations[row];
    // Built from settings and seed alone and not copied from the sheet that was read, so that it
    // is drawn by today's rule. A copy would bring along what makes the printed sheet repeat its
    // sum.
    TSheet today;
    today.Settings = SheetFromNumber(QString::fromLatin1(printed.Number))->Settings;
    today.Seed = printed.Seed;
    const QStringList sums = SumsOf(KindRowOf(today.Settings).ProblemsOf(today));
    QVERIFY2(!RepeatsASum(sums), qPrintable(sums.join(u',')));
    const QString number = SheetNumber(today);
    // Holds in both directions: a sheet without a repeat must keep its printed number, and one
    // with a repeat must not, or a single number would stand for two sets of problems.
    QCOMPARE(number != QString::fromLatin1(printed.Number), printed.Repeats);
    // The mended bit is worth 4 in the fifth symbol after the version. For 3C00-027E-2870-0BQ that
    // symbol is 2, so the mended sheet has 6 in its place and a new check at the end.
    QCOMPARE(QString(number).remove(u'-'),
        CraftedWritten(today.Settings, printed.Seed, 3, printed.Repeats ? 1 : 0));
    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY(read);
    QCOMPARE(read->Settings, today.Settings);
    QCOMPARE(read->Seed, today.Seed);
    QCOMPARE(SumsOf(KindRowOf(read->Settings).ProblemsOf(*read)), sums);
    // The same sheet with the bit turned round. Where a sum was repeated this is the printed
    // number; where none was, it claims a mending that did not take place and would be a second
    // number for one sheet.
    const QString otherBit
        = CraftedWritten(today.Settings, printed.Seed, 3, printed.Repeats ? 0 : 1);
    const std::optional<TSheet> other = SheetFromNumber(otherBit);
    if (printed.Repeats) {
        // The printed number again.
        QVERIFY(other);
        QCOMPARE(SumsOf(KindRowOf(other->Settings).ProblemsOf(*other)).join(u','),
            SumsOf(KindRowOf(SheetFromNumber(QString::fromLatin1(printed.Number))->Settings)
                       .ProblemsOf(*SheetFromNumber(QString::fromLatin1(printed.Number))))
                .join(u','));
    } else {
        QVERIFY2(!other, qPrintable(otherBit));
    }
}

void tst_SheetNumber::calculationFormsRoundTrip_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<int>("seed");
    const TSheetSettings defaults = KindRowOf(TProblemKind::Calculation).Defaults();
    int seed = 2'345'678;
    const auto add = [&](const char* name, auto change) {
        TSheetSettings settings = defaults;
        change(settings.Choices);
        // Asks the dialog's own rule whether the choices can be made together, so a row that is
        // not allowed fails under its name here and not later as a missing number. On failure only
        // the lambda returns, and the other rows are still added.
        QVERIFY2(CalculationSettingsProblem(settings).isEmpty(), name);
        for (int s : { 0, seed = (seed + 9'876'543) % 86'400'000, 86'399'999 })
            QTest::addRow("%s, seed %d", name, s) << settings << s;
    };
    add("L（小数）", [](TDrillChoices& c) { c.Decimals = true; });
    add("dL（小数）, ＋, くり上がりあり", [](TDrillChoices& c) {
        c.Units = TUnitPair::DecilitresMillilitres;
        c.Decimals = true;
        c.Operations = TOperations::Addition;
        c.Carrying = TCarrying::With;
    });
    add("片方だけの数もまぜる", [](TDrillChoices& c) { c.Forms = TOperandForm::SomeOnePart; });
    add("dL・mL, 片方だけの数もまぜる, －, まぜる", [](TDrillChoices& c) {
        c.Units = TUnitPair::DecilitresMillilitres;
        c.Forms = TOperandForm::SomeOnePart;
        c.Operations = TOperations::Subtraction;
        c.Carrying = TCarrying::Mixed;
    });
    add("小さい単位だけ", [](TDrillChoices& c) { c.Forms = TOperandForm::SmallerUnitOnly; });
    add("L・mL, 小さい単位だけ, ＋, あり", [](TDrillChoices& c) {
        c.Units = TUnitPair::LitresMillilitres;
        c.Forms = TOperandForm::SmallerUnitOnly;
        c.Operations = TOperations::Addition;
        c.Carrying = TCarrying::With;
    });
    add("答えに0の位", [](TDrillChoices& c) { c.ZeroParts = true; });
    // Sets all the fields that only version 4 has together with carrying, so a field written into
    // its neighbour's bits would be noticed.
    add("every choice added: L（小数）, 片方だけ, 0の位, まぜる", [](TDrillChoices& c) {
        c.Decimals = true;
        c.Forms = TOperandForm::SomeOnePart;
        c.ZeroParts = true;
        c.Carrying = TCarrying::Mixed;
    });
}

// Each choice added to かさの計算 travels in a number of version 4, which opens exactly those
// settings and the same problems, and the crafted layout of this test writes it symbol for symbol.
void tst_SheetNumber::calculationFormsRoundTrip()
{
    QFETCH(TSheetSettings, settings);
    QFETCH(int, seed);
    TSheet sheet;
    sheet.Settings = settings;
    sheet.Seed = seed;
    const QString number = SheetNumber(sheet);
    QCOMPARE(number.front(), QLatin1Char('4'));
    // Version 4 has no mended bit. The two bits left before the seed are written as 0, the default
    // of the last parameter.
    QCOMPARE(QString(number).remove(u'-'), CraftedWritten(settings, seed, 4));
    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY2(read, qPrintable(number));
    QCOMPARE(read->Settings, settings);
    QCOMPARE(read->Seed, seed);
    const TKindRow& row = KindRowOf(settings);
    const std::vector<TProblem> problems = row.ProblemsOf(*read);
    QCOMPARE(int(problems.size()), row.Problems);
    QCOMPARE(SumsOf(problems), SumsOf(row.ProblemsOf(sheet)));
}

void tst_SheetNumber::version4SettingsNoDialogMakesOpenNothing_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<int>("spare");
    const auto with = [](TProblemKind kind, auto change) {
        TSheetSettings settings = KindRowOf(kind).Defaults();
        change(settings.Choices);
        return settings;
    };
    using K = TProblemKind;
    // Version 3 can hold these settings. If version 4 opened them too, one sheet would have two
    // numbers, so the later layout is kept for sheets that need it.
    QTest::newRow("かさの計算 with only the choices version 3 holds")
        << with(K::Calculation, [](TDrillChoices& c) { c.Carrying = TCarrying::With; }) << 0;
    QTest::newRow("かさの計算, decimals of L・mL") << with(K::Calculation, [](TDrillChoices& c) {
        c.Units = TUnitPair::LitresMillilitres;
        c.Decimals = true;
    }) << 0;
    QTest::newRow("かさの計算, a fourth operand form")
        << with(K::Calculation, [](TDrillChoices& c) { c.Forms = TOperandForm(3); }) << 0;
    // One of the two spare bits is set on a choice that opens without it. Refusing it keeps the
    // bits free to be given a meaning later.
    QTest::newRow("かさの計算, the spare bits set")
        << with(K::Calculation, [](TDrillChoices& c) { c.Decimals = true; }) << 1;
    // Two digits of at least 1 that add up without carrying give 2 to 9, as 3dL and 4dL give 7dL.
    // A 0 in the answer needs a carry, as with 3dL and 7dL, so no such sum could be made.
    QTest::newRow("かさの計算, zero parts adding without carrying in both parts") << with(
        K::Calculation, [](TDrillChoices& c) {
            c.ZeroParts = true;
            c.Operations = TOperations::Addition;
        }) << 0;
    QTest::newRow("単位の換算 with an operand form")
        << with(K::Conversion, [](TDrillChoices& c) { c.Forms = TOperandForm::SomeOnePart; }) << 0;
    QTest::newRow("文章題 in decimals")
        << with(K::WordProblems, [](TDrillChoices& c) { c.Decimals = true; }) << 0;
    QTest::newRow("かさくらべ with zero parts")
        << with(K::Comparison, [](TDrillChoices& c) { c.ZeroParts = true; }) << 0;
}

// A number of version 4 that stands for settings no dialog makes, or for choices version 3
// holds, opens nothing, and such settings have no number of version 4.
void tst_SheetNumber::version4SettingsNoDialogMakesOpenNothing()
{
    QFETCH(TSheetSettings, settings);
    QFETCH(int, spare);
    TSheet sheet;
    sheet.Settings = settings;
    sheet.Seed = 4321;
    const QString crafted = CraftedWritten(settings, sheet.Seed, 4, spare);
    QVERIFY2(!SheetFromNumber(crafted), qPrintable(crafted));
    // Not having version 4 is all that is asked: the first row's settings still have a number of
    // version 3, while others have none.
    if (spare == 0)
        QVERIFY(!SheetNumber(sheet).startsWith(u'4'));
    else // the same settings with the spare bits clear open
        QVERIFY(SheetFromNumber(CraftedWritten(settings, sheet.Seed, 4)));
    // Beyond the day's milliseconds, choices that open otherwise open nothing either.
    TSheetSettings decimals = KindRowOf(TProblemKind::Calculation).Defaults();
    // Shows the edge of the day for version 4 with choices known to open: the last millisecond
    // does, the next one does not. It does not depend on the row and is simply repeated with each.
    decimals.Choices.Decimals = true;
    QVERIFY(SheetFromNumber(CraftedWritten(decimals, 86'399'999, 4)));
    QVERIFY(!SheetFromNumber(CraftedWritten(decimals, 86'400'000, 4)));
}

namespace {

// The codes of a version-5 payload, whether they make sense or not: the kind's row, the level,
// the grade from 1 as 0, the helper numbers, the short hand, the units of time and the seed.
struct TClockCodes
{
    // Plain ints, so that a test can put in codes no enum names. CraftedClock does not mask them:
    // the row has 5 bits, level, grade and units 2 each, the two switches 1 each and the seed 27,
    // and a larger code would run into its neighbour.
    int Row = 0;
    int Level = 0;
    // One less than the grade, so grade 1 is 0 and the unused code 3 would mean a grade 4.
    int Grade = 0;
    int HelperNumbers = 0;
    int ShortHand = 0;
    int TimeUnits = 0;
    int Seed = 0;
};

// The number of `codes` as this test writes version 5: 40 bits in eight symbols after the
// version, most significant first, then the check.
QString CraftedClock(const TClockCodes& codes)
{
    // Hides the constant of the same name at the top of the file; both hold the same 32 symbols in
    // the same order and have to stay alike.
    static const char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // For 5BS1-96BG-0C8 the first symbol after the version, B, is row 11. S is 11001: level 3,
    // grade code 0 for grade 1, and helper numbers on. The next, 1, is 00001: no short hand, units
    // 0 and the top two bits of the seed for noon.
    quint64 fixed = quint64(codes.Row);
    fixed = fixed << 2 | quint64(codes.Level);
    fixed = fixed << 2 | quint64(codes.Grade);
    fixed = fixed << 1 | quint64(codes.HelperNumbers);
    fixed = fixed << 1 | quint64(codes.ShortHand);
    fixed = fixed << 2 | quint64(codes.TimeUnits);
    fixed = fixed << 27 | quint64(codes.Seed);
    // Clock kinds have no range, so no codes for the ends follow and the payload has nine symbols
    // whatever the settings.
    QString payload = QStringLiteral("5");
    for (int i = 7; i >= 0; --i)
        payload += QLatin1Char(Alphabet[(fixed >> (5 * i)) % 32]);
    return WithCheck(payload);
}

TClockCodes CodesOf(const TSheet& sheet)
{
    // The way from a sheet to its codes, with 1 taken off the grade.
    // clockSettingsNoDialogMakesOpenNothing goes the opposite way by hand, so a change to one has
    // to be made in both.
    const TClockChoices& clock = sheet.Settings.Choices.Clock;
    return { int(RowIndexOf(sheet.Settings.Kind)), int(clock.Level), clock.Grade - 1,
        int(clock.HelperNumbers), int(clock.ShortHandDrawn), int(clock.TimeUnits), sheet.Seed };
}

QString Ungrouped(QString number)
{
    return number.remove(u'-');
}

// The fields of TClockCodes, in their order.
enum TClockField { Level, Grade, Helper, ShortHand, Units, Seed, Row };

} // namespace

// Every choice each clock kind offers, at the first and the last milliseconds of the day and
// at noon: the number is of version 5 as this test writes it, and opens the same sheet.
void tst_SheetNumber::clockKindsRoundTrip_data()
{
    QTest::addColumn<TSheet>("sheet");
    for (const TKindRow& row : KindRows) {
        if (row.MenuGroup != ClockKindsGroup)
            continue;
        // Gives one pass of the loop for a choice the kind does not offer. Together with the
        // conditions below, which leave such a choice at the kind's default, this keeps the loops
        // from adding the same sheet several times.
        const auto offered
            = [&row](unsigned offer, int count) { return (row.Offers & offer) ? count : 1; };
        for (int level = 0; level < offered(OffersClockLevel, 4); ++level)
            for (int grade = 0; grade < offered(OffersGrade, 3); ++grade)
                for (int helper = 0; helper < offered(OffersHelperNumbers, 2); ++helper)
                    for (int shortHand = 0; shortHand < offered(OffersShortHand, 2); ++shortHand)
                        for (int units = 0; units < offered(OffersTimeUnits, 3); ++units)
                            for (int seed : { 0, 43'200'000, 86'399'999 }) {
                                TSheet sheet;
                                sheet.Settings = row.Defaults();
                                TClockChoices& clock = sheet.Settings.Choices.Clock;
                                if (row.Offers & OffersClockLevel)
                                    clock.Level = TClockLevel(level);
                                if (row.Offers & OffersGrade)
                                    clock.Grade = 1 + grade;
                                if (row.Offers & OffersHelperNumbers)
                                    clock.HelperNumbers = helper != 0;
                                if (row.Offers & OffersShortHand)
                                    clock.ShortHandDrawn = shortHand != 0;
                                if (row.Offers & OffersTimeUnits)
                                    clock.TimeUnits = TTimeUnits(units);
                                // 時こくと時間 is a lesson of grades 2 and 3 only.
                                if (row.Kind == TProblemKind::ElapsedTime && clock.Grade < 2)
                                    continue;
                                sheet.Seed = seed;
                                QTest::addRow("%s, level %d, grade %d, helper %d, short hand %d, "
                                              "units %d, seed %d",
                                    row.Name, level, clock.Grade, helper, shortHand, units, seed)
                                    << sheet;
                            }
    }
}

void tst_SheetNumber::clockKindsRoundTrip()
{
    QFETCH(TSheet, sheet);
    const QString number = SheetNumber(sheet);
    // Nine symbols of payload and two of check make eleven, grouped as four, four and three with
    // two hyphens between them.
    QCOMPARE(number.size(), 13);
    QCOMPARE(Ungrouped(number), CraftedClock(CodesOf(sheet)));
    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY(read);
    QCOMPARE(read->Settings, sheet.Settings);
    QCOMPARE(read->Seed, sheet.Seed);
    QCOMPARE(SheetNumber(*read), number);
}

// Codes of choices no dialog makes open nothing, and such settings have no number: a choice the
// kind does not offer, a grade beyond 3, 時こくと時間 in grade 1, units outside their list, the
// row of a kind that is not a clock, a seed beyond the day.
void tst_SheetNumber::clockSettingsNoDialogMakesOpenNothing_data()
{
    QTest::addColumn<int>("kind"); // TProblemKind
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("code");
    // Each row starts from a kind's defaults and replaces one code, so the name needs to mention
    // only what is wrong.
    const auto row = [](TProblemKind kind, int field, int code, const char* name) {
        QTest::newRow(name) << int(kind) << field << code;
    };
    row(TProblemKind::ClockReading, ShortHand, 1, "とけいの よみかた with its short hand drawn");
    row(TProblemKind::ClockReading, Units, 2, "とけいの よみかた in 時間と分");
    row(TProblemKind::ClockReading, Grade, 3, "とけいの よみかた in grade 4");
    row(TProblemKind::ClockDrawing, Units, 1, "とけいの はりを かこう in 時間と分");
    // Grade is counted from 0 in the codes, so this 0 is grade 1. It is a grade other clock kinds
    // accept, which makes the refusal depend on the kind.
    row(TProblemKind::ElapsedTime, Grade, 0, "時こくと時間 in grade 1");
    row(TProblemKind::ElapsedTime, Level, 3, "時こくと時間 by the minute");
    row(TProblemKind::ElapsedTime, Helper, 1, "時こくと時間 with helper numbers");
    row(TProblemKind::TimeUnits, Units, 3, "時間の たんい in units outside the list");
    row(TProblemKind::TimeUnits, Grade, 1, "時間の たんい in grade 2");
    row(TProblemKind::TimeUnits, Seed, 86'400'000, "seed 86,400,000, the next midnight");
    // This row exists in the table but its kind is numbered in another layout, so being a known
    // row is not enough. The last row takes the first index past the end of the table.
    row(TProblemKind::ClockReading, Row, int(RowIndexOf(TProblemKind::Conversion)),
        "the row of 単位の換算");
    row(TProblemKind::ClockReading, Row, int(KindRows.size()), "a row beyond the table");
}

void tst_SheetNumber::clockSettingsNoDialogMakesOpenNothing()
{
    QFETCH(int, kind);
    QFETCH(int, field);
    QFETCH(int, code);
    TSheet sheet;
    sheet.Settings = KindRowOf(TProblemKind(kind)).Defaults();
    sheet.Seed = 4321;
    // The defaults open as themselves, so the field changed is what makes the difference.
    QVERIFY(SheetFromNumber(CraftedClock(CodesOf(sheet))));
    TClockCodes codes = CodesOf(sheet);
    // Indexed by the values of TClockField, so both lists must keep the same order. Row comes last
    // in them, although it is the first member of TClockCodes.
    int* const fields[] = { &codes.Level, &codes.Grade, &codes.HelperNumbers, &codes.ShortHand,
        &codes.TimeUnits, &codes.Seed, &codes.Row };
    *fields[field] = code;
    const QString crafted = CraftedClock(codes);
    QVERIFY2(!SheetFromNumber(crafted), qPrintable(crafted));
    // A replaced row has no counterpart in the settings, which name their kind by an enum and not
    // by an index. Only the number can be tried in that case.
    if (field == Row)
        return;
    // Puts the changed codes back into settings, adding the 1 that CodesOf took off the grade, so
    // the writer is tried with the same impossible choice as the reader.
    TClockChoices& clock = sheet.Settings.Choices.Clock;
    clock.Level = TClockLevel(codes.Level);
    clock.Grade = codes.Grade + 1;
    clock.HelperNumbers = codes.HelperNumbers != 0;
    clock.ShortHandDrawn = codes.ShortHand != 0;
    clock.TimeUnits = TTimeUnits(codes.TimeUnits);
    sheet.Seed = codes.Seed;
    QVERIFY2(SheetNumber(sheet).isEmpty(), qPrintable(SheetNumber(sheet)));
}

// Numbers of clock sheets as they are printed today, with the answers their keys give: they go on
// opening these sheets.
void tst_SheetNumber::printedClockSheetsOpenAsPrinted_data()
{
    // The answers are written out instead of being worked out by the program, so a change to the
    // way clock problems are drawn fails here even where the number itself still reads the same.
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("kind"); // TProblemKind
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("とけいの よみかた, 1分ごと, grade 1, helper numbers, at noon")
        << QStringLiteral("5BS1-96BG-0C8") << int(TProblemKind::ClockReading)
        << QStringList { "10じ34ふん", "4じ49ふん", "5じ33ぷん", "10じ49ふん", "2じ47ふん",
               "8じ41ぷん" };
    QTest::newRow("とけいの はりを かこう, 5分ごと, grade 2, short hand, the day's last ms")
        << QStringLiteral("5CJJ-JCPZ-ZZ6") << int(TProblemKind::ClockDrawing)
        << QStringList { "3時15分", "7時35分", "12時50分", "7時15分", "10時15分", "1時15分" };
    // After row 13, D, the symbol 4 is 00100: level 0, grade code 2 for grade 3, and no helper
    // numbers. The remaining six symbols before the check are 0, seed included.
    QTest::newRow("時こくと時間, grade 3, seed 0")
        << QStringLiteral("5D40-0000-01B") << int(TProblemKind::ElapsedTime)
        << QStringList { "7時20分", "50分", "5時30分", "3時間45分", "午前10時35分", "35分" };
    // Here the second 4 is 00100 in the next group of fields: no short hand, units 1 and the
    // seed's top two bits. BRRAE then gives the seed 12,345,678.
    QTest::newRow("時間の たんい, 時間と分")
        << QStringLiteral("5E44-BRRA-EKT") << int(TProblemKind::TimeUnits)
        << QStringList { "90分", "125分", "2時間20分", "1時間25分", "175分", "2時間45分", "300分",
               "120分", "240分", "1時間55分", "180分", "100分" };
}

void tst_SheetNumber::printedClockSheetsOpenAsPrinted()
{
    QFETCH(QString, number);
    QFETCH(int, kind);
    QFETCH(QStringList, answers);
    const std::optional<TSheet> read = SheetFromNumber(number);
    QVERIFY(read);
    QCOMPARE(int(read->Settings.Kind), kind);
    QStringList keyed;
    // Collects the answers in the order of the problems, since the key on paper goes by position.
    // The comparison of the whole lists also checks how many problems there are.
    for (const TProblem& problem : KindRowOf(read->Settings).ProblemsOf(*read))
        keyed << problem.Answer;
    QCOMPARE(keyed, answers);
    QCOMPARE(SheetNumber(*read), number);
}

// Runs the tests without creating an application object, which is enough as long as nothing here
// needs an event loop or a window. The moc output has to be included after it because the class
// with Q_OBJECT is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_SheetNumber)
#include "tst_sheetnumber.moc"
