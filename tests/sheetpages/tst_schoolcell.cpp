#include "RoundHalfAway.h"
#include "SchoolCell.h"
#include "SchoolContainer.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)

namespace {

const QRgb kNavy = qRgb(0, 0, 128);
constexpr QSize CellSize(260, 280); // a problem's place on the sheet

// The cell drawn at `zoom` device pixels a sheet pixel: 1 for the screen, 300 / 96 for a
// 300 dpi page.
QImage Drawn(TSchoolCell& cell, double zoom)
{
    QImage image((QSizeF(cell.size()) * zoom).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    cell.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The first row of `column`, from `top` down, that holds the liquid's surface; -1 for none.
int SurfaceRow(const QImage& image, int column, int top, int bottom)
{
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        const QRgb pixel = image.pixel(column, y);
        if (qBlue(pixel) > 90 && qRed(pixel) < 60 && qGreen(pixel) < 60)
            return y;
    }
    return -1;
}

} // namespace

class tst_SchoolCell : public QObject
{
    Q_OBJECT

private slots:
    void levelsStandOnTheirMarks_data();
    void levelsStandOnTheirMarks();
    void everyContainerOfASheetHasOneSize();
    void containersStandOnTheCellsBottom_data();
    void containersStandOnTheCellsBottom();
};

void tst_SchoolCell::levelsStandOnTheirMarks_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<double>("zoom");

    for (const TSchoolKind& kind : SchoolKinds) {
        // One container, two, three and four, the last one partly filled where it can be.
        for (int containers = 1; containers <= kind.MaxContainers; ++containers) {
            const int amount = std::min(kind.Maximum,
                (containers - 1) * kind.ContainerAmount + kind.ContainerAmount * 3 / 10 + 1);
            for (double zoom : { 1.0, 300 / 96.0 })
                QTest::addRow("%s, %d, %s", kind.MenuItem, amount, zoom == 1 ? "screen" : "300 dpi")
                    << kind.Kind << amount << zoom;
        }
        QTest::addRow("%s, the most, screen", kind.MenuItem) << kind.Kind << kind.Maximum << 1.0;
    }
}

// Every container's surface lies on the row of the mark of its fill, in the place the cell
// gives it, on the screen and on a page.
void tst_SchoolCell::levelsStandOnTheirMarks()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, amount);
    QFETCH(double, zoom);

    const TSchoolKind& school = *SchoolKindOf(kind);
    TSchoolCell cell;
    cell.resize(CellSize);
    cell.SetProblem(school, amount, true);
    const QImage image = Drawn(cell, zoom);

    const std::vector<int> fills = ContainerFills(school, amount);
    const std::vector<QRect> places
        = TSchoolCell::ContainerPlaces(school, CellSize, int(fills.size()));
    QCOMPARE(places.size(), fills.size());
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const QRect place = places[i];
        const int expected
            = RoundHalfAway(TSchoolContainer::MarkRow(school.Container, fills[i], place) * zoom);
        // A column inside the walls, clear of the marks and numbers on the left.
        const int column = int((place.left() + place.width() * 0.6) * zoom);
        const int found
            = SurfaceRow(image, column, int(place.top() * zoom), int((place.bottom() + 1) * zoom));
        QVERIFY2(std::abs(found - expected) <= (zoom > 1 ? 1 : 0),
            qPrintable(QStringLiteral("container %1 of %2: surface on row %3, its mark on %4")
                           .arg(i + 1)
                           .arg(fills.size())
                           .arg(found)
                           .arg(expected)));
    }
}

// A cell of one container and a cell of four draw their containers at one size.
void tst_SchoolCell::everyContainerOfASheetHasOneSize()
{
    for (const TSchoolKind& kind : SchoolKinds) {
        const std::vector<QRect> one = TSchoolCell::ContainerPlaces(kind, CellSize, 1);
        const std::vector<QRect> most
            = TSchoolCell::ContainerPlaces(kind, CellSize, kind.MaxContainers);
        QCOMPARE(int(most.size()), kind.MaxContainers);
        for (const QRect& place : most) {
            QCOMPARE(place.size(), one.front().size());
            QVERIFY(QRect(QPoint(), CellSize).contains(place));
        }
        for (std::size_t i = 1; i < most.size(); ++i)
            QVERIFY(!most[i].intersects(most[i - 1]));
    }
}

void tst_SchoolCell::containersStandOnTheCellsBottom_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("count");
    for (const TSchoolKind& kind : SchoolKinds) {
        for (int count = 1; count <= kind.MaxContainers; ++count)
            QTest::addRow("%s, %s: %d", kind.MenuItem, kind.Name, count) << kind.Kind << count;
    }
}

// The containers of a problem stand on the cell's bottom, as the cup of a measuring-cup sheet
// does: the last row of them stands on it, a problem of one row never stands in the top row,
// and no two containers share room.
void tst_SchoolCell::containersStandOnTheCellsBottom()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, count);

    const std::vector<QRect> places
        = TSchoolCell::ContainerPlaces(*SchoolKindOf(kind), CellSize, count);
    QCOMPARE(int(places.size()), count);
    const QRect cell(QPoint(0, 0), CellSize);
    int lowest = 0;
    for (const QRect& place : places) {
        QVERIFY(cell.contains(place));
        lowest = std::max(lowest, place.y() + place.height());
    }
    QCOMPARE(lowest, CellSize.height());
    // As many as fit across the cell take one row, and every one of them stands on the bottom.
    const int across = CellSize.width() / places.front().width();
    if (count <= across) {
        for (const QRect& place : places)
            QCOMPARE(place.y() + place.height(), CellSize.height());
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j)
            QVERIFY(!places[i].intersects(places[j]));
    }
}

QTEST_MAIN(tst_SchoolCell)
#include "tst_schoolcell.moc"
