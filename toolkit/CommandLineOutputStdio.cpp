/*
 * Writes messages through C stdio exactly as given, adding no newline.
 */
#include "CommandLineOutput.h"

#include <cstdio>

void SayOnCommandLine(TCommandLineStream stream, const QString& text)
{
    // The temporary byte array lives until fputs returns.
    std::fputs(
        text.toLocal8Bit().constData(), stream == TCommandLineStream::Output ? stdout : stderr);
}

void NoteOnCommandLine(TCommandLineStream stream, const QString& text)
{
    // No message box here to leave out, so both act alike.
    SayOnCommandLine(stream, text);
}
