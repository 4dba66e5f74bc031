#include "SpinEdit.h"

#include "ErrorBox.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <limits>

namespace {

// Full-width digits and signs, as a Japanese input method gives them, lie this far above ASCII.
constexpr char16_t kFullWidthOffset = 0xFEE0;

QChar FoldFullWidth(QChar c)
{
    const char16_t code = c.unicode();
    const bool fullWidthDigit = code >= u'０' && code <= u'９';
    if (fullWidthDigit || code == u'＋' || code == u'－')
        return QChar(char16_t(code - kFullWidthOffset));
    return c;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}

} // namespace

// The text field inside the spin edit. It tells its owner when it has finished an event, so that
// a notification never runs while the field is still half-way through a key press or a paste
// (a handler may well replace the very text the field is working on).
class TSpinEdit::EditField : public QLineEdit
{
public:
    explicit EditField(TSpinEdit* owner)
        : QLineEdit(owner)
        , FOwner(owner)
    {
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (FOwner)
                FOwner->FieldTextChanged();
        });
    }

    bool Busy() const { return FDepth > 0; }
    void ForgetOwner() { FOwner = nullptr; }

protected:
    bool event(QEvent* event) override
    {
        ++FDepth;
        const bool handled = QLineEdit::event(event);
        --FDepth;
        if (FDepth == 0 && FOwner)
            FOwner->NotifyTyping();
        return handled;
    }

private:
    TSpinEdit* FOwner;
    int FDepth = 0;
};

TSpinEdit::TSpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
    , FField(new EditField(this))
    , FText(QStringLiteral("0"))
{
    setLineEdit(FField);
    FField->setText(FText);
    // Qt's spin box takes the focus from the wheel too, and with it the next notch.
    setFocusPolicy(Qt::StrongFocus);
}

TSpinEdit::~TSpinEdit()
{
    FField->ForgetOwner();
}

int TSpinEdit::Value() const
{
    bool ok = false;
    const int value = FField->text().toInt(&ok, 10);
    return ok ? value : FMinValue;
}

int TSpinEdit::MinValue() const
{
    return FMinValue;
}

int TSpinEdit::MaxValue() const
{
    return FMaxValue;
}

int TSpinEdit::Increment() const
{
    return FIncrement;
}

QString TSpinEdit::Text() const
{
    return FField->text();
}

void TSpinEdit::SetValue(int value)
{
    // Equal bounds mean "no bounds".
    if (FMinValue != FMaxValue) {
        if (value < FMinValue)
            value = FMinValue;
        else if (value > FMaxValue)
            value = FMaxValue;
    }
    const QString text = QString::number(value);
    if (text == FField->text())
        return;
    WriteText(text);
    Change();
}

// The bounds are stored only: the text stays as it is until the next assignment or exit.
void TSpinEdit::SetMinValue(int value)
{
    FMinValue = value;
    updateGeometry();
}

void TSpinEdit::SetMaxValue(int value)
{
    FMaxValue = value;
    updateGeometry();
}

void TSpinEdit::SetIncrement(int value)
{
    FIncrement = value;
}

void TSpinEdit::SetOnChange(TNotifyEvent handler)
{
    FOnChange = std::move(handler);
}

QSize TSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int widest = qMax(metrics.horizontalAdvance(QString::number(FMinValue)),
        metrics.horizontalAdvance(QString::number(FMaxValue)));
    // Room for one blank and the blinking cursor besides the widest bound.
    const QSize contents(widest + metrics.horizontalAdvance(u' ') + 2, FField->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

QSize TSpinEdit::minimumSizeHint() const
{
    return sizeHint();
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = FoldFullWidth(input.at(i));
        if (!IsDigit(c) && !(i == 0 && IsSign(c)))
            return QValidator::Invalid;
        input[i] = c;
    }
    return QValidator::Acceptable;
}

void TSpinEdit::stepBy(int steps)
{
    Dispatch([this, steps] {
        constexpr qint64 lowest = std::numeric_limits<int>::min();
        constexpr qint64 highest = std::numeric_limits<int>::max();
        const qint64 target = qint64(Value()) + qint64(steps) * FIncrement;
        SetValue(int(qBound(lowest, target, highest)));
    });
}

void TSpinEdit::clear()
{
    FField->clear();
    NotifyTyping();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // Both directions stay open at the bounds: a step from a typed value beyond a bound brings
    // it back to that bound.
    return isReadOnly() ? StepEnabled(StepNone) : (StepUpEnabled | StepDownEnabled);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // The page keys move by one Increment, as the arrow keys do, not by Qt's ten steps.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        const bool up = event->key() == Qt::Key_PageUp;
        if (stepEnabled() & (up ? StepUpEnabled : StepDownEnabled))
            stepBy(up ? 1 : -1);
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // Another window, a popup menu or the menu bar (a bare Alt press gives it the focus) taking
    // the focus is no exit from the edit: the focus comes back to it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason)
        return;
    Dispatch([this] { Leave(); });
}

void TSpinEdit::FinishTyping()
{
    if (FTypedSinceLeft)
        Leave();
}

void TSpinEdit::Leave()
{
    FTypedSinceLeft = false;
    const int value = Value();
    if (value < FMinValue || value > FMaxValue)
        SetValue(value);
}

// A notch over an edit the pointer merely passes on its way down a scrolled window goes on to
// the window.
void TSpinEdit::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void TSpinEdit::SetValueByUser(int value)
{
    Dispatch([this, value] { SetValue(value); });
}

void TSpinEdit::WriteText(const QString& text)
{
    // FText first, so that the field's change signal recognises the assignment.
    FText = text;
    FTypingPending = false;
    FTypedSinceLeft = false;
    FField->setText(text);
#if QT_CONFIG(accessibility)
    QAccessibleValueChangeEvent accessibleEvent(this, Value());
    QAccessible::updateAccessibility(&accessibleEvent);
#endif
}

void TSpinEdit::FieldTextChanged()
{
    if (FField->text() == FText)
        return;
    FTypingPending = true;
    // A change from outside an event of the field (an assistive tool, a menu's paste) is
    // reported once control is back in the event loop.
    if (!FField->Busy())
        QMetaObject::invokeMethod(
            this, [this] { NotifyTyping(); }, Qt::QueuedConnection);
}

void TSpinEdit::NotifyTyping()
{
    if (!FTypingPending)
        return;
    FTypingPending = false;
    const QString text = FField->text();
    if (text == FText)
        return;
    FText = text;
    FTypedSinceLeft = true;
#if QT_CONFIG(accessibility)
    QAccessibleValueChangeEvent accessibleEvent(this, Value());
    QAccessible::updateAccessibility(&accessibleEvent);
#endif
    Dispatch([this] { Change(); });
}

void TSpinEdit::Change()
{
    if (!FOnChange)
        return;
    const TNotifyEvent handler = FOnChange;
    handler(this);
}
