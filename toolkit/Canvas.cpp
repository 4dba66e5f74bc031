#include "Canvas.h"

#include "Faces.h"
#include "RoundHalfAway.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Coordinates are held within this distance of the origin, far outside any sheet, so that
// spans and their differences never overflow.
constexpr qint32 kFar = 1 << 20;

qint32 Near(qint32 v)
{
    return std::clamp(v, -kFar, kFar);
}

QPoint Near(QPoint p)
{
    return QPoint(Near(p.x()), Near(p.y()));
}

// The first of `width` cells across a line, centred on `cell` with the odd one after it.
qint32 ThickStart(qint32 cell, int width)
{
    return cell - (width - 1) / 2;
}

// numerator / denominator (denominator > 0) with halves going away from zero.
qint32 RoundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 twice = 2 * numerator;
    return qint32(twice >= 0 ? (twice + denominator) / (2 * denominator)
                             : -((-twice + denominator) / (2 * denominator)));
}

} // namespace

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
    FPainter->save();
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    FPainter->setBackgroundMode(Qt::TransparentMode);
}

void TCanvas::Detach()
{
    if (FPainter)
        FPainter->restore();
    FPainter = nullptr;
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

void TCanvas::Rectangle(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    const qint32 left = Near(std::min(x1, x2));
    const qint32 right = Near(std::max(x1, x2));
    const qint32 top = Near(std::min(y1, y2));
    const qint32 bottom = Near(std::max(y1, y2));
    if (right <= left || bottom <= top)
        return;

    const qint32 border = FPenStyle == psSolid ? FPenWidth : 0;
    if (2 * border >= right - left || 2 * border >= bottom - top) {
        FillCells(left, top, right, bottom, FPenColor);
        return;
    }
    if (FBrushStyle == bsSolid)
        FillCells(left + border, top + border, right - border, bottom - border, FBrushColor);
    if (border > 0) {
        FillCells(left, top, right, top + border, FPenColor);
        FillCells(left, bottom - border, right, bottom, FPenColor);
        FillCells(left, top + border, left + border, bottom - border, FPenColor);
        FillCells(right - border, top + border, right, bottom - border, FPenColor);
    }
}

void TCanvas::MoveTo(qint32 x, qint32 y)
{
    FPenPos = QPoint(x, y);
}

void TCanvas::LineTo(qint32 x, qint32 y)
{
    const QPoint to(x, y);
    if (FPenStyle == psSolid)
        PaintLine(FPenPos, to);
    FPenPos = to;
}

// The cells of the line from `from` towards `to`, the end cell left out: one cell per step
// along the longer axis, the other coordinate rounded from the exact line. Cells in a row (or
// column) are painted together as one run.
void TCanvas::PaintLine(QPoint from, QPoint to)
{
    from = Near(from);
    to = Near(to);
    const qint64 dx = to.x() - from.x();
    const qint64 dy = to.y() - from.y();
    const qint64 steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const bool flat = std::llabs(dx) >= std::llabs(dy);

    auto paintRun = [this, flat](qint32 along1, qint32 along2, qint32 across) {
        const qint32 first = std::min(along1, along2);
        const qint32 last = std::max(along1, along2);
        const qint32 start = ThickStart(across, FPenWidth);
        if (flat)
            FillCells(first, start, last + 1, start + FPenWidth, FPenColor);
        else
            FillCells(start, first, start + FPenWidth, last + 1, FPenColor);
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

// Filled by rows: a cell belongs to the inside when its corner point lies between a pair of
// edge crossings of its row (edges taken from their upper end, excluding the lower one, pairs
// alternating). The outline is then drawn over it like LineTo from each point to the next.
void TCanvas::Polygon(const std::vector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    std::vector<QPoint> corners;
    corners.reserve(points.size());
    for (const QPoint& p : points)
        corners.push_back(Near(p));

    if (FBrushStyle == bsSolid) {
        const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
            [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
        const qint32 firstRow = low->y();
        const qint32 endRow = high->y();
        std::vector<double> crossings;
        for (qint32 y = firstRow; y < endRow; ++y) {
            crossings.clear();
            for (size_t i = 0; i < corners.size(); ++i) {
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

    if (FPenStyle == psSolid) {
        for (size_t i = 0; i < corners.size(); ++i)
            PaintLine(corners[i], corners[(i + 1) % corners.size()]);
    }
}

void TCanvas::DrawText(const QString& text, const TRect& box, TAlignment alignment)
{
    if (!FPainter || box.Right <= box.Left || box.Bottom <= box.Top)
        return;
    constexpr Qt::Alignment kHorizontal[] = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
    const QRect cells(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
    FPainter->save();
    FPainter->setClipRect(cells, Qt::IntersectClip);
    FPainter->setFont(FFont);
    FPainter->setPen(ColorToQColor(FFontColor));
    FPainter->drawText(cells, int(Qt::AlignTop | kHorizontal[alignment]), text);
    FPainter->restore();
}
