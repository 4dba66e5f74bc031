#include "CommandLineOutput.h"

#include <QByteArray>
#include <string>
#include <windows.h>

namespace {

DWORD StandardHandleOf(TCommandLineStream stream)
{
    return stream == TCommandLineStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
}

bool WriteToConsole(HANDLE console, const QString& text)
{
    const std::wstring wide = text.toStdWString();
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), DWORD(wide.size()), &written, nullptr) != 0;
}

// A stream redirected to a file or a pipe: UTF-8 in lines that end as Windows' text files end.
bool WriteToFile(HANDLE file, const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = lines.toUtf8();
    DWORD written = 0;
    return WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr) != 0
        && written == DWORD(bytes.size());
}

// The stream the program was given (a redirection, or the console of whoever started it with
// its own handles); false when it has none.
bool WriteToGivenStream(TCommandLineStream stream, const QString& text)
{
    const HANDLE handle = GetStdHandle(StandardHandleOf(stream));
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    if (GetFileType(handle) == FILE_TYPE_CHAR && WriteToConsole(handle, text))
        return true;
    return WriteToFile(handle, text);
}

// The console of the command prompt that started the program, which a program of the window
// subsystem does not get by itself.
bool WriteToParentConsole(const QString& text)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return false; // no parent with a console (ERROR_ACCESS_DENIED: attached already)
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return false;
    // The prompt came back as the program started: the text begins on a line of its own.
    const bool written = WriteToConsole(console, QLatin1Char('\n') + text);
    CloseHandle(console);
    return written;
}

bool WriteToAConsole(TCommandLineStream stream, const QString& text)
{
    return WriteToGivenStream(stream, text) || WriteToParentConsole(text);
}

} // namespace

void SayOnCommandLine(TCommandLineStream stream, const QString& text)
{
    if (WriteToAConsole(stream, text))
        return;
    const std::wstring wide = text.trimmed().toStdWString();
    const UINT icon = stream == TCommandLineStream::Output ? MB_ICONINFORMATION : MB_ICONWARNING;
    MessageBoxW(nullptr, wide.c_str(), L"Zalvino", MB_OK | icon);
}

void NoteOnCommandLine(TCommandLineStream stream, const QString& text)
{
    WriteToAConsole(stream, text);
}
