#include "Faces.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>

namespace {

// Looked up by name among the installed families, once per list and run: asking the font
// database for each name would resolve it through the system's aliases, which is slow for a name
// that is not installed. A face known only by an alias keeps Qt's fallbacks, which is safe.
bool AnyInstalled(const QStringList& families)
{
    static QHash<QString, bool> known; // fonts are only ever set up on the GUI thread
    const QString key = families.join(QLatin1Char('\n'));
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        const QStringList installed = QFontDatabase::families();
        found = known.insert(key,
            std::any_of(families.begin(), families.end(),
                [&installed](const QString& family) { return installed.contains(family); }));
    }
    return *found;
}

} // namespace

void AskForFace(QFont& font, const QStringList& families)
{
    font.setFamilies(families);
    font.setStyleStrategy(AnyInstalled(families) ? QFont::NoFontMerging : QFont::PreferDefault);
}
