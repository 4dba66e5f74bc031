#pragma once

#include <QStringList>
#include <vector>

// The amounts a draw may still pick: the lower end, then every step above it up to the upper
// end, less those already drawn. The series is kept as its first value, step and length rather
// than as one entry per amount, so that a lower end typed far below zero neither hangs the draw
// nor fills the memory; picking stays uniform over the same candidates.
class TCandidateList
{
public:
    // The lower end is always a candidate, even above the upper end.
    void Fill(qint32 lowerEnd, qint32 step, qint32 upperEnd);

    qint64 Count() const;
    // Both raise EListError for an index outside 0 … Count() - 1.
    qint32 At(qint64 index) const;
    void Delete(qint64 index);

    // The candidates as decimal texts, in order; for lists of a sensible length.
    QStringList Items() const;

private:
    qint64 SeriesIndex(qint64 index) const;

    qint64 FFirst = 0;
    qint64 FStep = 1;
    qint64 FSeriesLength = 0;
    std::vector<qint64> FDeleted; // series indexes already taken, ascending
};
