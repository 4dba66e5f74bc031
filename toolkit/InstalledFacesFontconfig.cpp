#include "InstalledFaces.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <memory>

// Where Qt takes its faces from fontconfig, fontconfig knows every name of a face; a listing
// by family matches any of them, in any language, and applies no substitutions.

namespace {

struct TPatternDeleter
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct TObjectSetDeleter
{
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct TFontSetDeleter
{
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

} // namespace

QString ListedFamily(const QString& anyName)
{
    const std::unique_ptr<FcPattern, TPatternDeleter> pattern(FcPatternCreate());
    const QByteArray name = anyName.toUtf8();
    FcPatternAddString(
        pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    const std::unique_ptr<FcObjectSet, TObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr));
    const std::unique_ptr<FcFontSet, TFontSetDeleter> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts || fonts->nfont == 0)
        return QString();

    // One of the face's names is the one the font database lists it under.
    const QStringList listed = QFontDatabase::families();
    for (int font = 0; font < fonts->nfont; ++font) {
        FcChar8* family = nullptr;
        for (int n = 0;
             FcPatternGetString(fonts->fonts[font], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(family));
            if (listed.contains(candidate))
                return candidate;
        }
    }
    return anyName;
}
