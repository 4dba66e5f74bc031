#include "SchoolCell.h"

#include "SchoolContainer.h"

#include <QPainter>

namespace {

// A cell holds up to four containers in two rows of two; a kind of one container fills it.
constexpr int PlacesAcross = 2;

} // namespace

TSchoolCell::TSchoolCell(QWidget* parent)
    : QWidget(parent)
{ }

void TSchoolCell::SetProblem(const TSchoolKind& kind, int amount, bool numberedMarks, TColor water)
{
    if (FKind == &kind && FAmount == amount && FNumberedMarks == numberedMarks && FWater == water)
        return;
    FKind = &kind;
    FAmount = amount;
    FNumberedMarks = numberedMarks;
    FWater = water;
    setAccessibleDescription(ProblemDescription(kind, amount));
    update();
}

// The rows stand on the cell's bottom, so that one row of containers stands where the cup of the
// measuring-cup sheets stands.
std::vector<QRect> TSchoolCell::ContainerPlaces(const TSchoolKind& kind, QSize cell, int count)
{
    if (kind.MaxContainers <= 1)
        return { QRect(QPoint(), cell) };
    const int rows = (kind.MaxContainers + PlacesAcross - 1) / PlacesAcross;
    const QSize place(cell.width() / PlacesAcross, cell.height() / rows);
    const int rowsUsed = (count + PlacesAcross - 1) / PlacesAcross;
    std::vector<QRect> places;
    for (int i = 0; i < count; ++i) {
        const int row = rows - rowsUsed + i / PlacesAcross;
        places.emplace_back(QPoint(i % PlacesAcross * place.width(), row * place.height()), place);
    }
    return places;
}

void TSchoolCell::paintEvent(QPaintEvent*)
{
    if (!FKind)
        return;
    QPainter painter(this);
    const std::vector<int> fills = ContainerFills(*FKind, FAmount);
    const std::vector<QRect> places = ContainerPlaces(*FKind, size(), int(fills.size()));
    for (std::size_t i = 0; i < fills.size(); ++i)
        TSchoolContainer(FKind->Container, fills[i], FNumberedMarks, FWater)
            .Paint(painter, places[i]);
}
