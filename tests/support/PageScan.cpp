/*
 * Reads drawn images pixel by pixel with a test passed in by the caller. BoundsOf also serves
 * AnyWithin, and the runs that RunsAlong collects are what UnevenSpacing judges.
 */
#include "PageScan.h"

#include <QtMath>
#include <algorithm>

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// A pale edge of grey 200 is marked but is not ink.
bool IsMarked(QRgb pixel)
{
    return qGray(pixel) < 224;
}

QRect BoundsOf(const QImage& image, const QRect& window, TPixelTest test)
{
    QRect bounds;
    // Clipped first, so no pixel outside the image is read; without a match the result is an empty
    // rectangle.
    const QRect inside = window & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool AnyWithin(const QImage& image, QPointF centre, int reach, TPixelTest test)
{
    // Rounding down keeps 10.9 in pixel 10 and puts -0.5 outside, at -1. A reach of 0 tests one
    // pixel.
    const QPoint pixel(qFloor(centre.x()), qFloor(centre.y()));
    return !BoundsOf(image, QRect(pixel, pixel).adjusted(-reach, -reach, reach, reach), test)
                .isEmpty();
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

QList<TPixelRun> RunsAlong(const QImage& image, QPointF from, QPointF to, TPixelTest test)
{
    const QPoint start(qFloor(from.x()), qFloor(from.y()));
    const QPoint end(qFloor(to.x()), qFloor(to.y()));
    // The longer axis wins and the other difference is dropped: (10, 5) to (12, 50) reads 46
    // pixels down column 10.
    const bool across = qAbs(end.x() - start.x()) >= qAbs(end.y() - start.y());
    const int steps = across ? qAbs(end.x() - start.x()) : qAbs(end.y() - start.y());
    const QPoint step = across ? QPoint(end.x() >= start.x() ? 1 : -1, 0)
                               : QPoint(0, end.y() >= start.y() ? 1 : -1);
    QList<TPixelRun> runs;
    bool inRun = false;
    for (int i = 0; i <= steps; ++i) {
        const QPoint pixel = start + i * step;
        // Steps outside the image end a run but still count towards later starts.
        const bool passes = image.rect().contains(pixel) && test(image.pixel(pixel));
        if (passes && !inRun)
            runs.append({ i, 0 });
        if (passes)
            ++runs.last().Length;
        inRun = passes;
    }
    return runs;
}

QString UnevenSpacing(const QList<TPixelRun>& runs, int tolerance)
{
    QList<int> distances;
    for (int i = 1; i < runs.size(); ++i)
        distances.append(runs[i].Start - runs[i - 1].Start);
    if (distances.isEmpty())
        return QStringLiteral("fewer than two lines");
    // Starts 0, 10 and 21 give distances 10 and 11, which pass with tolerance 1.
    const auto [nearest, farthest] = std::minmax_element(distances.begin(), distances.end());
    if (*farthest - *nearest <= tolerance)
        return QString();
    QStringList found;
    for (int distance : distances)
        found << QString::number(distance);
    return QStringLiteral("lines apart by %1").arg(found.join(' '));
}
