#include "Faces.h"

#include "InstalledFaces.h"

#include <QHash>

namespace {

// The faces of `families` that are installed, in their order, each under the name the font
// database lists it by (its Japanese name on a Japanese desktop); looked up once per list and
// run. Asking the font database to resolve each name instead would go through the system's
// aliases, which is slow for a name that is not installed and takes a substitute for the face.
QStringList Installed(const QStringList& families)
{
    static QHash<QString, QStringList> known; // fonts are only ever set up on the GUI thread
    const QString key = families.join(QLatin1Char('\n'));
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        QStringList installed;
        for (const QString& family : families) {
            const QString listed = ListedFamily(family);
            if (!listed.isEmpty() && !installed.contains(listed))
                installed << listed;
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
