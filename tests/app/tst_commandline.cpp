#include "KindTable.h"
#include "ModalDialogs.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "SheetNumber.h"
#include "ShownWorksheet.h"
#include "SmallDisk.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The program's command line, run as a terminal runs it: --help and --version answer and end,
// --pdf saves a sheet as PDFに保存 saves it without a window or a display, Qt's own options are
// taken as every Qt program takes them, anything else is refused with exit code 2, and no
// argument but Qt's opens the window.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void refuses_data();
    void refuses();
    void refusesOptionsThatDoNotGoTogether_data();
    void refusesOptionsThatDoNotGoTogether();
    void refusesWhatQtLeaves_data();
    void refusesWhatQtLeaves();
    void savesTheSheetAsTheWindowSavesIt_data();
    void savesTheSheetAsTheWindowSavesIt();
    void savesANewSheetWithoutANumber();
    void keepsThePaperEdgeFreeWithoutAPrinter_data();
    void keepsThePaperEdgeFreeWithoutAPrinter();
    void keepsEverythingWhenItCannotSave_data();
    void keepsEverythingWhenItCannotSave();
    void opensTheWindow_data();
    void opensTheWindow();
    void tellsOfMissingFacesAndStillOpens();
};

namespace {

struct TRun
{
    QProcess::ExitStatus Status;
    int ExitCode;
    QString Out;
    QString Err;
};

// No display at all, and Qt told to use X11: had the program set out to open a window, Qt would
// abort for want of a display instead of answering.
QProcessEnvironment NoDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

QProcessEnvironment Offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// No display and no platform chosen, as in a teacher's batch job or on a server; the settings
// and the runtime folder of the test's own, so that Qt has nothing to say of them.
QProcessEnvironment Headless(const QTemporaryDir& scratch)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1String(name));
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
    return environment;
}

// A fontconfig file in `scratch` that lists only DejaVu: the Japanese faces are gone for a
// program that is given it.
QString FontsWithoutJapaneseFaces(const QTemporaryDir& scratch)
{
    QFile config(scratch.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return QString();
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig>\n"
                                "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                "  <cachedir>%1</cachedir>\n"
                                "</fontconfig>\n")
                     .arg(scratch.filePath(QStringLiteral("cache")))
                     .toUtf8());
    return config.fileName();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TRun Run(const QStringList& arguments, const QProcessEnvironment& environment = NoDisplay(),
    const QString& workingDirectory = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(ZALVINO_PROGRAM), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("zalvino %s did not end", qPrintable(arguments.join(QLatin1Char(' '))));
    }
    return { process.exitStatus(), process.exitCode(),
        QString::fromLocal8Bit(process.readAllStandardOutput()),
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

} // namespace

void tst_CommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    const QString version = QStringLiteral("zalvino " ZALVINO_VERSION "\n");
    QTest::newRow("--version") << QStringList { "--version" } << version;
    QTest::newRow("-v") << QStringList { "-v" } << version;
    QTest::newRow("-version, as Qt reads a single-dash word")
        << QStringList { "-version" } << version;
    // The help names both options and says what the program does: the sheets of measuring cups
    // and those of clocks.
    QTest::newRow("--help") << QStringList { "--help" } << QString();
    QTest::newRow("-h") << QStringList { "-h" } << QString();
    QTest::newRow("help wins over version") << QStringList { "--version", "--help" } << QString();
    QTest::newRow("version beside Qt's style option")
        << QStringList { "-style", "fusion", "--version" } << version;
    QTest::newRow("version beside Qt's options written with two dashes and joined")
        << QStringList { "--reverse", "-v", "--style=fusion" } << version;
    // Qt's platform option names a platform that needs no display; still nothing opens.
    QTest::newRow("help beside Qt's platform option")
        << QStringList { "--help", "-platform", "offscreen" } << QString();
}

void tst_CommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);

    const TRun run = Run(arguments);
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    if (!out.isEmpty()) {
        QCOMPARE(run.Out, out);
        return;
    }
    QVERIFY2(run.Out.contains(QStringLiteral("-h, --help")), qPrintable(run.Out));
    QVERIFY2(run.Out.contains(QStringLiteral("-v, --version")), qPrintable(run.Out));
    for (const char* option : { "--pdf ファイル名", "--number シート番号", "--key" })
        QVERIFY2(run.Out.contains(QString::fromUtf8(option)), qPrintable(run.Out));
    QVERIFY2(run.Out.contains(QStringLiteral("計量カップの目盛りを読む")), qPrintable(run.Out));
    QVERIFY2(
        run.Out.contains(QStringLiteral("「とけい」のプリントも作れます")), qPrintable(run.Out));
    // Qt's options are not the program's: the help does not offer them.
    QVERIFY2(!run.Out.contains(QStringLiteral("--help-all")), qPrintable(run.Out));
    // Japanese throughout: apart from the program's name, its options and the names of Qt and
    // PDF, no Latin letter.
    QVERIFY2(run.Out.startsWith(QStringLiteral("使い方: zalvino")), qPrintable(run.Out));
    QString words = run.Out;
    for (const char* name :
        { "--help", "--version", "--pdf", "--number", "--key", "-h", "-v", "zalvino", "Qt", "PDF" })
        words.remove(QLatin1String(name));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    QVERIFY2(!latin.match(words).hasMatch(), qPrintable(latin.match(words).captured()));
}

void tst_CommandLine::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("unknown long option") << QStringList { "--print" } << "「--print」";
    QTest::newRow("unknown short option") << QStringList { "-p" } << "「-p」";
    QTest::newRow("a file") << QStringList { "sheet.pdf" } << "「sheet.pdf」";
    QTest::newRow("empty argument") << QStringList { "" } << "「」";
    QTest::newRow("help with a file") << QStringList { "--help", "sheet.pdf" } << "「sheet.pdf」";
    QTest::newRow("version with a value") << QStringList { "--version=2" } << "「--version=2」";
    QTest::newRow("two short options run together") << QStringList { "-hv" } << "「-hv」";
    QTest::newRow("end of options") << QStringList { "--version", "--" } << "「--」";
    QTest::newRow("help after the end of options")
        << QStringList { "--", "--help" } << "「--」「--help」";
    QTest::newRow("an unknown option beside Qt's")
        << QStringList { "-style", "fusion", "--print" } << "「--print」";
    QTest::newRow("Qt's platform option joined by =, which Qt does not read")
        << QStringList { "-platform=offscreen" } << "「-platform=offscreen」";
    QTest::newRow("Qt's style option without a style") << QStringList { "-style" } << "「-style」";
    // Qt itself aborts on these, with a core dump.
    QTest::newRow("Qt's platform option without a platform")
        << QStringList { "-platform" } << "「-platform」";
    QTest::newRow("Qt's platform option without a platform after a style")
        << QStringList { "-style", "fusion", "-platform" } << "「-platform」";
    QTest::newRow("Qt's window title option without a title")
        << QStringList { "-qwindowtitle" } << "「-qwindowtitle」";
    QTest::newRow("Qt's plugin path option without a folder")
        << QStringList { "-platformpluginpath" } << "「-platformpluginpath」";
    QTest::newRow("Qt's option after the end of options")
        << QStringList { "--", "-style", "fusion" } << "「--」「-style」「fusion」";
    QTest::newRow("an unknown option beside a sheet to save")
        << QStringList { "--pdf", "sheet.pdf", "--print" } << "「--print」";
    QTest::newRow("a second file after the sheet to save")
        << QStringList { "--pdf", "sheet.pdf", "other.pdf" } << "「other.pdf」";
    QTest::newRow("the key with a value")
        << QStringList { "--pdf", "sheet.pdf", "--key=yes" } << "「--key=yes」";
}

namespace {

// One line saying why, one saying what is taken.
void CheckRefusedBecause(const TRun& run, const QString& why)
{
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QString());
    const QStringList lines = run.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("zalvino: ") + why);
    for (const char* option : { "--help", "--version", "--pdf", "--number", "--key" })
        QVERIFY2(lines[1].contains(QLatin1String(option)), qPrintable(lines[1]));
}

// One line naming exactly what was refused, one saying what is taken.
void CheckRefused(const TRun& run, const QString& named)
{
    CheckRefusedBecause(run, QStringLiteral("使えない引数です: ") + named);
}

} // namespace

void tst_CommandLine::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    CheckRefused(Run(arguments), named);
}

void tst_CommandLine::refusesOptionsThatDoNotGoTogether_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");

    QTest::newRow("the key without a file")
        << QStringList { "--key" } << "「--key」は --pdf といっしょに使います。";
    QTest::newRow("a number without a file") << QStringList { "--number", "1AH9-6BG0-009W" }
                                             << "「--number」は --pdf といっしょに使います。";
    QTest::newRow("a number written with one dash, beside the help")
        << QStringList { "-number=1AH9-6BG0-009W", "--help" }
        << "「-number」は --pdf といっしょに使います。";
    QTest::newRow("no file") << QStringList { "--pdf" }
                             << "「--pdf」のあとにファイル名がありません。";
    QTest::newRow("an option where the file should be")
        << QStringList { "--pdf", "--key" } << "「--pdf」のあとにファイル名がありません。";
    QTest::newRow("Qt's option where the file should be")
        << QStringList { "-pdf", "-style", "fusion" } << "「-pdf」のあとにファイル名がありません。";
    QTest::newRow("an empty file name")
        << QStringList { "--pdf=" } << "「--pdf」のあとにファイル名がありません。";
    QTest::newRow("no number") << QStringList { "--pdf", "sheet.pdf", "--number" }
                               << "「--number」のあとにシート番号がありません。";
    QTest::newRow("an empty number") << QStringList { "--pdf", "sheet.pdf", "--number", "" }
                                     << "「--number」のあとにシート番号がありません。";
    QTest::newRow("two files") << QStringList { "--pdf", "a.pdf", "--pdf=b.pdf" }
                               << "「--pdf」は一度しか使えません。";
    QTest::newRow("two numbers") << QStringList { "--number", "1AH9-6BG0-009W", "--pdf", "a.pdf",
        "-number", "2" } << "「-number」は一度しか使えません。";
}

// Refused before anything starts: no file is written, nor a folder's entry changed.
void tst_CommandLine::refusesOptionsThatDoNotGoTogether()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CheckRefusedBecause(Run(arguments, NoDisplay(), folder.path()), why);
    QCOMPARE(Entries(folder.path()), QStringList());
}

void tst_CommandLine::refusesWhatQtLeaves_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("the window") << QStringList { "-display", ":0" };
    QTest::newRow("a sheet to save") << QStringList { "--pdf", "sheet.pdf", "-display", ":0" };
}

// An option of X11 is Qt's only on X11: on another platform Qt leaves it, and so it is refused,
// and nothing is saved.
void tst_CommandLine::refusesWhatQtLeaves()
{
    QFETCH(QStringList, arguments);

    // A runtime folder of its own, so that Qt has nothing to say about it before the refusal.
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    CheckRefused(Run(arguments, environment, runtime.path()), "「-display」「:0」");
    QCOMPARE(Entries(runtime.path()), QStringList());
}

void tst_CommandLine::opensTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onX11WithoutDisplay");

    // On the offscreen platform the window opens without a display.
    QTest::newRow("no argument") << QStringList() << false;
    QTest::newRow("Qt's style option") << QStringList { "-style", "fusion" } << false;
    QTest::newRow("Qt's options written with two dashes and joined")
        << QStringList { "--style=fusion", "--reverse" } << false;
    // Only Qt's taking the option keeps the program from looking for the display.
    QTest::newRow("Qt's platform option, offscreen where X11 has no display")
        << QStringList { "-platform", "offscreen" } << true;
}

// The window opens and stays until it is closed.
void tst_CommandLine::opensTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, onX11WithoutDisplay);

    QProcess process;
    process.setProcessEnvironment(onX11WithoutDisplay ? NoDisplay() : Offscreen());
    process.start(QStringLiteral(ZALVINO_PROGRAM), arguments);
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(3000);
    QString told = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(
        !ended, qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(told)));
    process.terminate();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // The faces are installed here (in whatever language the desktop names them): the start says
    // nothing of them.
    told += QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(!told.contains(QStringLiteral("書体")), qPrintable(told));
}

// With a fontconfig file that lists only DejaVu, the Japanese faces are gone for the program: it
// says which are missing and which packages bring them, and opens its window all the same.
void tst_CommandLine::tellsOfMissingFacesAndStillOpens()
{
    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fonts = FontsWithoutJapaneseFaces(scratch);
    QVERIFY(!fonts.isEmpty());
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZALVINO_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted());
    // What it says comes once the window is up, and fontconfig may first build a cache.
    QString told;
    QElapsedTimer waited;
    waited.start();
    while (!told.contains(QStringLiteral("fonts-horai-umefont")) && waited.elapsed() < 30000
        && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        told += QString::fromLocal8Bit(process.readAllStandardError());
    }
    QVERIFY2(!process.waitForFinished(1000),
        qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(told)));
    process.terminate();
    QVERIFY(process.waitForFinished());
    for (const char* named :
        { "IPAゴシック", "梅Pゴシック", "fonts-ipafont-gothic", "fonts-horai-umefont" })
        QVERIFY2(told.contains(QString::fromUtf8(named)), qPrintable(told));
}

namespace {

// What two files of the same sheet agree on: each page's size, and every word on it with its
// place, to a tenth of a point.
QStringList PagesAndWords(const QString& pdf)
{
    QStringList told;
    for (const TPdfPage& page : ReadPdfPages(pdf)) {
        told << QStringLiteral("page of %1 x %2 pt").arg(page.Size.width()).arg(page.Size.height());
        for (const TPdfWord& word : page.Words)
            told << QStringLiteral("%1 at %2, %3")
                        .arg(word.Text)
                        .arg(word.Box.x(), 0, 'f', 1)
                        .arg(word.Box.y(), 0, 'f', 1);
    }
    return told;
}

QString NumberOnPage(const TPdfPage& page)
{
    for (int i = 0; i + 1 < page.Words.size(); ++i) {
        if (page.Words[i].Text == QStringLiteral("シート番号"))
            return page.Words[i + 1].Text;
    }
    return QString();
}

// Saves what the window shows through PDFに保存, its file dialog answered with `path`.
void SaveThroughTheMenu(TShownWorksheet& window, const QString& path)
{
    TModalDialogs answers({ [path](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        dialog.accept();
    } });
    window.MenuCommand(QStringLiteral("PDFに保存(&D)..."))->trigger();
    QTRY_COMPARE(answers.Seen, QStringList { "PdfFileDialog" });
    QVERIFY(answers.WaitUntilClosed());
}

// A successful save: exit code 0, nothing said, a readable file.
void CheckSaved(const TRun& run, const QString& path)
{
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.Out, QString());
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(IsReadablePdf(path), qPrintable(path));
}

} // namespace

Q_DECLARE_METATYPE(TProblemKind)

void tst_CommandLine::savesTheSheetAsTheWindowSavesIt_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QStringList>("more"); // arguments beside --pdf, --number and --key

    QTest::newRow("cc sheet") << TProblemKind::MeasuringCupCc << false << QStringList();
    QTest::newRow("cc sheet, key") << TProblemKind::MeasuringCupCc << true << QStringList();
    QTest::newRow("1Lます") << TProblemKind::LitreMasu << false << QStringList();
    QTest::newRow("1Lます, key") << TProblemKind::LitreMasu << true << QStringList();
    QTest::newRow("文章題") << TProblemKind::WordProblems << false << QStringList();
    QTest::newRow("文章題, key") << TProblemKind::WordProblems << true << QStringList();
    QTest::newRow("かさの計算, key, beside Qt's platform option")
        << TProblemKind::Calculation << true << QStringList { "-platform", "offscreen" };
}

// The sheet of a number the window gave, saved from the command line, is the very file that
// PDFに保存 saves of it in the window: the same pages with the same words in the same places.
void tst_CommandLine::savesTheSheetAsTheWindowSavesIt()
{
    QFETCH(TProblemKind, kind);
    QFETCH(bool, key);
    QFETCH(QStringList, more);

    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    window.Form->ChooseProblemKind(kind);
    if (key)
        window.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    QCOMPARE(window.Form->AnswerKey(), key);
    const QString number = window.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());
    const QString saved = scratch.filePath(QStringLiteral("saved.pdf"));
    SaveThroughTheMenu(window, saved);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));

    const QString written = scratch.filePath(QStringLiteral("written.pdf"));
    QStringList arguments { "--pdf", written, "--number", number };
    if (key)
        arguments << "--key";
    CheckSaved(Run(arguments + more, Headless(scratch)), written);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ReadPdfInfo(written).Pages, 1);
    QCOMPARE(PagesAndWords(written), PagesAndWords(saved));
    QCOMPARE(NumberOnPage(ReadPdfPages(written).constFirst()), number);
}

// Without a number the program saves a new sheet of the settings it starts with, the one the
// window would show on starting, over a file that was there; its number is printed on it and
// opens it again.
void tst_CommandLine::savesANewSheetWithoutANumber()
{
    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString written = scratch.filePath(QStringLiteral("new.pdf"));
    QVERIFY(WriteFile(written, "the sheet saved before"));
    CheckSaved(Run({ "--pdf", written }, Headless(scratch)), written);
    if (QTest::currentTestFailed())
        return;
    const QList<TPdfPage> pages = ReadPdfPages(written);
    QCOMPARE(pages.size(), 1);
    const QString number = NumberOnPage(pages[0]);
    const std::optional<TSheet> sheet = SheetFromNumber(number);
    QVERIFY2(sheet, qPrintable(number));
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QCOMPARE(sheet->Settings, window.Form->CurrentSheet().Settings);

    window.Form->OpenSheetNumber(number);
    const QString saved = scratch.filePath(QStringLiteral("saved.pdf"));
    SaveThroughTheMenu(window, saved);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
    QCOMPARE(PagesAndWords(written), PagesAndWords(saved));
    QCOMPARE(Entries(scratch.path()).filter(QStringLiteral(".pdf")),
        (QStringList { "new.pdf", "saved.pdf" }));
}

void tst_CommandLine::keepsThePaperEdgeFreeWithoutAPrinter_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::newRow("cc key") << TProblemKind::MeasuringCupCc;
    QTest::newRow("1Lます key, frames to the sides") << TProblemKind::LitreMasu;
    QTest::newRow("文章題 key") << TProblemKind::WordProblems;
    QTest::newRow("とけいの よみかた key") << TProblemKind::ClockReading;
}

// A sheet saved where there is no printer, as at home, is printed later at school at its actual
// size: at 300 dpi its ink keeps 5 mm from every edge of the paper, where a printer cannot print.
void tst_CommandLine::keepsThePaperEdgeFreeWithoutAPrinter()
{
    QFETCH(TProblemKind, kind);

    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    window.Form->ChooseProblemKind(kind);
    const QString number = window.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());
    QProcessEnvironment environment = Headless(scratch);
    environment.insert(
        QStringLiteral("CUPS_SERVER"), scratch.filePath(QStringLiteral("no-print-server.sock")));
    const QString written = scratch.filePath(QStringLiteral("sheet.pdf"));
    CheckSaved(Run({ "--pdf", written, "--number", number, "--key" }, environment), written);
    if (QTest::currentTestFailed())
        return;

    constexpr int Dpi = 300;
    const QImage page = RenderPdfPage(written, 1, Dpi);
    QVERIFY(!page.isNull());
    const QRect ink = BoundsOf(page, page.rect(), IsInk);
    QVERIFY(ink.isValid());
    const double pixelsPerMm = Dpi / 25.4;
    const double nearest = std::min({ ink.left(), ink.top(), page.width() - 1 - ink.right(),
                               page.height() - 1 - ink.bottom() })
        / pixelsPerMm;
    QVERIFY2(nearest >= 5,
        qPrintable(QStringLiteral("ink %1 mm from the edge of the paper").arg(nearest)));
}

namespace {

// What keeps a sheet from being saved.
enum class TFault { WrongNumber, MissingFolder, UnwritableFolder, FullDisk, MissingFaces };

// Whether a folder closed to writing keeps this process out, as it keeps a teacher out (it does
// not keep root out). The folder is as it was afterwards.
bool FolderPermissionsBind(const QString& folder)
{
    const QFile::Permissions open = QFile::permissions(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool keptOut = !probe.open(QIODevice::WriteOnly);
    probe.remove();
    QFile::setPermissions(folder, open);
    return keptOut;
}

} // namespace

Q_DECLARE_METATYPE(TFault)

void tst_CommandLine::keepsEverythingWhenItCannotSave_data()
{
    QTest::addColumn<TFault>("fault");
    QTest::addColumn<QString>("why"); // how the reason begins; none: as the folder tells it

    const QString notSaved = QStringLiteral("PDFファイルを保存できませんでした。");
    QTest::newRow("wrong number") << TFault::WrongNumber << "シート番号が正しくありません。";
    QTest::newRow("missing folder")
        << TFault::MissingFolder << notSaved + QStringLiteral("保存先のフォルダが見つかりません。");
    QTest::newRow("folder that cannot be written") << TFault::UnwritableFolder << QString();
    QTest::newRow("full disk") << TFault::FullDisk
                               << notSaved + QStringLiteral("ディスクがいっぱいです。");
    QTest::newRow("missing Japanese faces") << TFault::MissingFaces << "日本語の書体（";
}

// A sheet that cannot be saved is told in Japanese with exit code 1, and nothing changes: the
// file that was there stays as it was, and no other file is left beside it.
void tst_CommandLine::keepsEverythingWhenItCannotSave()
{
    QFETCH(TFault, fault);
    QFETCH(QString, why);

    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcessEnvironment environment = Headless(scratch);
    const QString folder = scratch.filePath(QStringLiteral("sheets"));
    QVERIFY(QDir().mkpath(folder));
    QString path = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    QStringList arguments;
    std::unique_ptr<TSmallDisk> disk;
    const auto unlock = qScopeGuard([&folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    switch (fault) {
    case TFault::WrongNumber:
        arguments << "--number"
                  << "ABCD-EFGH-IJKL";
        break;
    case TFault::MissingFolder:
        path = QDir(folder).filePath(QStringLiteral("missing/sheet.pdf"));
        break;
    case TFault::UnwritableFolder:
    case TFault::FullDisk:
        // Root writes into any folder: a disk of its own is needed to meet one it cannot
        // write to.
        if (fault == TFault::FullDisk || !FolderPermissionsBind(folder)) {
            disk = std::make_unique<TSmallDisk>(1024 * 1024);
            if (!disk->Mounted())
                QSKIP(qPrintable(disk->WhyNot()));
            path = disk->FilePath(QStringLiteral("sheet.pdf"));
        }
        break;
    case TFault::MissingFaces:
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), FontsWithoutJapaneseFaces(scratch));
        break;
    }
    const QByteArray before = "the sheet saved before";
    if (fault != TFault::MissingFolder)
        QVERIFY(WriteFile(path, before));
    if (fault == TFault::FullDisk)
        QVERIFY(disk->LeaveFree(8 * 1024));
    if (fault == TFault::UnwritableFolder) {
        if (disk) {
            QVERIFY(disk->MakeReadOnly());
            why = QStringLiteral(
                "PDFファイルを保存できませんでした。このフォルダには書き込めません。");
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            why = QStringLiteral(
                "PDFファイルを保存できませんでした。このフォルダに書き込む権限がありません。");
        }
    }
    const QString place = QFileInfo(path).absolutePath();
    const QStringList entries = Entries(QFileInfo(place).exists() ? place : folder);

    const TRun run = Run(QStringList { "--pdf", path } + arguments, environment);
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.Out, QString());
    QVERIFY2(run.Err.startsWith(QStringLiteral("zalvino: ") + why), qPrintable(run.Err));
    if (why.startsWith(QStringLiteral("PDFファイル")))
        QVERIFY2(run.Err.contains(path), qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 1);
    if (fault == TFault::MissingFolder)
        QVERIFY(!QFileInfo::exists(place));
    else
        QCOMPARE(Contents(path), before);
    QCOMPARE(Entries(QFileInfo(place).exists() ? place : folder), entries);
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
