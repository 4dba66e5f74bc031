#include "CupsPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

TToolResult RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()) };
}

QString PdfInfoField(const QString& info, const QString& field)
{
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

QString PdfTitle(const QString& info)
{
    QString title = PdfInfoField(info, QStringLiteral("Title"));
    if (title.startsWith('(') && title.endsWith(')'))
        title = title.mid(1, title.size() - 2);
    return title;
}

QString RasterContent(const QString& pdf)
{
    // Both tools print two lines of headings before their table.
    const QStringList fonts
        = RunTool(QStringLiteral("pdffonts"), { pdf }).Output.split('\n', Qt::SkipEmptyParts);
    if (fonts.size() <= 2)
        return QStringLiteral("the page holds no font: the text was not sent as text");
    const QStringList images = RunTool(QStringLiteral("pdfimages"), { "-list", pdf })
                                   .Output.split('\n', Qt::SkipEmptyParts);
    if (images.size() != 2)
        return QStringLiteral("the page holds images:\n") + images.join('\n');
    return QString();
}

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
        const QChar next = base.size() > title.size() ? base.at(title.size()) : QChar();
        if (base == title || (!next.isNull() && !next.isLetterOrNumber()))
            files << dir.filePath(file);
    }
    return files;
}

bool RemoveCupsPdfJobFiles(const QString& title)
{
    bool removed = true;
    for (const QString& path : CupsPdfJobFiles(title))
        removed = QFile::remove(path) && removed;
    return removed;
}

// Ghostscript writes the file in stages, so it counts as done once pdfinfo reads it and its size
// stays the same for a second.
QString WaitForCupsPdfJob(const QString& title)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastSize = -1;
    while (clock.elapsed() < 60000) {
        const QStringList files = CupsPdfJobFiles(title);
        if (!files.isEmpty()) {
            const QString path = files.first();
            const qint64 size = QFileInfo(path).size();
            if (size > 0 && size == lastSize && RunTool("pdfinfo", { path }).ExitCode == 0)
                return path;
            lastSize = size;
        }
        QThread::msleep(1000);
    }
    return QString();
}
