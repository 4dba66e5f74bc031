#include "ShrunkAccessible.h"

#include "ShrinkToFit.h"

#include <QAccessibleWidget>
#include <QScopedValueRollback>

namespace {

bool& Installed()
{
    static bool installed = false;
    return installed;
}

QWidget* WidgetOf(const QAccessibleInterface* accessible)
{
    QObject* object = accessible->object();
    return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

// The interface of one widget as Qt or the program made it, kept in Qt's cache, with the places
// it reports moved to where they are seen. Everything else is said by the interface itself, and
// its children, parent and focus are the wrapped interfaces Qt's cache gives for their widgets.
class TSeenAccessible : public QAccessibleInterface, public QAccessibleTextInterface
{
public:
    explicit TSeenAccessible(QAccessibleInterface* own)
        : FOwn(own)
    { }

    bool isValid() const override { return FOwn->isValid(); }
    QObject* object() const override { return FOwn->object(); }
    QWindow* window() const override { return FOwn->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        return FOwn->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return FOwn->focusChild(); }
    // The own interface looks among its children by their rectangles, which are seen ones, and
    // takes the first that holds the point: of widgets that overlap there, the lowest. The one
    // seen there is the topmost, the last of them.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* found = FOwn->childAt(x, y);
        if (!found || !WidgetOf(found))
            return found;
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* above = child(i);
            if (!above || above == found)
                break;
            if (WidgetOf(above) && above->rect().contains(x, y))
                return above;
        }
        return found;
    }
    QAccessibleInterface* parent() const override { return FOwn->parent(); }
    QAccessibleInterface* child(int index) const override { return FOwn->child(index); }
    int childCount() const override { return FOwn->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return FOwn->indexOfChild(child);
    }
    QString text(QAccessible::Text kind) const override { return FOwn->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        FOwn->setText(kind, text);
    }
    QRect rect() const override { return Seen(FOwn->rect()); }
    QAccessible::Role role() const override { return FOwn->role(); }
    QAccessible::State state() const override { return FOwn->state(); }
    QColor foregroundColor() const override { return FOwn->foregroundColor(); }
    QColor backgroundColor() const override { return FOwn->backgroundColor(); }
    void virtual_hook(int id, void* data) override { FOwn->virtual_hook(id, data); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return Text() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return FOwn->interface_cast(type);
    }

    // The text of an edit, its characters where they are seen.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        Text()->selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return Text()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override
    {
        Text()->addSelection(startOffset, endOffset);
    }
    void removeSelection(int index) override { Text()->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        Text()->setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return Text()->cursorPosition(); }
    void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return Text()->text(startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return Text()->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return Text()->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return Text()->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return Text()->characterCount(); }
    QRect characterRect(int offset) const override { return Seen(Text()->characterRect(offset)); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Text()->offsetAtPoint(TShrinkToFit::Lying(WidgetOf(FOwn), point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Text()->scrollToSubstring(startIndex, endIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return Text()->attributes(offset, startOffset, endOffset);
    }

private:
    QAccessibleTextInterface* Text() const { return FOwn->textInterface(); }

    QRect Seen(const QRect& onScreen) const
    {
        const QWidget* widget = WidgetOf(FOwn);
        return widget && !onScreen.isNull() ? TShrinkToFit::Seen(widget, onScreen) : onScreen;
    }

    QAccessibleInterface* FOwn; // Qt's cache deletes it with the widget
};

// The area, whose objects are its widget's alone: the picture over the widget draws what the
// widget's objects say.
class TShrinkToFitAccessible : public QAccessibleWidget
{
public:
    explicit TShrinkToFitAccessible(TShrinkToFit* fit)
        : QAccessibleWidget(fit, QAccessible::Client)
    { }

    int childCount() const override { return Shown() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Shown() ? QAccessible::queryAccessibleInterface(Shown()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && Shown() && child->object() == Shown() ? 0 : -1;
    }

private:
    QWidget* Shown() const { return static_cast<TShrinkToFit*>(widget())->Widget(); }
};

// Every widget's interface, wrapped: a widget may be made before it is put in a shrinking area,
// and an area shrinks and grows again with its window, so each interface asks where it is
// seen whenever it is asked where it is.
QAccessibleInterface* SeenWhereDrawn(const QString&, QObject* object)
{
    // While the interface to wrap is made, by the factory that makes it.
    static bool making = false;
    if (making || !object || !object->isWidgetType())
        return nullptr;
    if (auto* fit = qobject_cast<TShrinkToFit*>(object))
        return new TShrinkToFitAccessible(fit);
    QAccessibleInterface* own = nullptr;
    {
        const QScopedValueRollback<bool> guard(making, true);
        own = QAccessible::queryAccessibleInterface(object);
    }
    return own ? new TSeenAccessible(own) : nullptr;
}

} // namespace

// Qt asks the factory installed last first: the wrapping stays the last one installed.
void ReportControlsWhereSeen()
{
    if (Installed())
        return;
    Installed() = true;
    QAccessible::installFactory(SeenWhereDrawn);
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    QAccessible::installFactory(factory);
    if (Installed()) {
        QAccessible::removeFactory(SeenWhereDrawn);
        QAccessible::installFactory(SeenWhereDrawn);
    }
}
