#include "Faces.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// The faces of `families` that are installed, in their order; looked up by name once per list
// and run. Asking the font database for each name instead would resolve it through the system's
// aliases, which is slow for a name that is not installed; a face known only by an alias is
// left out here and so keeps Qt's fallbacks, which is safe.
QStringList Installed(const QStringList& families)
{
    static QHash<QString, QStringList> known; // fonts are only ever set up on the GUI thread
    const QString key = families.join(QLatin1Char('\n'));
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        const QStringList all = QFontDatabase::families();
        QStringList installed;
        for (const QString& family : families) {
            if (all.contains(family))
                installed << family;
        }
        found = known.insert(key, installed);
    }
    return *found;
}

} // namespace

void AskForFace(QFont& font, const QStringList& families)
{
    const QStringList installed = Installed(families);
    if (installed.isEmpty()) {
        font.setFamilies(families);
        font.setStyleStrategy(QFont::PreferDefault);
    } else {
        // Names that are not installed would each make Qt look for substitutes.
        font.setFamilies(installed);
        font.setStyleStrategy(QFont::NoFontMerging);
    }
}
