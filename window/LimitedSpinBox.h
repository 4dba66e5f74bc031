#pragma once

#include <QAbstractSpinBox>
#include <QString>
#include <utility>

// The largest number typed with one digit more than `limit` has: room in a box to type a value
// beyond its limit.
inline int TypableBeyond(int limit)
{
    int typable = 9;
    for (int rest = limit / 10; rest > 0; rest /= 10)
        typable = typable * 10 + 9;
    return typable * 10 + 9;
}

// A number box (QSpinBox or QDoubleSpinBox) with limits its arrows stop at, while typing may go
// past them, so that a value beyond a limit stays in the box to be told, where Qt's own box
// would drop the key, or keep its old value behind the digits typed, without a word.
template <typename Box> class TLimitedSpinBox : public Box
{
public:
    using TValue = decltype(std::declval<Box>().value());

    explicit TLimitedSpinBox(QWidget* parent = nullptr)
        : Box(parent)
    { }

    // Values from `minimum` to `limit`; typing may go on to `typable`.
    void SetLimit(TValue minimum, TValue limit, TValue typable)
    {
        FLeast = minimum;
        FLimit = limit;
        this->setRange(minimum, typable);
    }
    // Values from `least` on, where the box may hold `minimum` to `limit`: a value typed below
    // `least` (a 0 where the least is 1) stays in the box to be told too.
    void SetLimits(TValue minimum, TValue least, TValue limit, TValue typable)
    {
        SetLimit(minimum, limit, typable);
        FLeast = least;
    }
    TValue Least() const { return FLeast; }
    TValue Limit() const { return FLimit; }
    bool BeyondLimit() const { return this->value() > FLimit; }
    bool BelowLeast() const { return this->value() < FLeast; }

    void stepBy(int steps) override
    {
        Box::stepBy(steps);
        if (BeyondLimit() && steps > 0)
            this->setValue(FLimit);
        if (BelowLeast() && steps < 0)
            this->setValue(FLeast);
    }

protected:
    QAbstractSpinBox::StepEnabled stepEnabled() const override
    {
        QAbstractSpinBox::StepEnabled enabled = Box::stepEnabled();
        if (this->value() >= FLimit)
            enabled &= ~QAbstractSpinBox::StepUpEnabled;
        if (this->value() <= FLeast)
            enabled &= ~QAbstractSpinBox::StepDownEnabled;
        return enabled;
    }

private:
    TValue FLeast {};
    TValue FLimit {};
};
