#pragma once

// Finding the jobs that the cups-pdf printer writes as PDF files (PdfPages.h reads them).

#include <QString>
#include <QStringList>

// Why a real print cannot be made here, or an empty text when it can.
QString CupsPdfUnavailable();

// Where cups-pdf writes the jobs of this user: ZALVINO_PDF_DIR when set, else the "Out" line of
// its configuration with the user's home put in, else its built-in ~/PDF.
QString CupsPdfDir();

// The files of jobs titled `title`, newest first: "<title>.pdf", or the title with what cups-pdf
// adds to it after a "-" or "_" ("<title>-job_7.pdf" when it labels its files); not those of
// other titles that merely begin with it.
QStringList CupsPdfJobFiles(const QString& title);

// Waits for the jobs still in the default queue, then removes the files of earlier jobs titled
// `title`; false when one of them stays.
bool RemoveCupsPdfJobFiles(const QString& title);

// Waits up to a minute for cups-pdf to finish the file of a job titled `title` and gives its
// path, or an empty text.
QString WaitForCupsPdfJob(const QString& title);
