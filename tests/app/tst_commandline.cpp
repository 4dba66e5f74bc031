#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The program's command line, run as a terminal runs it: --help and --version answer and end,
// anything else is refused with exit code 2, and no argument opens the window.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void refuses_data();
    void refuses();
    void noArgumentOpensTheWindow();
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

TRun Run(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(NoDisplay());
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
    // The help names both options and says what the program does.
    QTest::newRow("--help") << QStringList { "--help" } << QString();
    QTest::newRow("-h") << QStringList { "-h" } << QString();
    QTest::newRow("help wins over version") << QStringList { "--version", "--help" } << QString();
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
    // Japanese throughout: apart from the program's name and its options, no Latin letter.
    QVERIFY2(run.Out.startsWith(QStringLiteral("使い方: zalvino")), qPrintable(run.Out));
    QString words = run.Out;
    for (const char* name : { "--help", "--version", "-h", "-v", "zalvino" })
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
    QTest::newRow("Qt's own option")
        << QStringList { "-platform", "offscreen" } << "「-platform」「offscreen」";
}

void tst_CommandLine::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const TRun run = Run(arguments);
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QString());
    // One line naming exactly what was refused, one saying what is taken.
    const QStringList lines = run.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("zalvino: 使えない引数です: ") + named);
    QVERIFY2(lines[1].contains(QStringLiteral("--help"))
            && lines[1].contains(QStringLiteral("--version")),
        qPrintable(lines[1]));
}

void tst_CommandLine::noArgumentOpensTheWindow()
{
    // On the offscreen platform the window opens without a display and stays until closed.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZALVINO_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(3000),
        qPrintable(QStringLiteral("ended with %1: %2")
                       .arg(process.exitCode())
                       .arg(QString::fromLocal8Bit(process.readAllStandardError()))));
    process.terminate();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
