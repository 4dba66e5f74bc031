#pragma once

#include <QSize>
#include <QStringList>

class QFontMetrics;

// A story of 文章題 set in lines. A line breaks only where the story's words allow it: at a space
// between its words, as grade-2 stories are written (分かち書き), the space left out at the end of
// the line, and after 、 and 。. A word, an amount (2L5dL) and what is asked (何L何dL) stay whole.

// The lines of `story` at `metrics`, each as long as `width` allows; a word longer than the width
// has a line of its own.
QStringList StoryLines(const QString& story, const QFontMetrics& metrics, int width);

struct TStoryLayout
{
    int Pixels = 0; // the size of the sheet's face the story is set in
    QStringList Lines;
    int LineSpacing = 0;
};

// The story at the largest size from `usual` down to `smallest` pixels whose lines fit `room`,
// or at `smallest` when none does.
TStoryLayout LayOutStory(const QString& story, const QSize& room, int usual, int smallest);
