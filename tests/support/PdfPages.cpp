#include "PdfPages.h"

#include "CupsPdf.h"
#include "FormPrint.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

qreal Attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toDouble();
}

} // namespace

QList<TPdfPage> ReadPdfPages(const QString& pdf)
{
    const TToolResult result = RunTool(QStringLiteral("pdftotext"), { "-bbox", pdf, "-" });
    if (result.ExitCode != 0)
        return {};
    QList<TPdfPage> pages;
    QXmlStreamReader xml(result.Output);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append({ QSizeF(Attribute(xml, "width"), Attribute(xml, "height")), {} });
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(Attribute(xml, "xMin"), Attribute(xml, "yMin")),
                QPointF(Attribute(xml, "xMax"), Attribute(xml, "yMax")));
            pages.last().Words.append({ int(pages.size()), xml.readElementText(), box });
        }
    }
    return pages;
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QImage();
    const QString base = scratch.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // Uncompressed: a page at 300 dpi is written and read in a third of the time a PNG takes.
    const TToolResult rendered = RunTool(QStringLiteral("pdftoppm"),
        { "-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", pdf, base });
    if (rendered.ExitCode != 0)
        return QImage();
    return QImage(base + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

QTransform SheetOnPage(const QPageLayout& layout, int resolution, QSize client, int dpi)
{
    const QSize printable = layout.paintRectPixels(resolution).size();
    const QSize printed = FitToPage(client, printable);
    const QPointF origin = layout.paintRect(QPageLayout::Point).topLeft();
    const qreal toPage = qreal(dpi) / 72;
    const qreal pointsPerDot = 72.0 / resolution;
    QTransform transform;
    transform.scale(toPage, toPage);
    transform.translate(origin.x(), origin.y());
    transform.scale(pointsPerDot * printed.width() / client.width(),
        pointsPerDot * printed.height() / client.height());
    return transform;
}

int PdfWriterResolution()
{
    QBuffer unused;
    return QPdfWriter(&unused).resolution();
}

QStringList PdfFonts(const QString& pdf)
{
    const TToolResult result = RunTool(QStringLiteral("pdffonts"), { pdf });
    return result.ExitCode == 0 ? result.Output.split('\n', Qt::SkipEmptyParts).mid(2)
                                : QStringList();
}
