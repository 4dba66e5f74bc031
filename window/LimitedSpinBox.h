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

// A number box (QSpinBox or QDoubleSpinBox) with a limit its arrows stop at, while typing may go
// past it, so that a value beyond the limit stays in the box to be told, where Qt's own box
// would drop the key without a word.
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
        FLimit = limit;
        this->setRange(minimum, typable);
    }
    TValue Limit() const { return FLimit; }
    bool BeyondLimit() const { return this->value() > FLimit; }

    void stepBy(int steps) override
    {
        Box::stepBy(steps);
        if (BeyondLimit() && steps > 0)
            this->setValue(FLimit);
    }

protected:
    QAbstractSpinBox::StepEnabled stepEnabled() const override
    {
        QAbstractSpinBox::StepEnabled enabled = Box::stepEnabled();
        if (this->value() >= FLimit)
            enabled &= ~QAbstractSpinBox::StepUpEnabled;
        return enabled;
    }

private:
    TValue FLimit {};
};
