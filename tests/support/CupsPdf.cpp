#include "CupsPdf.h"

#include "PdfPages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

QString CupsPdfUnavailable()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return QStringLiteral("No print server with a default printer; run the tests through "
                              "scripts/test.sh as root.");
    if (!printer.makeAndModel().contains(QStringLiteral("CUPS-PDF"), Qt::CaseInsensitive))
        return QStringLiteral(
            "The default printer is not a cups-pdf printer; not printing on real paper.");
    return QString();
}

QString CupsPdfDir()
{
    const QString overridden = qEnvironmentVariable("ZALVINO_PDF_DIR");
    if (!overridden.isEmpty())
        return overridden;
    // Stays in force when the configuration cannot be read or has no line starting with "Out "; of
    // several such lines the last wins.
    QString dir = QStringLiteral("${HOME}/PDF");
    QFile config(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (config.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(config.readAll()).split('\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(QStringLiteral("Out ")))
                dir = trimmed.mid(4).trimmed();
        }
    }
    dir.replace(QStringLiteral("${HOME}"), QDir::homePath());
    dir.replace(QStringLiteral("${USER}"), qEnvironmentVariable("USER", QStringLiteral("root")));
    return dir;
}

QStringList CupsPdfJobFiles(const QString& title)
{
    const QDir dir(CupsPdfDir());
    QStringList files;
    for (const QString& file :
        dir.entryList({ title + QStringLiteral("*.pdf") }, QDir::Files, QDir::Time)) {
        const QString base = QFileInfo(file).completeBaseName();
        // The character after the title decides: for "Sheet", "Sheet-job_7" is kept and "Sheet2"
        // is not.
        const QChar next = base.size() > title.size() ? base.at(title.size()) : QChar();
        if (base == title || (!next.isNull() && !next.isLetterOrNumber()))
            files << dir.filePath(file);
    }
    return files;
}

namespace {

// Whether the default queue still holds jobs: a job sent earlier (by a test that only read what
// the program said of it, or by an earlier test program) whose file came after this one's files
// were removed would be read as the file of the next job of the same title.
bool QueueHoldsJobs()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"),
        { QStringLiteral("-o"), QPrinterInfo::defaultPrinter().printerName() });
    if (!lpstat.waitForFinished(10000))
        return false;
    return !lpstat.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool RemoveCupsPdfJobFiles(const QString& title)
{
    // A job leaves the queue once cups-pdf has written its whole file.
    QElapsedTimer clock;
    clock.start();
    while (QueueHoldsJobs() && clock.elapsed() < 60000)
        QThread::msleep(200);
    bool removed = true;
    for (const QString& path : CupsPdfJobFiles(title))
        removed = QFile::remove(path) && removed;
    return removed;
}

// Ghostscript writes the file in stages, so it counts as done once it reads as a whole PDF file
// and its size stays the same for a second.
QString WaitForCupsPdfJob(const QString& title)
{
    QElapsedTimer clock;
    clock.start();
    // No file has size -1, so a path is returned after two looks at the earliest.
    qint64 lastSize = -1;
    while (clock.elapsed() < 60000) {
        const QStringList files = CupsPdfJobFiles(title);
        if (!files.isEmpty()) {
            const QString path = files.first();
            const qint64 size = QFileInfo(path).size();
            if (size > 0 && size == lastSize && IsReadablePdf(path))
                return path;
            lastSize = size;
        }
        QThread::msleep(1000);
    }
    return QString();
}
