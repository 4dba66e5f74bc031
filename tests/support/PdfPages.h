#pragma once

// Reading back PDF files that the program wrote itself, with poppler's tools: their pages, the
// words on them with their boxes, and the pages as pictures.

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QTransform>

struct TPdfWord
{
    int Page = 0; // from 1
    QString Text;
    QRectF Box; // in points, from the page's top-left corner
};

struct TPdfPage
{
    QSizeF Size; // in points
    QList<TPdfWord> Words;
};

// Every page of `pdf` with its words, as pdftotext -bbox reads them; empty when it cannot.
QList<TPdfPage> ReadPdfPages(const QString& pdf);

// Page `page` (from 1) of `pdf` rendered by pdftoppm at `dpi`, or a null image.
QImage RenderPdfPage(const QString& pdf, int page, int dpi);

// How a sheet of `client` pixels lands on a page that Qt wrote on `layout` at `resolution` dots
// per inch, fit to the page: sheet pixels to pixels of the page rendered at `dpi` (72: points).
QTransform SheetOnPage(const QPageLayout& layout, int resolution, QSize client, int dpi);

// The resolution that QPdfWriter, and so every PDF file the program saves, draws at.
int PdfWriterResolution();

// What pdffonts lists of `pdf`, one line per font below its two header lines.
QStringList PdfFonts(const QString& pdf);
