#include "QtTranslations.h"
#include "UnitZalvino.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QIcon>
#include <cstdio>

namespace {

// Exit code for a command line the program does not take, as other command-line tools use it.
constexpr int ExitUsage = 2;

// The help, in Japanese whatever translations the machine has: Qt's own help text would begin
// in English ("Usage:") where its translations are not installed.
const QString HelpText
    = QStringLiteral("使い方: zalvino [--help | --version]\n"
                     "\n"
                     "計量カップの目盛りを読む「水のかさ」のプリントを作って印刷します。\n"
                     "引数なしで起動するとウィンドウが開きます。\n"
                     "\n"
                     "オプション:\n"
                     "  -h, --help     この説明を表示します。\n"
                     "  -v, --version  バージョンを表示します。\n");

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Answers --help and --version, or refuses the command line. Every argument ends the program
// here, so that it needs no display and never opens the window.
int AnswerCommandLine(int argc, char* argv[])
{
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zalvino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZALVINO_VERSION));

    QCommandLineParser parser;
    // Our own help option rather than addHelpOption(): that one also offers --help-all, which
    // lists Qt's options, and the program takes none of them.
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    parser.addOption(help);
    parser.addOption(version);
    // Each argument is one option or none: "-help" is --help, "-hv" is not -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    // Every argument must be one of the two options as the parser takes them; "--" ends the
    // options, so it and all after it are refused.
    const QStringList accepted { QStringLiteral("-h"), QStringLiteral("-help"),
        QStringLiteral("--help"), QStringLiteral("-v"), QStringLiteral("-version"),
        QStringLiteral("--version") };
    QStringList refused;
    bool afterOptions = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        afterOptions = afterOptions || argument == QLatin1String("--");
        if (afterOptions || !accepted.contains(argument))
            refused << QStringLiteral("「%1」").arg(argument);
    }
    if (refused.isEmpty() && parser.parse(QCoreApplication::arguments())) {
        if (parser.isSet(help)) {
            Print(stdout, HelpText);
            return 0;
        }
        if (parser.isSet(version)) {
            Print(
                stdout, QStringLiteral("zalvino %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
    }

    Print(stderr,
        QStringLiteral(
            "zalvino: 使えない引数です: %1\n"
            "使える引数は --help と --version だけです（zalvino --help で説明を表示します）。\n")
            .arg(refused.join(QString())));
    return ExitUsage;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1)
        return AnswerCommandLine(argc, argv);

    QApplication application(argc, argv);
    InstallJapaneseQtTranslations(application);
    // The title of the error box.
    QApplication::setApplicationDisplayName(QStringLiteral("Zalvino"));
    // Links the window to the installed desktop entry, whose name and icon the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZALVINO_APP_ID));
    // The icon's PNG sizes are built in, so the window has its icon when run from the build
    // folder too, and no SVG renderer is needed.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
    TFormZalvino form;
    form.show();
    return application.exec();
}
