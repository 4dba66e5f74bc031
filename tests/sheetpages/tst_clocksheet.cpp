#include "ClockSheet.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// The clock kinds' problems laid out on the sheet: dials a pupil reads on A4, each problem in a
// cell of its own, the key in red where it belongs and nowhere on the pupils' sheet.

namespace {

// The smallest a sheet's pixel prints: A4 in landscape less 12 mm margins, the sheet's 740
// pixels down its 186 mm.
constexpr double MillimetresPerSheetPixel = (210.0 - 2 * 12.0) / 740;

double DialMillimetres(const QRect& face)
{
    return face.width() / TClockFace::HelperRoom * MillimetresPerSheetPixel;
}

// The dial's own square within a face's rectangle.
QRect DialOf(const QRect& face)
{
    const int side = int(face.width() / TClockFace::HelperRoom);
    return QRect(face.center().x() - side / 2, face.center().y() - side / 2, side, side);
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

int RedPixels(const QImage& image, const QRect& within)
{
    int red = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            red += IsRed(image.pixel(x, y));
    }
    return red;
}

QImage Painted(const std::vector<TProblem>& problems, const TClockSheet::TLook& look, bool faces)
{
    QImage image(1028, 740, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (faces)
        TClockSheet::PaintFaces(painter, TClockSheet::Area, problems, look);
    else
        TClockSheet::PaintTimes(painter, TClockSheet::Area, problems, look);
    return image;
}

} // namespace

class TestClockSheet : public QObject
{
    Q_OBJECT

private slots:
    void everyDialIsAtLeast45mmAcross();
    void problemsStandInCellsOfTheirOwn();
    void theKeyIsRedWhereItBelongs_data();
    void theKeyIsRedWhereItBelongs();
    void theKeysHandsAreDarkGreyInBlackAndWhite();
};

void TestClockSheet::everyDialIsAtLeast45mmAcross()
{
    for (int i = 0; i < ClockFacesOnASheet; ++i) {
        const double across = DialMillimetres(TClockSheet::FaceRect(TClockSheet::Area, i));
        QVERIFY2(across >= 45, qPrintable(QStringLiteral("face %1: %2 mm").arg(i).arg(across)));
    }
    for (int i = 0; i < 3; ++i) {
        for (int face = 0; face < (i == 1 ? 2 : 1); ++face) {
            const double across
                = DialMillimetres(TClockSheet::TimeFaceRect(TClockSheet::Area, i, face));
            QVERIFY2(across >= 45, qPrintable(QStringLiteral("time %1: %2 mm").arg(i).arg(across)));
        }
    }
}

// Across, then down: each cell inside the area, none over another, each dial inside its cell;
// the two faces of (2) side by side.
void TestClockSheet::problemsStandInCellsOfTheirOwn()
{
    const QRect area = TClockSheet::Area;
    for (auto cellOf : { &TClockSheet::FaceCell, &TClockSheet::TimeCell }) {
        for (int i = 0; i < 6; ++i) {
            const QRect cell = cellOf(area, i);
            QVERIFY(area.contains(cell));
            for (int j = i + 1; j < 6; ++j) {
                const QRect later = cellOf(area, j);
                QVERIFY(!cell.intersects(later));
                // Reading order: a later problem stands right of it or below it.
                QVERIFY(later.top() >= cell.bottom() || later.left() >= cell.right()
                    || later.top() > cell.top());
            }
        }
    }
    for (int i = 0; i < ClockFacesOnASheet; ++i) {
        QVERIFY(TClockSheet::FaceCell(area, i).contains(DialOf(TClockSheet::FaceRect(area, i))));
    }
    for (int i = 0; i < 3; ++i) {
        for (int face = 0; face < (i == 1 ? 2 : 1); ++face)
            QVERIFY(TClockSheet::TimeCell(area, i).contains(
                DialOf(TClockSheet::TimeFaceRect(area, i, face))));
    }
    QVERIFY(DialOf(TClockSheet::TimeFaceRect(area, 1, 0)).right()
        < DialOf(TClockSheet::TimeFaceRect(area, 1, 1)).left());
}

void TestClockSheet::theKeyIsRedWhereItBelongs_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("faces to read") << 0;
    QTest::newRow("faces to draw on") << 1;
    QTest::newRow("faces to draw on, short hand given") << 2;
    QTest::newRow("times") << 3;
}

// The pupils' sheet has no red at all. The key of faces to read writes each time under its
// face, outside the dial; the key of faces to draw on draws the hands in red inside each dial;
// the key of times fills each problem's boxes.
void TestClockSheet::theKeyIsRedWhereItBelongs()
{
    QFETCH(int, kind);
    TClockChoices choices;
    choices.Level = TClockLevel::FiveMinutes;
    choices.Grade = kind == 3 ? 3 : 1;
    TClockSheet::TLook look;
    look.HelperNumbers = true;
    look.ReadTheFaces = kind == 0;
    look.PupilHands = kind == 0 ? TClockFace::THands::Both
        : kind == 1             ? TClockFace::THands::None
                                : TClockFace::THands::ShortOnly;
    const std::vector<TProblem> problems = kind == 3 ? ElapsedTimeProblems(choices, 5)
        : kind == 0                                  ? ReadingProblems(choices, 5)
                                                     : DrawingProblems(choices, 5);
    const bool faces = kind != 3;
    const QImage pupils = Painted(problems, look, faces);
    QCOMPARE(RedPixels(pupils, pupils.rect()), 0);
    look.AnswerKey = true;
    const QImage key = Painted(problems, look, faces);
    for (int i = 0; i < int(problems.size()); ++i) {
        const QRect cell = faces ? TClockSheet::FaceCell(TClockSheet::Area, i)
                                 : TClockSheet::TimeCell(TClockSheet::Area, i);
        QVERIFY2(RedPixels(key, cell) > 50, qPrintable(QString::number(i)));
        if (faces) {
            const QRect dial = DialOf(TClockSheet::FaceRect(TClockSheet::Area, i));
            const int inDial = RedPixels(key, dial);
            QVERIFY2(kind == 0 ? inDial == 0 : inDial > 200, qPrintable(QString::number(i)));
        }
    }
}

// For a black-and-white printer the key's hands are a dark grey, which prints as such beside
// the black marks, where red would print as a mid grey; nothing of them is red.
void TestClockSheet::theKeysHandsAreDarkGreyInBlackAndWhite()
{
    TClockChoices choices;
    choices.Level = TClockLevel::Minutes;
    const std::vector<TProblem> problems = DrawingProblems(choices, 9);
    TClockSheet::TLook look;
    look.ReadTheFaces = false;
    look.PupilHands = TClockFace::THands::None;
    look.AnswerKey = true;
    look.BlackAndWhite = true;
    const QImage key = Painted(problems, look, true);
    for (int i = 0; i < ClockFacesOnASheet; ++i) {
        const QRect dial = DialOf(TClockSheet::FaceRect(TClockSheet::Area, i));
        QCOMPARE(RedPixels(key, dial), 0);
        int grey = 0;
        for (int y = dial.top(); y <= dial.bottom(); ++y) {
            for (int x = dial.left(); x <= dial.right(); ++x)
                grey += key.pixel(x, y) == qRgb(0x55, 0x55, 0x55);
        }
        QVERIFY2(grey > 200, qPrintable(QString::number(i)));
    }
}

QTEST_MAIN(TestClockSheet)
#include "tst_clocksheet.moc"
