#include "CommandLineOutput.h"
#include "ErrorBox.h"
#include "MissingFaces.h"
#include "NumberLocale.h"
#include "Platform.h"
#include "QtTranslations.h"
#include "SheetPdfFile.h"
#include "UnitZalvino.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QTimer>
#include <optional>
#include <vector>

namespace {

// Exit code for a command line the program does not take, as other command-line tools use it.
constexpr int ExitUsage = 2;
// Exit code for a sheet that was asked for and not written.
constexpr int ExitNotWritten = 1;

// The help, in Japanese whatever translations the machine has: Qt's own help text would begin
// in English ("Usage:") where its translations are not installed.
const QString HelpText = QStringLiteral(
    "使い方: zalvino [--help | --version]\n"
    "        zalvino --pdf ファイル名 [--number シート番号] [--key]\n"
    "\n"
    "計量カップの目盛りを読む「水のかさ」のプリントを作って印刷します。\n"
    "時計の針を読んだりかいたりする「とけい」のプリントも作れます。\n"
    "引数なしで起動するとウィンドウが開きます。Qt の標準の引数も使えます。\n"
    "--pdf を付けると、ウィンドウを開かずにシートを PDF ファイルに保存して終わります。\n"
    "画面のないコンピュータでも使えます。\n"
    "\n"
    "オプション:\n"
    "  -h, --help            この説明を表示します。\n"
    "  -v, --version         バージョンを表示します。\n"
    "  --pdf ファイル名      シートを PDF ファイルに保存します（PDFに保存 と同じ）。\n"
    "  --number シート番号   その番号のシートを保存します（シート番号から開く と同じ）。\n"
    "                        ないときは、起動したときの設定で新しいシートを作ります。\n"
    "  --key                 答えを表示したシートを保存します（答えを表示 と同じ）。\n");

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

// The program's own options. Each is written "--name" or "-name" ("-help" is --help), a
// one-letter one "-h" alone. One that takes a value has it in the next argument
// ("--pdf sheet.pdf") or joined by "=" ("--pdf=sheet.pdf"); an argument that begins with "-" is
// never a value, so that "--pdf --key" is not a file named "--key".
enum class TOwn { Help, Version, Pdf, Number, Key };
struct TOwnOption
{
    TOwn Option;
    const char* Name;
    const char* Value = nullptr; // what its value is, in the help's words; none: it takes none
};
constexpr TOwnOption OwnOptions[] = {
    { TOwn::Help, "h" },
    { TOwn::Help, "help" },
    { TOwn::Version, "v" },
    { TOwn::Version, "version" },
    { TOwn::Pdf, "pdf", "ファイル名" },
    { TOwn::Number, "number", "シート番号" },
    { TOwn::Key, "key" },
};

// One of the program's own options as the command line gave it.
struct TGivenOption
{
    const TOwnOption* Row;
    QString Written; // as it was written, without its value
    std::optional<QString> Value;
};

// The command line split into the program's own options and what neither Qt nor the program
// takes; Qt's options (and their values) are in neither. "--" ends the options, so it and all
// after it are refused.
struct TCommandLine
{
    std::vector<TGivenOption> Own;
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

// How many arguments from `at` on one of the program's own options takes, which it puts in
// `given`: 0 when the argument is none of the program's.
int OwnOptionLength(const QStringList& arguments, int at, TGivenOption& given)
{
    const QString& argument = arguments[at];
    for (const TOwnOption& option : OwnOptions) {
        const QString name = QLatin1String(option.Name);
        QStringList spellings { u'-' + name };
        if (name.size() > 1)
            spellings << QStringLiteral("--") + name;
        for (const QString& spelling : spellings) {
            if (argument == spelling) {
                given = { &option, spelling, std::nullopt };
                if (option.Value && at + 1 < arguments.size()
                    && !arguments[at + 1].startsWith(u'-')) {
                    given.Value = arguments[at + 1];
                    return 2;
                }
                return 1;
            }
            if (option.Value && argument.startsWith(spelling + u'=')) {
                given = { &option, spelling, argument.mid(spelling.size() + 1) };
                return 1;
            }
        }
    }
    return 0;
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// `qtOptions` says whether Qt's options are still there: once QApplication has taken them out,
// an argument written as one of them is one that Qt did not take after all, and is refused.
TCommandLine SortCommandLine(const QStringList& arguments, bool qtOptions)
{
    TCommandLine line;
    for (int i = 0; i < arguments.size();) {
        if (arguments[i] == QLatin1String("--")) {
            line.Refused += arguments.mid(i);
            break;
        }
        if (const int qtLength = qtOptions ? QtOptionLength(arguments, i) : 0; qtLength > 0) {
            i += qtLength;
            continue;
        }
        TGivenOption given {};
        if (const int ownLength = OwnOptionLength(arguments, i, given); ownLength > 0) {
            line.Own.push_back(given);
            i += ownLength;
            continue;
        }
        line.Refused << arguments[i];
        ++i;
    }
    return line;
}

// The first of the options given as `option`, or null.
const TGivenOption* Given(const TCommandLine& line, TOwn option)
{
    for (const TGivenOption& given : line.Own) {
        if (given.Row->Option == option)
            return &given;
    }
    return nullptr;
}

// Why the program's own options do not go together; empty when they do.
QString OwnOptionsMistake(const TCommandLine& line)
{
    for (const TGivenOption& given : line.Own) {
        if (given.Row->Value && given.Value.value_or(QString()).isEmpty())
            return QStringLiteral("「%1」のあとに%2がありません。")
                .arg(given.Written, QString::fromUtf8(given.Row->Value));
    }
    // Which of two files or numbers was meant cannot be told.
    for (const TGivenOption& given : line.Own) {
        if (given.Row->Value && Given(line, given.Row->Option) != &given)
            return QStringLiteral("「%1」は一度しか使えません。").arg(given.Written);
    }
    if (!Given(line, TOwn::Pdf)) {
        for (const TGivenOption& given : line.Own) {
            if (given.Row->Option == TOwn::Number || given.Row->Option == TOwn::Key)
                return QStringLiteral("「%1」は --pdf といっしょに使います。").arg(given.Written);
        }
    }
    return QString();
}

// Tells why the command line is not taken and what is, and gives the exit code for it.
int Refuse(const QString& why)
{
    SayOnCommandLine(TCommandLineStream::Errors,
        QStringLiteral("zalvino: %1\n"
                       "使える引数は --help、--version、--pdf ファイル名 [--number シート番号] "
                       "[--key]、それに Qt の標準の引数（-style など）です（zalvino --help で説明を"
                       "表示します）。\n")
            .arg(why));
    return ExitUsage;
}

int RefuseArguments(const QStringList& refused)
{
    QString named;
    for (const QString& argument : refused)
        named += QStringLiteral("「%1」").arg(argument);
    return Refuse(QStringLiteral("使えない引数です: %1").arg(named));
}

// What the window and a sheet saved without it both need.
void PrepareApplication(QApplication& application)
{
    PreparePlatform(application);
    InstallJapaneseQtTranslations(application);
    // Every number the window and Qt's dialogs show, as the sheet writes them.
    QLocale::setDefault(NumberLocale());
    // The title of the error box.
    QApplication::setApplicationDisplayName(QStringLiteral("Zalvino"));
}

// Saves the sheet the command line asks for without showing the window. What keeps it from
// being written is told on the terminal, and the program ends with 0 only once the whole file
// is there.
int SaveSheet(int argc, char* argv[])
{
    // A file needs no display, and a teacher's batch job or a server may have none: where no
    // platform was chosen, the sheet is made on Qt's offscreen one. Qt's -platform, where it is
    // given, wins over the variable. Windows always has its desktop, whose platform shows no
    // window unasked and sees the system's faces, where Qt's offscreen one there sees none.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    // The options once more, as the system gives them to Qt (a file's name whatever the code
    // page), and without those Qt took: what it did not take after all (an option of X11 on
    // another platform) is nobody's.
    const TCommandLine line = SortCommandLine(QCoreApplication::arguments().mid(1), false);
    if (!line.Refused.isEmpty())
        return RefuseArguments(line.Refused);
    const TGivenOption* number = Given(line, TOwn::Number);
    const TSheetPdfFile file { *Given(line, TOwn::Pdf)->Value,
        number ? number->Value : std::nullopt, Given(line, TOwn::Key) != nullptr };
    PrepareApplication(application);
    bool written = true;
    SetErrorReporter([&written](const QString& message) {
        written = false;
        SayOnCommandLine(TCommandLineStream::Errors, QStringLiteral("zalvino: %1\n").arg(message));
    });
    Dispatch([&file] { SaveSheetPdfFile(file); });
    return written ? 0 : ExitNotWritten;
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before Qt starts, so that --help, --version and a mistake are
    // answered where no display may be opened, and a sheet is saved on a platform that needs
    // none.
    const TCommandLine line = SortCommandLine(ArgumentsOf(argc, argv), true);
    if (!line.Refused.isEmpty())
        return RefuseArguments(line.Refused);
    if (const QString mistake = OwnOptionsMistake(line); !mistake.isEmpty())
        return Refuse(mistake);
    if (Given(line, TOwn::Help)) {
        SayOnCommandLine(TCommandLineStream::Output, HelpText);
        return 0;
    }
    if (Given(line, TOwn::Version)) {
        SayOnCommandLine(
            TCommandLineStream::Output, QStringLiteral("zalvino " ZALVINO_VERSION "\n"));
        return 0;
    }
    if (Given(line, TOwn::Pdf))
        return SaveSheet(argc, argv);

    // The window and its application live in main() itself: in the browser the page's event
    // loop runs on after main() hands over to it, and there objects made in a function that
    // main() called are gone (the page stops at once on a memory fault).
    QApplication application(argc, argv);
    // What Qt did not take after all (an option of X11 on another platform) is nobody's.
    if (const QStringList left = QCoreApplication::arguments().mid(1); !left.isEmpty())
        return RefuseArguments(left);
    PrepareApplication(application);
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
