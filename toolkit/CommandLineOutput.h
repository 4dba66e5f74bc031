#pragma once

#include <QString>

// Where the command line's words go: what was asked for (--help, --version), or what went wrong.
enum class TCommandLineStream { Output, Errors };

// Says `text` to the one who started the program from a command line. On Unix and in the browser
// it is written to the standard stream in the locale's encoding. On Windows the program has no
// console of its own: the text goes to the console of the command prompt that started it, in
// wide characters, so that Japanese can be read whatever the code page, or in UTF-8 to the file
// or pipe the stream was redirected to; where there is neither, a message box shows it.
void SayOnCommandLine(TCommandLineStream stream, const QString& text);

// The same, where a message box of the window tells it too (the faces that are missing): no box
// where there is no console.
void NoteOnCommandLine(TCommandLineStream stream, const QString& text);
