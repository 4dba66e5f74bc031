#include "CommandLineOutput.h"
#include "ErrorBox.h"
#include "MissingFaces.h"
#include "NumberLocale.h"
#include "Platform.h"
#include "QtTranslations.h"
#include "UnitZalvino.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QIcon>
#include <QTimer>

namespace {

// Exit code for a command line the program does not take, as other command-line tools use it.
constexpr int ExitUsage = 2;

// The help, in Japanese whatever translations the machine has: Qt's own help text would begin
// in English ("Usage:") where its translations are not installed.
const QString HelpText
    = QStringLiteral("使い方: zalvino [--help | --version]\n"
                     "\n"
                     "計量カップの目盛りを読む「水のかさ」のプリントを作って印刷します。\n"
                     "引数なしで起動するとウィンドウが開きます。Qt の標準の引数も使えます。\n"
                     "\n"
                     "オプション:\n"
                     "  -h, --help     この説明を表示します。\n"
                     "  -v, --version  バージョンを表示します。\n");

// Qt's own options, which every Qt program takes and QApplication's constructor takes out of the
// command line: those of every platform, those of X11, QApplication's and QCoreApplication's.
// Qt reads "--style" as "-style".
enum class TQtValue {
    None,
    Next, // the next argument; alone at the end it is refused, as Qt would stop on it
    JoinedOrNext, // "-style=fusion", or "-style fusion" but never "-style" alone at the end
};
struct TQtOption
{
    const char* Name;
    TQtValue Value;
};
constexpr TQtOption QtOptions[] = {
    { "-platform", TQtValue::Next },
    { "-platformpluginpath", TQtValue::Next },
    { "-platformtheme", TQtValue::Next },
    { "-plugin", TQtValue::Next },
    { "-qwindowgeometry", TQtValue::Next },
    { "-qwindowicon", TQtValue::Next },
    { "-qwindowtitle", TQtValue::Next },
    { "-session", TQtValue::Next },
    { "-reverse", TQtValue::None },
    { "-testability", TQtValue::None },
    { "-display", TQtValue::Next },
    { "-geometry", TQtValue::Next },
    { "-title", TQtValue::Next },
    { "-icon", TQtValue::Next },
    { "-name", TQtValue::Next },
    { "-visual", TQtValue::Next },
    { "-nograb", TQtValue::None },
    { "-dograb", TQtValue::None },
    { "-style", TQtValue::JoinedOrNext },
    { "-stylesheet", TQtValue::JoinedOrNext },
    { "-widgetcount", TQtValue::None },
    { "-qmljsdebugger", TQtValue::JoinedOrNext },
};

// The program's own options, in every spelling its parser takes ("-help" is --help).
const QStringList OwnOptions { QStringLiteral("-h"), QStringLiteral("-help"),
    QStringLiteral("--help"), QStringLiteral("-v"), QStringLiteral("-version"),
    QStringLiteral("--version") };

// The command line split into the program's own options and what neither Qt nor the program
// takes; Qt's options (and their values) are in neither. "--" ends the options, so it and all
// after it are refused.
struct TCommandLine
{
    QStringList Own;
    QStringList Refused;
};

// How many arguments from `at` on a Qt option takes: 0 when the argument is none of Qt's.
int QtOptionLength(const QStringList& arguments, int at)
{
    QString argument = arguments[at];
    if (argument.startsWith(QLatin1String("--")))
        argument.remove(0, 1);
    const bool valueFollows = at + 1 < arguments.size();
    for (const TQtOption& option : QtOptions) {
        const QLatin1String name(option.Name);
        switch (option.Value) {
        case TQtValue::None:
            if (argument == name)
                return 1;
            break;
        case TQtValue::Next:
            if (argument == name)
                return valueFollows ? 2 : 0;
            break;
        case TQtValue::JoinedOrNext:
            if (argument.startsWith(name + u'='))
                return 1;
            if (argument == name && valueFollows)
                return 2;
            break;
        }
    }
    return 0;
}

TCommandLine SortCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine line;
    for (int i = 0; i < arguments.size();) {
        if (arguments[i] == QLatin1String("--")) {
            line.Refused += arguments.mid(i);
            break;
        }
        if (const int qtLength = QtOptionLength(arguments, i); qtLength > 0) {
            i += qtLength;
            continue;
        }
        (OwnOptions.contains(arguments[i]) ? line.Own : line.Refused) << arguments[i];
        ++i;
    }
    return line;
}

int Refuse(const QStringList& refused)
{
    QString named;
    for (const QString& argument : refused)
        named += QStringLiteral("「%1」").arg(argument);
    SayOnCommandLine(TCommandLineStream::Errors,
        QStringLiteral("zalvino: 使えない引数です: %1\n"
                       "使える引数は --help と --version、それに Qt の標準の引数（-style など）"
                       "です（zalvino --help で説明を表示します）。\n")
            .arg(named));
    return ExitUsage;
}

// Answers --help and --version, or refuses the command line, without a display: the program
// ends here and never opens the window.
int AnswerCommandLine(int argc, char* argv[], const TCommandLine& line)
{
    if (!line.Refused.isEmpty())
        return Refuse(line.Refused);

    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zalvino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZALVINO_VERSION));

    QCommandLineParser parser;
    // Our own help option rather than addHelpOption(): that one also offers --help-all, which
    // lists Qt's options, which the help leaves to Qt's documentation.
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    parser.addOption(help);
    parser.addOption(version);
    // Each argument is one option or none: "-help" is --help, "-hv" is not -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList { QCoreApplication::applicationFilePath() } + line.Own))
        return Refuse(line.Own);
    if (parser.isSet(help)) {
        SayOnCommandLine(TCommandLineStream::Output, HelpText);
        return 0;
    }
    SayOnCommandLine(TCommandLineStream::Output,
        QStringLiteral("zalvino %1\n").arg(QCoreApplication::applicationVersion()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt's options are known beforehand only so that the program's own, or a mistake, can be
    // answered where no display may be opened.
    if (const TCommandLine line = SortCommandLine(argc, argv);
        !line.Own.isEmpty() || !line.Refused.isEmpty())
        return AnswerCommandLine(argc, argv, line);

    QApplication application(argc, argv);
    // What Qt did not take after all (an option of X11 on another platform) is nobody's.
    if (const QStringList left = QCoreApplication::arguments().mid(1); !left.isEmpty())
        return Refuse(left);
    PreparePlatform(application);
    InstallJapaneseQtTranslations(application);
    // Every number the window and Qt's dialogs show, as the sheet writes them.
    QLocale::setDefault(NumberLocale());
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
    form.FitToScreen();
    ShowMainWindow(form);
    // Without its faces the sheet shows boxes for every Japanese character, and Qt says nothing:
    // the teacher is told which are missing, on the terminal too, and the window stays open.
    if (const QString missing = MissingFacesMessage(); !missing.isEmpty()) {
        NoteOnCommandLine(TCommandLineStream::Errors, QStringLiteral("zalvino: %1\n").arg(missing));
        QTimer::singleShot(0, &form, [&form, missing] { OpenMissingFacesBox(missing, &form); });
    }
    // A sheet asked for as the program starts (in the browser, by the page's address) opens as
    // シート番号から開く opens it; a wrong number is told in the error box.
    if (const QString number = StartingSheetNumber(); !number.isEmpty()) {
        QTimer::singleShot(0, &form,
            [&form, number] { Dispatch([&form, &number] { form.OpenSheetNumber(number); }); });
    }
    return application.exec();
}
