#pragma once

class QCoreApplication;

// Makes Qt's own dialogs and buttons (file dialog, print preview, print dialog, message boxes)
// speak Japanese, as the rest of the program does, whatever the system's language: Qt's own
// translations, then the program's for what those leave in English, and the words of the print
// server (TPrintServerWords) as each dialog shows. Without Qt's translations installed, the
// words that only they know stay in English.
void InstallJapaneseQtTranslations(QCoreApplication& application);
