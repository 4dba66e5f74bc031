/*
 * Finds which of the needed faces are not installed and words the result as a message or an
 * exception. The message and the exception both start from MissingFaces, which asks ListedFamily
 * about the names in one table. Nothing is kept between calls, so each call looks at the fonts
 * again. The warning box shows whatever text it is given and checks nothing itself.
 */
#include "MissingFaces.h"

#include "Errors.h"
#include "InstalledFaces.h"

#include <QMessageBox>
#include <algorithm>

namespace {

// A face, by every name it may be installed under, the first of which the drawing asks for,
// as SheetFont (the sheet's text) and TCanvas (the cups' numbers and captions) ask for them.
struct TFaceNeed
{
    // Only told to the teacher, not looked up; read as UTF-8, while Package is read as Latin-1.
    const char* Shown;
    QStringList Families;
    const char* Package;
};

const TFaceNeed FaceNeeds[] = {
    { "IPAゴシック",
        { QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic") },
        "fonts-ipafont-gothic" },
    { "梅Pゴシック",
        { QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("Ume P Gothic"), QStringLiteral("IPAPGothic") },
        "fonts-horai-umefont" },
};

} // namespace

TMissingFaces MissingFaces()
{
    TMissingFaces missing;
    for (const TFaceNeed& need : FaceNeeds) {
        // One installed name is enough: with IPAGothic alone, the first face is found by its third
        // name.
        const bool found = std::any_of(need.Families.begin(), need.Families.end(),
            [](const QString& family) { return !ListedFamily(family).isEmpty(); });
        if (!found) {
            missing.Faces << QString::fromUtf8(need.Shown);
            missing.Packages << QString::fromLatin1(need.Package);
        }
    }
    return missing;
}

QString MissingFacesMessage()
{
    const TMissingFaces missing = MissingFaces();
    if (missing.Faces.isEmpty())
        return QString();
    const QString packages = missing.Packages.join(u' ');
    // arg() with two values fills both places of %2 in one pass.
    return QStringLiteral("日本語の書体（%1）が見つかりません。このままでは、シートの文字が"
                          "画面でも印刷でも□になります。\n"
                          "次のパッケージをインストールしてから、もう一度起動してください: %2\n"
                          "sudo apt-get install %2")
        .arg(missing.Faces.join(u'、'), packages);
}

void RequireFaces()
{
    const TMissingFaces missing = MissingFaces();
    if (missing.Faces.isEmpty())
        return;
    throw EToolkitError(
        QStringLiteral("日本語の書体（%1）が見つからないため、シートを作れません。"
                       "このまま作ると、日本語の文字がすべて□になります。\n"
                       "次のパッケージをインストールしてから、もう一度起動してください: %2")
            .arg(missing.Faces.join(u'、'), missing.Packages.join(u' ')));
}

QMessageBox* OpenMissingFacesBox(const QString& message, QWidget* window)
{
    // On the heap because it outlives this call; the returned pointer dangles once the box is
    // closed.
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Zalvino"), message, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("MissingFacesBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
