#pragma once

// Reading back PDF files, those the program writes itself and those cups-pdf makes of its print
// jobs, through poppler's library: what the file says of itself, its pages, the words on them
// with their boxes, its fonts and images, and the pages as pictures.

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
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

// What a PDF file says of itself.
struct TPdfInfo
{
    int Pages = 0;
    int FirstPageRotation = 0; // in degrees, clockwise
    QString Title; // without the PostScript brackets that cups-pdf keeps
};

struct TPdfFont
{
    QString Name;
    QString Type;
    bool Embedded = false;
};

// Whether `pdf` is a whole PDF file with at least one page.
bool IsReadablePdf(const QString& pdf);

// What `pdf` says of itself; no pages when it cannot be read.
TPdfInfo ReadPdfInfo(const QString& pdf);

// Every page of `pdf` with its words; empty when it cannot be read.
QList<TPdfPage> ReadPdfPages(const QString& pdf);

// Every word of the only page of `pdf`, run together (the words of one answer may be split at a
// sign); empty when the file has another number of pages or cannot be read.
QString TextOfOnlyPage(const QString& pdf);

// The words of every page of `pdf`, in the order poppler reads them.
QStringList WordsOfPages(const QString& pdf);

// Page `page` (from 1) of `pdf` rendered at `dpi`, smoothed, on white paper; or a null image.
QImage RenderPdfPage(const QString& pdf, int page, int dpi);

// Every font that the pages of `pdf` use.
QList<TPdfFont> PdfFonts(const QString& pdf);

// How many pictures the pages of `pdf` draw: images with colours or shades of their own, not the
// stencils of image masks, as which the Type 3 fonts that Ghostscript writes draw their glyphs;
// -1 when it cannot be read.
int PdfPictureCount(const QString& pdf);

// What keeps `pdf` from being drawn in vectors alone: no font (its text was sent as pictures) or
// an image on it; an empty text when there is neither.
QString RasterContent(const QString& pdf);

// How a sheet of `client` pixels lands on a page that Qt wrote on `layout` at `resolution` dots
// per inch, fit to the page: sheet pixels to pixels of the page rendered at `dpi` (72: points).
QTransform SheetOnPage(const QPageLayout& layout, int resolution, QSize client, int dpi);

// The resolution that QPdfWriter, and so every PDF file the program saves, draws at.
int PdfWriterResolution();
