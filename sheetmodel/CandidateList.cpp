/*
 * Holds an arithmetic series plus a sorted record of the places already taken, and translates a
 * position among the remaining candidates into a place in the series.
 */
#include "CandidateList.h"

#include "Errors.h"

#include <algorithm>

void TCandidateList::Fill(qint32 lowerEnd, qint32 step, qint32 upperEnd)
{
    FFirst = lowerEnd;
    FStep = step > 0 ? step : 1;
    // Widening to 64 bits keeps far-apart ends from overflowing; ends 1 and 10 with step 4 give 9
    // / 4 + 1 = 3 candidates: 1, 5 and 9.
    FSeriesLength = lowerEnd <= upperEnd ? (qint64(upperEnd) - lowerEnd) / FStep + 1 : 1;
    FDeleted.clear();
}

qint64 TCandidateList::Count() const
{
    return FSeriesLength - qint64(FDeleted.size());
}

qint64 TCandidateList::SeriesIndex(qint64 index) const
{
    if (index < 0 || index >= Count())
        throw EListError(index);
    // Every deleted entry at or before the position shifts it one place further along.
    qint64 seriesIndex = index;
    // With places 1 and 2 deleted, position 1 moves to 2, then 3.
    for (qint64 deleted : FDeleted) {
        if (deleted > seriesIndex)
            break;
        ++seriesIndex;
    }
    return seriesIndex;
}

qint32 TCandidateList::At(qint64 index) const
{
    return qint32(FFirst + SeriesIndex(index) * FStep);
}

void TCandidateList::Delete(qint64 index)
{
    const qint64 seriesIndex = SeriesIndex(index);
    // Inserting in order keeps FDeleted ascending, which the early break in SeriesIndex relies on.
    FDeleted.insert(std::upper_bound(FDeleted.begin(), FDeleted.end(), seriesIndex), seriesIndex);
}

QStringList TCandidateList::Items() const
{
    QStringList items;
    for (qint64 i = 0; i < Count(); ++i)
        items << QString::number(At(i));
    return items;
}
