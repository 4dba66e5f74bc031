#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The program's command line, run as a terminal runs it: --help and --version answer and end,
// Qt's own options are taken as every Qt program takes them, anything else is refused with exit
// code 2, and no argument but Qt's opens the window.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void refuses_data();
    void refuses();
    void refusesWhatQtLeaves();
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

// On Windows the program's own platform, whose windows QProcess::terminate() closes and whose
// faces are the system's: Qt's offscreen platform there sees none of them.
QProcessEnvironment Offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifndef Q_OS_WIN
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
    return environment;
}

// What the program wrote to a pipe: in the locale's encoding on Unix; on Windows in UTF-8, its
// lines ending in CRLF as Windows' text files do.
QString TextOf(const QByteArray& written)
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(written).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#else
    return QString::fromLocal8Bit(written);
#endif
}

TRun Run(const QStringList& arguments, const QProcessEnvironment& environment = NoDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZALVINO_PROGRAM), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("zalvino %s did not end", qPrintable(arguments.join(QLatin1Char(' '))));
    }
    return { process.exitStatus(), process.exitCode(), TextOf(process.readAllStandardOutput()),
        TextOf(process.readAllStandardError()) };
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
    // The help names both options and says what the program does.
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
    QVERIFY2(run.Out.contains(QStringLiteral("計量カップの目盛りを読む")), qPrintable(run.Out));
    // Qt's options are not the program's: the help does not offer them.
    QVERIFY2(!run.Out.contains(QStringLiteral("--help-all")), qPrintable(run.Out));
    // Japanese throughout: apart from the program's name, its options and Qt's name, no Latin
    // letter.
    QVERIFY2(run.Out.startsWith(QStringLiteral("使い方: zalvino")), qPrintable(run.Out));
    QString words = run.Out;
    for (const char* name : { "--help", "--version", "-h", "-v", "zalvino", "Qt" })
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
}

namespace {

// One line naming exactly what was refused, one saying what is taken.
void CheckRefused(const TRun& run, const QString& named)
{
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QString());
    const QStringList lines = run.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("zalvino: 使えない引数です: ") + named);
    QVERIFY2(lines[1].contains(QStringLiteral("--help"))
            && lines[1].contains(QStringLiteral("--version")),
        qPrintable(lines[1]));
}

} // namespace

void tst_CommandLine::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    CheckRefused(Run(arguments), named);
}

// An option of X11 is Qt's only on X11: on another platform Qt leaves it, and so it is refused.
void tst_CommandLine::refusesWhatQtLeaves()
{
    // A runtime folder of its own, so that Qt has nothing to say about it before the refusal.
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    CheckRefused(Run({ "-display", ":0" }, environment), "「-display」「:0」");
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
#ifdef Q_OS_WIN
    if (arguments.contains(QStringLiteral("offscreen")))
        QSKIP("Qt's offscreen platform on Windows sees none of the system's faces, and the program "
              "rightly says they are missing.");
#endif

    QProcess process;
    process.setProcessEnvironment(onX11WithoutDisplay ? NoDisplay() : Offscreen());
    process.start(QStringLiteral(ZALVINO_PROGRAM), arguments);
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(3000);
    QString told = TextOf(process.readAllStandardError());
    QVERIFY2(
        !ended, qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(told)));
    process.terminate();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // The faces are installed here (in whatever language the desktop names them): the start says
    // nothing of them.
    told += TextOf(process.readAllStandardError());
    QVERIFY2(!told.contains(QStringLiteral("書体")), qPrintable(told));
}

// With a fontconfig file that lists only DejaVu, the Japanese faces are gone for the program: it
// says which are missing and which packages bring them, and opens its window all the same.
void tst_CommandLine::tellsOfMissingFacesAndStillOpens()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the faces are the system's fonts, which fontconfig does not hide.");
#endif
    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile config(scratch.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig>\n"
                                "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                "  <cachedir>%1</cachedir>\n"
                                "</fontconfig>\n")
                     .arg(scratch.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());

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
        told += TextOf(process.readAllStandardError());
    }
    QVERIFY2(!process.waitForFinished(1000),
        qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(told)));
    process.terminate();
    QVERIFY(process.waitForFinished());
    for (const char* named :
        { "IPAゴシック", "梅Pゴシック", "fonts-ipafont-gothic", "fonts-horai-umefont" })
        QVERIFY2(told.contains(QString::fromUtf8(named)), qPrintable(told));
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
