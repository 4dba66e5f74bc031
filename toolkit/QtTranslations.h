#pragma once

class QCoreApplication;

// Makes Qt's own dialogs and buttons (file dialog, print preview, message boxes) speak Japanese,
// as the rest of the program does, whatever the system's language. Without Qt's translations
// installed they stay in English.
void InstallJapaneseQtTranslations(QCoreApplication& application);
