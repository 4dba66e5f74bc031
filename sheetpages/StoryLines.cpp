/*
 * Cuts a story into pieces at its spaces and after 、 and 。, then joins them greedily into lines,
 * and breaks it anew at each smaller font size until the lines fit.
 */
#include "StoryLines.h"

#include "SheetFont.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// A piece of a story between two places where its line may break, and what joins it to the
// piece before on one line: the space between two words, or nothing after 、 and 。.
struct TPiece
{
    QString Text;
    QString Joint;
};

std::vector<TPiece> PiecesOf(const QString& story)
{
    std::vector<TPiece> pieces;
    QString text;
    QString joint;
    const auto close = [&](const QString& nextJoint) {
        // Separators in a row make no empty piece; the last one sets the joint, so in "あ。 い" the
        // space after 。 still joins い.
        if (!text.isEmpty())
            pieces.push_back({ text, pieces.empty() ? QString() : joint });
        text.clear();
        joint = nextJoint;
    };
    for (const QChar c : story) {
        if (c == u' ' || c == u'\u3000') {
            close(QString(c));
            continue;
        }
        text += c;
        if (c == u'、' || c == u'。')
            close(QString());
    }
    close(QString());
    return pieces;
}

bool Fits(const QStringList& lines, const QFontMetrics& metrics, const QSize& room)
{
    if (int(lines.size()) * metrics.lineSpacing() > room.height())
        return false;
    // Lines from StoryLines exceed the width only where a single piece does, so this rejects a
    // size at which one word is too wide.
    return std::all_of(lines.begin(), lines.end(),
        [&](const QString& line) { return metrics.horizontalAdvance(line) <= room.width(); });
}

} // namespace

QStringList StoryLines(const QString& story, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const TPiece& piece : PiecesOf(story)) {
        const QString longer = line + piece.Joint + piece.Text;
        // The empty line takes the first piece whatever its width; otherwise a too wide one would
        // leave an empty line before it.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = line.isEmpty() ? piece.Text : longer;
            continue;
        }
        lines << line;
        line = piece.Text;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

TStoryLayout LayOutStory(const QString& story, const QSize& room, int usual, int smallest)
{
    TStoryLayout layout;
    // With `usual` below `smallest` no size is tried, and the layout returned has 0 pixels and no
    // lines.
    for (int pixels = usual; pixels >= smallest; --pixels) {
        const QFontMetrics metrics(SheetFont(pixels));
        layout = { pixels, StoryLines(story, metrics, room.width()), metrics.lineSpacing() };
        if (Fits(layout.Lines, metrics, room))
            break;
    }
    return layout;
}
