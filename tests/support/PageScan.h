#pragma once

// What is drawn on a rendered page or picture: the box of the pixels that pass a test, and lines
// found as the runs of marked pixels met along a straight path, such as the graduation lines met
// going down the middle of a cup.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

using TPixelTest = bool (*)(QRgb);

// Ink: the dark half of the grey scale.
bool IsInk(QRgb pixel);
// Anything but blank paper: ink, its smoothed edges, colour.
bool IsMarked(QRgb pixel);

// The bounding box of the pixels inside `window` that pass `test`.
QRect BoundsOf(const QImage& image, const QRect& window, TPixelTest test);

// Whether a pixel within `reach` of the one holding `centre` passes `test`.
bool AnyWithin(const QImage& image, QPointF centre, int reach, TPixelTest test);

// A run of pixels that pass a test, counted from the path's start.
struct TPixelRun
{
    int Start = 0;
    int Length = 0;
};

// How many pixels two pictures of one size differ in; -1 when their sizes differ.
int DifferentPixels(const QImage& a, const QImage& b);

// The runs met on the path from `from` towards `to`, page pixels along one of the image's axes,
// one pixel a step.
QList<TPixelRun> RunsAlong(const QImage& image, QPointF from, QPointF to, TPixelTest test);

// Empty when the runs start evenly spaced, neighbours apart by distances that differ by at most
// `tolerance` pixels; otherwise says which distances were found.
QString UnevenSpacing(const QList<TPixelRun>& runs, int tolerance);
