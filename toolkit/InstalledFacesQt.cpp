#include "InstalledFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

// Without fontconfig (Windows, the browser) the font database is all there is to ask; it lists
// the faces the program brings itself under the names it asks for. Windows lists a face under
// its name in the system's language and knows its other names as aliases: on a Japanese
// Windows IPA Gothic is listed as 「IPAゴシック」, and "IPAGothic" is an alias of it.
QString ListedFamily(const QString& anyName)
{
    const QStringList listed = QFontDatabase::families();
    const auto found = std::find_if(listed.begin(), listed.end(),
        [&](const QString& family) { return family.compare(anyName, Qt::CaseInsensitive) == 0; });
    if (found != listed.end())
        return *found;
    if (!QFontDatabase::hasFamily(anyName))
        return QString();
    const QString family = QFontInfo(QFont(anyName)).family();
    return listed.contains(family) ? family : QString();
}
