#include "RoundHalfAway.h"
#include "SchoolCell.h"
#include "SchoolContainer.h"
#include "SchoolSheetLayout.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(TProblemKind)
Q_DECLARE_METATYPE(TMarkReading)

namespace {

// A cell of a sheet of `kind` with its most containers, numbered, and how it draws.
struct TSheetCell
{
    QSize Size;
    TSchoolCellLook Look;
};

TSheetCell SheetCellOf(const TSchoolKind& kind)
{
    const TSchoolSheetLayout layout(kind, kind.MaxContainers, true);
    TSchoolCellLook look;
    look.Scale = layout.ContainerScale();
    return { layout.CellPlace(0).size(), look };
}

QRect AreaOf(QSize cell)
{
    return QRect(0, TSchoolSheetLayout::NumberHeight, cell.width(),
        cell.height() - TSchoolSheetLayout::NumberHeight);
}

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
    void containersStandSideBySideThePartFullOneLast_data();
    void containersStandSideBySideThePartFullOneLast();
    void theNumberStandsAboveTheContainers();
    void litreAndDecilitreMasuStandTogetherAtOneScale();
    void countedContainersAgreeWithTheAnswer();
    void marksReadAsTheKindReadsThem_data();
    void marksReadAsTheKindReadsThem();
};

void tst_SchoolCell::levelsStandOnTheirMarks_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<double>("zoom");

    for (const TSchoolKind& kind : SchoolKinds) {
        // Full 1Lます and 1dLます: a few, the most in a row of the default range, the widest.
        if (kind.RestAmount > 0) {
            for (int amount : { 3, 10, 19, 23, 28 })
                QTest::addRow("%s, %d, 300 dpi", kind.MenuItem, amount)
                    << kind.Kind << amount << 300 / 96.0;
            continue;
        }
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
    const TSheetCell sheetCell = SheetCellOf(school);
    TSchoolCell cell;
    cell.resize(sheetCell.Size);
    cell.SetProblem(school, amount, sheetCell.Look);
    const QImage image = Drawn(cell, zoom);

    const std::vector<TSchoolContainer> containers
        = TSchoolCell::Containers(school, amount, sheetCell.Look);
    const std::vector<QRect> places
        = TSchoolCell::ContainerPlaces(containers, sheetCell.Look.Scale, AreaOf(sheetCell.Size));
    QCOMPARE(places.size(), ContainerFills(school, amount).size());
    for (std::size_t i = 0; i < containers.size(); ++i) {
        const QRect place = places[i];
        const int expected
            = RoundHalfAway(TSchoolContainer::MarkRow(containers[i].Kind(), containers[i].Fill(),
                                place, containers[i].NumberedMarks())
                * zoom);
        // A column inside the walls, clear of the marks and numbers on the left.
        const int column = int((place.left() + place.width() * 0.7) * zoom);
        const int found
            = SurfaceRow(image, column, int(place.top() * zoom), int((place.bottom() + 1) * zoom));
        QVERIFY2(std::abs(found - expected) <= (zoom > 1 ? 1 : 0),
            qPrintable(QStringLiteral("container %1 of %2: surface on row %3, its mark on %4")
                           .arg(i + 1)
                           .arg(containers.size())
                           .arg(found)
                           .arg(expected)));
    }
}

void tst_SchoolCell::containersStandSideBySideThePartFullOneLast_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("containers");
    QTest::addColumn<bool>("partFull");
    QTest::newRow("1Lます 3L4dL") << TProblemKind::LitreMasu << 34 << 4 << true;
    QTest::newRow("1Lます 3L") << TProblemKind::LitreMasu << 30 << 3 << false;
    QTest::newRow("1Lます 7dL") << TProblemKind::LitreMasu << 7 << 1 << true;
    QTest::newRow("1dLます 2dL50mL") << TProblemKind::DecilitreMasu << 25 << 3 << true;
    QTest::newRow("1Lの計量カップ 370 mL") << TProblemKind::LitreMeasuringCup << 370 << 1 << true;
    QTest::newRow("1Lますと1dLます 2L3dL")
        << TProblemKind::LitreAndDecilitreMasu << 23 << 5 << false;
    QTest::newRow("1Lますと1dLます 1L9dL, the most of the default range")
        << TProblemKind::LitreAndDecilitreMasu << 19 << 10 << false;
    QTest::newRow("1Lますと1dLます 2L8dL, the widest row")
        << TProblemKind::LitreAndDecilitreMasu << 28 << 10 << false;
    QTest::newRow("1dLます・小数 3.3dL") << TProblemKind::DecilitreMasuDecimal << 33 << 4 << true;
}

// In one row on the cell's bottom, left to right and apart, all of one size; only the
// part-full one, the last, carries the numbers of its marks, in a column left of it.
void tst_SchoolCell::containersStandSideBySideThePartFullOneLast()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, amount);
    QFETCH(int, containers);
    QFETCH(bool, partFull);
    const TSchoolKind& school = *SchoolKindOf(kind);
    const TSheetCell sheetCell = SheetCellOf(school);
    const std::vector<TSchoolContainer> shown
        = TSchoolCell::Containers(school, amount, sheetCell.Look);
    QCOMPARE(int(shown.size()), containers);
    const QRect area = AreaOf(sheetCell.Size);
    const std::vector<QRect> places
        = TSchoolCell::ContainerPlaces(shown, sheetCell.Look.Scale, area);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QSize body = TSchoolContainer::NaturalSize(shown[i].Kind(), false);
        const QSize numbered = TSchoolContainer::NaturalSize(shown[i].Kind(), true);
        const bool last = i + 1 == shown.size();
        QCOMPARE(shown[i].NumberedMarks(), last && partFull);
        QCOMPARE(shown[i].Fill() < TSchoolContainer::Capacity(shown[i].Kind()), last && partFull);
        QVERIFY(area.contains(places[i]));
        QCOMPARE(places[i].bottom(), area.bottom());
        const QSize natural = shown[i].NumberedMarks() ? numbered : body;
        QVERIFY(std::abs(places[i].width() - natural.width() * sheetCell.Look.Scale) <= 1);
        QVERIFY(std::abs(places[i].height() - natural.height() * sheetCell.Look.Scale) <= 1);
        if (i > 0)
            QVERIFY(places[i].left() > places[i - 1].right());
    }
}

// ① … ⑥ in the cell's top left part, above the containers' ink and clear of it.
void tst_SchoolCell::theNumberStandsAboveTheContainers()
{
    const TSchoolKind& school = *SchoolKindOf(TProblemKind::LitreMasu);
    const TSheetCell sheetCell = SheetCellOf(school);
    TSchoolCell cell;
    cell.resize(sheetCell.Size);
    cell.SetProblem(school, 34, sheetCell.Look);
    const QImage without = Drawn(cell, 1);
    cell.SetNumber(3);
    QCOMPARE(cell.Number(), 3);
    const QImage with = Drawn(cell, 1);
    QRect number;
    QRect containers;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                number |= QRect(x, y, 1, 1);
            if (qGray(without.pixel(x, y)) < 250)
                containers |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(number.isValid() && containers.isValid());
    QVERIFY(number.bottom() < containers.top());
    QVERIFY(number.left() < sheetCell.Size.width() / 8);
    QVERIFY(number.height() >= 12);
}

// 2L3dL counted as the first lesson counts it: two full 1Lます and three full 1dLます in one
// row at one scale, each cup smaller than a box as the real ones are, and every level at the
// brim.
void tst_SchoolCell::litreAndDecilitreMasuStandTogetherAtOneScale()
{
    std::vector<TSchoolContainer> containers;
    for (int i = 0; i < 2; ++i)
        containers.emplace_back(TContainerKind::LitreMasu, 10, false);
    for (int i = 0; i < 3; ++i)
        containers.emplace_back(TContainerKind::DecilitreMasu, 10, false);
    const QRect area(0, 0, 700, 200);
    constexpr double Scale = 1.2;
    const std::vector<QRect> places = TSchoolCell::ContainerPlaces(containers, Scale, area);
    QCOMPARE(places.size(), containers.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        QCOMPARE(places[i].bottom(), area.bottom());
        QVERIFY(area.contains(places[i]));
        if (i > 0)
            QVERIFY(places[i].left() > places[i - 1].right());
    }
    QCOMPARE(places[0].size(), places[1].size());
    QCOMPARE(places[2].size(), places[4].size());
    QVERIFY(places[2].width() < places[0].width() && places[2].height() < places[0].height());

    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (std::size_t i = 0; i < places.size(); ++i)
        containers[i].Paint(painter, places[i]);
    painter.end();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int column = places[i].left() + places[i].width() * 0.6;
        const int expected
            = RoundHalfAway(TSchoolContainer::MarkRow(containers[i].Kind(), 10, places[i], false));
        QCOMPARE(SurfaceRow(image, column, places[i].top(), places[i].bottom() + 1), expected);
    }
}

// A pupil counts the containers drawn: as many full 1Lます as the answer's L and as many full
// 1dLます as its dL, the boxes first, for every amount the kind can show.
void tst_SchoolCell::countedContainersAgreeWithTheAnswer()
{
    const TSchoolKind& school = *SchoolKindOf(TProblemKind::LitreAndDecilitreMasu);
    const TSchoolCellLook look = SheetCellOf(school).Look;
    for (int amount = school.Minimum; amount <= school.Maximum; ++amount) {
        int litres = 0;
        int decilitres = 0;
        bool boxesFirst = true;
        for (const TSchoolContainer& container : TSchoolCell::Containers(school, amount, look)) {
            QCOMPARE(container.Fill(), TSchoolContainer::Capacity(container.Kind()));
            QVERIFY(!container.NumberedMarks());
            if (container.Kind() == TContainerKind::LitreMasu) {
                boxesFirst = boxesFirst && decilitres == 0;
                ++litres;
            } else {
                QCOMPARE(container.Kind(), TContainerKind::DecilitreMasu);
                ++decilitres;
            }
        }
        QVERIFY(boxesFirst);
        QCOMPARE(AnswerParts(school, amount),
            (QStringList { QString::number(litres), QString::number(decilitres) }));
    }
}

void tst_SchoolCell::marksReadAsTheKindReadsThem_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<TMarkReading>("reading");
    QTest::addColumn<int>("fill"); // of the last container, in its own marks
    QTest::newRow("1dLます in mL") << TProblemKind::DecilitreMasu << 33 << TMarkReading::Units << 3;
    QTest::newRow("1dLます in tenths of a dL")
        << TProblemKind::DecilitreMasuDecimal << 33 << TMarkReading::Tenths << 3;
    QTest::newRow("1Lます in dL") << TProblemKind::LitreMasu << 17 << TMarkReading::Units << 7;
}

// The part-full container reads its marks as its kind's answers are written: 0.3 of a 1dLます
// for 3.3dL, 30 mL for 3dL30mL.
void tst_SchoolCell::marksReadAsTheKindReadsThem()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, amount);
    QFETCH(TMarkReading, reading);
    QFETCH(int, fill);
    const TSchoolKind& school = *SchoolKindOf(kind);
    TSchoolCellLook look = SheetCellOf(school).Look;
    look.NumberedMarks = true;
    const std::vector<TSchoolContainer> shown = TSchoolCell::Containers(school, amount, look);
    QCOMPARE(shown.back().Fill(), fill);
    QVERIFY(shown.back().NumberedMarks());
    for (const TSchoolContainer& container : shown)
        QCOMPARE(container.MarkReading(), reading);
}

QTEST_MAIN(tst_SchoolCell)
#include "tst_schoolcell.moc"
