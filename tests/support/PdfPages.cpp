/*
 * Reads PDF files back through Poppler, so that tests can check what was printed: page sizes,
 * words, fonts, pictures and rendered pixels. Each reader opens the file anew by way of OpenPdf
 * and reports an unreadable one by an empty result, or by -1 where 0 is a real answer. Pictures
 * are counted by painting the pages onto a device whose engine draws nothing. RasterContent
 * combines these readers into one verdict, and SheetOnPage tells where a point of the sheet lies
 * on a rendered page.
 */
#include "PdfPages.h"

#include "FormPrint.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <poppler-qt6.h>

#include <climits>
#include <memory>
#include <optional>

namespace {

// A file locked by a password counts as unreadable, so callers need to test only for null.
std::unique_ptr<Poppler::Document> OpenPdf(const QString& pdf)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
    if (!document || document->isLocked())
        return nullptr;
    return document;
}

int Degrees(Poppler::Page::Orientation orientation)
{
    switch (orientation) {
    case Poppler::Page::Landscape:
        return 90;
    case Poppler::Page::UpsideDown:
        return 180;
    case Poppler::Page::Seascape:
        return 270;
    case Poppler::Page::Portrait:
        break;
    }
    return 0;
}

// Whether `image` is a stencil: one colour, fully there or not at all, with holes. That is how
// an image mask is drawn (the glyphs of the Type 3 fonts that Ghostscript writes among them),
// while a picture has colours or shades of its own.
bool IsStencil(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::optional<QRgb> colour;
    bool holes = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            holes = holes || alpha == 0;
            // The colour of a fully transparent pixel is never seen, so it is not compared.
            if (alpha == 0)
                continue;
            if (alpha != 255 || (colour && *colour != line[x]))
                return false;
            colour = line[x];
        }
    }
    // A plain opaque rectangle in one colour has no holes and so counts as a picture.
    return holes;
}

// A paint engine that draws nothing and counts the pictures it is given. Poppler's QPainter
// backend hands it every image of a page, image masks among them, while shapes and the glyphs of
// fonts other than Type 3 stay shapes.
class TPictureCountingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating a missing one with an image of its own,
    // which would be counted as a picture.
    TPictureCountingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    int Pictures = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override { }

    void drawImage(
        const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        Pictures += IsStencil(image) ? 0 : 1;
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override
    {
        // Pixmaps take the same way as images, so that the stencil test applies to them too.
        drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF&) override
    {
        drawImage(r, pixmap.toImage(), QRectF(), Qt::AutoColor);
    }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF&, const QTextItem&) override { }
};

// A page-sized surface at 72 dots per inch that only counts the pictures painted on it.
class TPictureCountingDevice : public QPaintDevice
{
public:
    explicit TPictureCountingDevice(QSize size)
        : FSize(size)
    { }

    int Pictures() const { return FEngine.Pictures; }
    QPaintEngine* paintEngine() const override { return &FEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int Dpi = 72;
        switch (metric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        case PdmWidthMM:
            // Whole-number arithmetic for 25.4 mm an inch, rounded down: 595 dots give 595 * 254 /
            // 720 = 209 mm.
            return FSize.width() * 254 / (10 * Dpi);
        case PdmHeightMM:
            return FSize.height() * 254 / (10 * Dpi);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize FSize;
    // Mutable because paintEngine() is const but must hand out an engine that QPainter can change.
    mutable TPictureCountingEngine FEngine;
};

} // namespace

bool IsReadablePdf(const QString& pdf)
{
    const std::unique_ptr<Poppler::Document> document = OpenPdf(pdf);
    // A damaged file may open and still have no usable first page, so the page itself is asked
    // for.
    return document && document->numPages() > 0 && document->page(0) != nullptr;
}

TPdfInfo ReadPdfInfo(const QString& pdf)
{
    const std::unique_ptr<Poppler::Document> document = OpenPdf(pdf);
    if (!document)
        return {};
    TPdfInfo info;
    info.Pages = document->numPages();
    if (const std::unique_ptr<Poppler::Page> first = document->page(0))
        info.FirstPageRotation = Degrees(first->orientation());
    info.Title = document->title();
    // One pair of brackets around the whole title is dropped: "(Sheet)" reads as "Sheet".
    if (info.Title.startsWith('(') && info.Title.endsWith(')'))
        info.Title = info.Title.mid(1, info.Title.size() - 2);
    return info;
}

QList<TPdfPage> ReadPdfPages(const QString& pdf)
{
    const std::unique_ptr<Poppler::Document> document = OpenPdf(pdf);
    if (!document)
        return {};
    QList<TPdfPage> pages;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        // One page that cannot be read empties the whole result, so a caller never takes part of a
        // file for all of it.
        if (!page)
            return {};
        TPdfPage read { page->pageSizeF(), {} };
        // Words carry their page number counted from 1, while Poppler counts from 0.
        for (const std::unique_ptr<Poppler::TextBox>& word : page->textList())
            read.Words.append({ i + 1, word->text(), word->boundingBox() });
        pages.append(read);
    }
    return pages;
}

QString TextOfOnlyPage(const QString& pdf)
{
    const QList<TPdfPage> pages = ReadPdfPages(pdf);
    if (pages.size() != 1)
        return QString();
    QString text;
    // The words are joined without spaces, so a text to be looked for must be written without them
    // too.
    for (const TPdfWord& word : pages.front().Words)
        text += word.Text;
    return text;
}

QStringList WordsOfPages(const QString& pdf)
{
    QStringList words;
    for (const TPdfPage& page : ReadPdfPages(pdf)) {
        for (const TPdfWord& word : page.Words)
            words << word.Text;
    }
    return words;
}

// `page` counts from 1. A null image means that the file or the page could not be read or drawn.
QImage RenderPdfPage(const QString& pdf, int page, int dpi)
{
    const std::unique_ptr<Poppler::Document> document = OpenPdf(pdf);
    if (!document)
        return QImage();
    // Smoothed shapes and text without hinting, as a PDF viewer shows the page.
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> rendered = document->page(page - 1);
    if (!rendered)
        return QImage();
    const QImage image = rendered->renderToImage(dpi, dpi);
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

QList<TPdfFont> PdfFonts(const QString& pdf)
{
    const std::unique_ptr<Poppler::Document> document = OpenPdf(pdf);
    if (!document)
        return {};
    QList<TPdfFont> fonts;
    for (const Poppler::FontInfo& font : document->fonts())
        fonts.append({ font.name(), font.typeName(), font.isEmbedded() });
    return fonts;
}

// Counts over all pages, without stencils; -1 when the file or one of its pages cannot be read or
// painted, so that a failure is not taken for a file without pictures.
int PdfPictureCount(const QString& pdf)
{
    const std::unique_ptr<Poppler::Document> document = OpenPdf(pdf);
    if (!document)
        return -1;
    // renderToPainter needs this backend to pass a page on as separate shapes, texts and images.
    document->setRenderBackend(Poppler::Document::QPainterBackend);
    int images = 0;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            return -1;
        // One device pixel stands for one point, which matches the 72 dots per inch the device
        // reports.
        TPictureCountingDevice device(page->pageSizeF().toSize());
        QPainter painter(&device);
        if (!page->renderToPainter(&painter))
            return -1;
        painter.end();
        images += device.Pictures();
    }
    return images;
}

QString RasterContent(const QString& pdf)
{
    // This is asked first because PdfFonts is empty for an unreadable file too, which would then
    // be reported as one without fonts.
    if (!IsReadablePdf(pdf))
        return QStringLiteral("the file is not a PDF file that can be read");
    if (PdfFonts(pdf).isEmpty())
        return QStringLiteral("the page holds no font: the text was not sent as text");
    const int images = PdfPictureCount(pdf);
    if (images != 0)
        return QStringLiteral("the page holds %1 pictures").arg(images);
    return QString();
}

// Maps a pixel of the client area to a pixel of the page rendered at `dpi`, for a sheet printed at
// `resolution` dots per inch. `client` must not be empty, as its sides are divisors.
QTransform SheetOnPage(const QPageLayout& layout, int resolution, QSize client, int dpi)
{
    const QSize printable = layout.paintRectPixels(resolution).size();
    const QSize printed = FitToPage(client, printable);
    const QPointF origin = layout.paintRect(QPageLayout::Point).topLeft();
    const qreal toPage = qreal(dpi) / 72;
    const qreal pointsPerDot = 72.0 / resolution;
    QTransform transform;
    // The step written last acts on a point first: client pixels become points, then move by the
    // margins, then become page pixels. At 1200 dots per inch a dot is 0.06 points, so a client
    // 1000 wide printed 5000 dots wide has 0.3 points a pixel, or 0.6 page pixels at 144 dpi.
    transform.scale(toPage, toPage);
    transform.translate(origin.x(), origin.y());
    transform.scale(pointsPerDot * printed.width() / client.width(),
        pointsPerDot * printed.height() / client.height());
    return transform;
}

int PdfWriterResolution()
{
    // The writer needs somewhere to write, but nothing is painted; it is only asked for the
    // resolution it starts with.
    QBuffer unused;
    return QPdfWriter(&unused).resolution();
}
