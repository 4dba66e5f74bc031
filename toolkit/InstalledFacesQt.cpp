#include "InstalledFaces.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

// Without fontconfig (Windows, the browser) the font database is all there is to ask; it lists
// the faces the program brings itself under the names it asks for.
QString ListedFamily(const QString& anyName)
{
    const QStringList listed = QFontDatabase::families();
    const auto found = std::find_if(listed.begin(), listed.end(),
        [&](const QString& family) { return family.compare(anyName, Qt::CaseInsensitive) == 0; });
    return found == listed.end() ? QString() : *found;
}
