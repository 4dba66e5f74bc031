#include "SchoolCell.h"

#include "Problem.h"
#include "SchoolSheetLayout.h"
#include "SheetFont.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int NumberPixels = 22;
// The problems' numbers as the sheet writes them, in a table rather than computed, so that the
// web page's faces, made of the characters the sources write, hold them.
int TopOfTallest(const std::vector<QRect>& places)
{
    int top = places.front().top();
    for (const QRect& place : places)
        top = std::min(top, place.top());
    return top;
}

} // namespace

TSchoolCell::TSchoolCell(QWidget* parent)
    : QWidget(parent)
{ }

void TSchoolCell::SetNumber(int number)
{
    if (number == FNumber)
        return;
    FNumber = number;
    update();
}

void TSchoolCell::SetProblem(const TSchoolKind& kind, int amount, const TSchoolCellLook& look)
{
    // Kinds are compared by address and only the pointer is kept, so the kind must outlive its use
    // here.
    if (FKind == &kind && FAmount == amount && FLook == look)
        return;
    FKind = &kind;
    FAmount = amount;
    FLook = look;
    setAccessibleDescription(ProblemDescription(kind, amount));
    update();
}

// The part-full one is the last; a problem of whole containers only has none.
std::vector<TSchoolContainer> TSchoolCell::Containers(
    const TSchoolKind& kind, int amount, const TSchoolCellLook& look)
{
    std::vector<TSchoolContainer> containers;
    for (const TContainerFill& shown : ContainersOf(kind, amount)) {
        // The gauge counts a fill in its own marks: a full 1dLます holds 10 of them.
        const int fill = shown.Fill * TSchoolContainer::Capacity(shown.Container) / shown.Holds;
        containers.emplace_back(
            shown.Container, fill, look.NumberedMarks && !shown.Full(), look.Water);
        containers.back().SetMarkReading(kind.MarkReading);
        // The sheet's step counts the kind's amounts; a smaller container keeps its own marks.
        if (shown.Container == kind.Container)
            containers.back().SetMarkStep(look.MarkStep);
    }
    return containers;
}

std::vector<QRect> TSchoolCell::ContainerPlaces(
    const std::vector<TSchoolContainer>& containers, double scale, const QRect& area)
{
    std::vector<QRect> places;
    double left = area.left();
    for (const TSchoolContainer& container : containers) {
        if (!places.empty())
            left += TSchoolSheetLayout::GapBefore(container.NumberedMarks()) * scale;
        const QSize natural
            = TSchoolContainer::NaturalSize(container.Kind(), container.NumberedMarks());
        const QSize size(
            int(std::lround(natural.width() * scale)), int(std::lround(natural.height() * scale)));
        places.emplace_back(
            QPoint(int(std::lround(left)), area.bottom() + 1 - size.height()), size);
        left += natural.width() * scale;
    }
    return places;
}

void TSchoolCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect(), FKind, FAmount, FNumber, FLook);
}

// The number stands just above the containers, whatever their size, so that it is read with
// them. The cell is drawn from its own top-left corner, as its widget draws it, so that its
// containers round to the same pixels wherever the cell stands.
void TSchoolCell::Paint(QPainter& painter, const QRect& cell, const TSchoolKind* kind, int amount,
    int number, const TSchoolCellLook& look)
{
    const int numberHeight = TSchoolSheetLayout::NumberHeight;
    const QRect area(0, numberHeight, cell.width(), cell.height() - numberHeight);
    std::vector<TSchoolContainer> containers;
    std::vector<QRect> places;
    if (kind) {
        containers = Containers(*kind, amount, look);
        places = ContainerPlaces(containers, look.Scale, area);
    }
    painter.save();
    painter.translate(cell.topLeft());
    if (number > 0) {
        const int top = places.empty() ? 0 : std::max(0, TopOfTallest(places) - numberHeight);
        painter.save();
        painter.setFont(SheetFont(NumberPixels));
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, top, cell.width(), numberHeight), Qt::AlignLeft | Qt::AlignTop,
            CircledNumberText(number));
        painter.restore();
    }
    for (std::size_t i = 0; i < containers.size(); ++i)
        containers[i].Paint(painter, places[i]);
    painter.restore();
}
