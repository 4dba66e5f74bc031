#include "Canvas.h"

#include "Faces.h"
#include "RoundHalfAway.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Device coordinates are held within this distance of the origin, far outside any page, so
// that spans and their differences never overflow.
constexpr double kFar = 1 << 20;

// A coordinate of the drawing in whole device pixels, `scale` of them to a unit.
qint32 DevicePixel(double coordinate, double scale)
{
    return RoundHalfAway(std::clamp(coordinate * scale, -kFar, kFar));
}

// numerator / denominator (denominator > 0) with halves going away from zero.
qint32 RoundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 twice = 2 * numerator;
    return qint32(twice >= 0 ? (twice + denominator) / (2 * denominator)
                             : -((-twice + denominator) / (2 * denominator)));
}

} // namespace

TRect RoundedToPixels(const TRectF& box)
{
    return { RoundHalfAway(box.Left), RoundHalfAway(box.Top), RoundHalfAway(box.Right),
        RoundHalfAway(box.Bottom) };
}

TCanvas::TCanvas()
{
    // A proportional Japanese gothic, as a canvas has by default on a Japanese desktop: the
    // six kana of "ミリリットル" then fit the caption box, 4.5 em wide (72 pixels at 12
    // points), which a fixed-pitch face overflows by a third. On Debian that is Ume P Gothic,
    // whose six kana take 4.45 em of ink; IPAPGothic's take 4.56 em and lose a column of the
    // last kana to the box's edge. It stays as the fallback.
    AskForFace(FFont,
        { QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("Ume P Gothic"), QStringLiteral("IPAPGothic") });
    SetFontSize(FFontSize);
}

void TCanvas::Attach(QPainter& painter)
{
    FPainter = &painter;
    FScale = DeviceScale(painter);
    FPainter->save();
    // From here on the painter counts in device pixels, and shapes are drawn in whole ones.
    FPainter->scale(1 / FScale.X, 1 / FScale.Y);
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    FPainter->setBackgroundMode(Qt::TransparentMode);
}

void TCanvas::Detach()
{
    if (FPainter)
        FPainter->restore();
    FPainter = nullptr;
}

// A screen counts in its logical pixels whatever its pixel ratio, so the screen's drawing is the
// same on every screen; a printer, a PDF writer or a scaled image counts in its own. A painter
// that turns or mirrors the drawing gets the drawing's own pixels.
TCanvas::TScale TCanvas::DeviceScale(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0)
        return {};
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const qreal ratio = device ? device->devicePixelRatio() : 1;
    return { transform.m11() / ratio, transform.m22() / ratio };
}

QPoint TCanvas::ToDevice(QPointF point) const
{
    return QPoint(DevicePixel(point.x(), FScale.X), DevicePixel(point.y(), FScale.Y));
}

QRectF TCanvas::FromDevice(const QRect& cells) const
{
    return QRectF(cells.x() / FScale.X, cells.y() / FScale.Y, cells.width() / FScale.X,
        cells.height() / FScale.Y);
}

qint32 TCanvas::PenCells(double scale) const
{
    return std::max(1, RoundHalfAway(FPenWidth * scale));
}

// Half of the others, in the drawing's units; the odd one goes after the line's own cell.
qint32 TCanvas::PenCellsBefore(double scale) const
{
    return RoundHalfAway((FPenWidth - 1) / 2 * scale);
}

void TCanvas::SetPenColor(TColor color)
{
    FPenColor = color;
}

void TCanvas::SetPenWidth(int width)
{
    FPenWidth = std::max(width, 1);
}

void TCanvas::SetPenStyle(TPenStyle style)
{
    FPenStyle = style;
}

// A colour given to a clear brush means the brush is to be used: it becomes solid.
void TCanvas::SetBrushColor(TColor color)
{
    FBrushColor = color;
    if (FBrushStyle == bsClear)
        FBrushStyle = bsSolid;
}

void TCanvas::SetBrushStyle(TBrushStyle style)
{
    FBrushStyle = style;
}

// Set in pixels, not points, so that the text keeps its size relative to the drawing on every
// device; a printer scales it with the rest.
void TCanvas::SetFontSize(int points)
{
    FFontSize = points;
    FFont.setPixelSize(std::max(1, RoundHalfAway(points * 4.0L / 3.0L)));
}

void TCanvas::SetFontColor(TColor color)
{
    FFontColor = color;
}

QFont TCanvas::Font() const
{
    return FFont;
}

void TCanvas::FillCells(qint32 left, qint32 top, qint32 right, qint32 bottom, TColor color)
{
    if (!FPainter || right <= left || bottom <= top)
        return;
    FPainter->fillRect(QRect(left, top, right - left, bottom - top), ColorToQColor(color));
}

void TCanvas::Rectangle(double x1, double y1, double x2, double y2)
{
    const QPoint corner1 = ToDevice({ x1, y1 });
    const QPoint corner2 = ToDevice({ x2, y2 });
    const qint32 left = std::min(corner1.x(), corner2.x());
    const qint32 right = std::max(corner1.x(), corner2.x());
    const qint32 top = std::min(corner1.y(), corner2.y());
    const qint32 bottom = std::max(corner1.y(), corner2.y());
    if (right <= left || bottom <= top)
        return;

    const bool bordered = FPenStyle == psSolid;
    const qint32 borderX = bordered ? PenCells(FScale.X) : 0;
    const qint32 borderY = bordered ? PenCells(FScale.Y) : 0;
    if (2 * borderX >= right - left || 2 * borderY >= bottom - top) {
        FillCells(left, top, right, bottom, FPenColor);
        return;
    }
    if (FBrushStyle == bsSolid)
        FillCells(left + borderX, top + borderY, right - borderX, bottom - borderY, FBrushColor);
    if (bordered) {
        FillCells(left, top, right, top + borderY, FPenColor);
        FillCells(left, bottom - borderY, right, bottom, FPenColor);
        FillCells(left, top + borderY, left + borderX, bottom - borderY, FPenColor);
        FillCells(right - borderX, top + borderY, right, bottom - borderY, FPenColor);
    }
}

void TCanvas::MoveTo(double x, double y)
{
    FPenPos = QPointF(x, y);
}

void TCanvas::LineTo(double x, double y)
{
    const QPointF to(x, y);
    if (FPenStyle == psSolid)
        PaintLine(ToDevice(FPenPos), ToDevice(to));
    FPenPos = to;
}

// The device cells of the line from `from` towards `to`, the end cell left out: one cell per
// step along the longer axis, the other coordinate rounded from the exact line. Cells in a row
// (or column) are painted together as one run.
void TCanvas::PaintLine(QPoint from, QPoint to)
{
    const qint64 dx = to.x() - from.x();
    const qint64 dy = to.y() - from.y();
    const qint64 steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const bool flat = std::llabs(dx) >= std::llabs(dy);

    const double acrossScale = flat ? FScale.Y : FScale.X;
    const qint32 thickness = PenCells(acrossScale);
    const qint32 before = PenCellsBefore(acrossScale);
    auto paintRun = [this, flat, thickness, before](
                        qint32 along1, qint32 along2, qint32 across) {
        const qint32 first = std::min(along1, along2);
        const qint32 last = std::max(along1, along2);
        const qint32 start = across - before;
        if (flat)
            FillCells(first, start, last + 1, start + thickness, FPenColor);
        else
            FillCells(start, first, start + thickness, last + 1, FPenColor);
    };

    const qint64 alongDelta = flat ? dx : dy;
    const qint64 acrossDelta = flat ? dy : dx;
    const qint32 alongFrom = flat ? from.x() : from.y();
    const qint32 acrossFrom = flat ? from.y() : from.x();
    const qint32 alongStep = alongDelta > 0 ? 1 : -1;
    const qint32 alongLast = alongFrom + qint32(steps - 1) * alongStep;
    if (acrossDelta == 0) {
        paintRun(alongFrom, alongLast, acrossFrom);
        return;
    }
    if (!OnOwnPixels()) {
        // The band its cells cover, as one shape: the device fills a slanted edge at its full
        // resolution, and a page keeps one shape a line instead of one per device pixel.
        const qint32 shift = alongStep > 0 ? 0 : 1; // cells run back from the start's own
        const qint32 alongEnd = alongFrom + qint32(alongDelta) + shift;
        const qint32 acrossTo = acrossFrom + qint32(acrossDelta);
        const auto corner = [flat](qint32 along, qint32 across) {
            return flat ? QPoint(along, across) : QPoint(across, along);
        };
        FillArea({ corner(alongFrom + shift, acrossFrom - before),
                     corner(alongEnd, acrossTo - before),
                     corner(alongEnd, acrossTo - before + thickness),
                     corner(alongFrom + shift, acrossFrom - before + thickness) },
            FPenColor);
        return;
    }

    qint32 runStart = alongFrom;
    qint32 runAcross = acrossFrom;
    for (qint64 i = 1; i < steps; ++i) {
        const qint32 along = alongFrom + qint32(i) * alongStep;
        const qint32 across = acrossFrom + RoundedQuotient(i * acrossDelta, steps);
        if (across != runAcross) {
            paintRun(runStart, along - alongStep, runAcross);
            runStart = along;
            runAcross = across;
        }
    }
    paintRun(runStart, alongLast, runAcross);
}

// The inside is filled, then the outline drawn over it like LineTo from each point to the next.
void TCanvas::Polygon(const std::vector<QPointF>& points)
{
    if (points.size() < 2)
        return;
    QPolygon corners;
    corners.reserve(int(points.size()));
    for (const QPointF& p : points)
        corners.append(ToDevice(p));

    if (FBrushStyle == bsSolid) {
        if (OnOwnPixels())
            FillRows(corners);
        else
            FillArea(corners, FBrushColor);
    }
    if (FPenStyle == psSolid) {
        for (int i = 0; i < corners.size(); ++i)
            PaintLine(corners[i], corners[(i + 1) % corners.size()]);
    }
}

// A cell belongs to the inside when its corner point lies between a pair of edge crossings of
// its row (edges taken from their upper end, excluding the lower one, pairs alternating).
void TCanvas::FillRows(const QPolygon& corners)
{
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
        [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    const qint32 firstRow = low->y();
    const qint32 endRow = high->y();
    std::vector<double> crossings;
    for (qint32 y = firstRow; y < endRow; ++y) {
        crossings.clear();
        for (int i = 0; i < corners.size(); ++i) {
            const QPoint a = corners[i];
            const QPoint b = corners[(i + 1) % corners.size()];
            if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y >= std::max(a.y(), b.y()))
                continue;
            crossings.push_back(
                a.x() + double(y - a.y()) * double(b.x() - a.x()) / double(b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto left = qint32(std::ceil(crossings[i]));
            const auto right = qint32(std::ceil(crossings[i + 1]));
            FillCells(left, y, right, y + 1, FBrushColor);
        }
    }
}

void TCanvas::FillArea(const QPolygon& corners, TColor color)
{
    if (!FPainter)
        return;
    FPainter->save();
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(ColorToQColor(color));
    FPainter->drawPolygon(corners, Qt::OddEvenFill);
    FPainter->restore();
}

// The box's edges fall on device pixels; the text itself is laid out in the drawing's units, at
// the font's size there.
void TCanvas::DrawText(const QString& text, const TRectF& box, TAlignment alignment)
{
    const QPoint topLeft = ToDevice({ box.Left, box.Top });
    const QPoint bottomRight = ToDevice({ box.Right, box.Bottom });
    if (!FPainter || bottomRight.x() <= topLeft.x() || bottomRight.y() <= topLeft.y())
        return;
    constexpr Qt::Alignment kHorizontal[] = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
    FPainter->save();
    FPainter->scale(FScale.X, FScale.Y);
    const QRectF cells = FromDevice(QRect(topLeft, bottomRight - QPoint(1, 1)));
    FPainter->setClipRect(cells, Qt::IntersectClip);
    FPainter->setFont(FFont);
    FPainter->setPen(ColorToQColor(FFontColor));
    FPainter->drawText(cells, int(Qt::AlignTop | kHorizontal[alignment]), text);
    FPainter->restore();
}
