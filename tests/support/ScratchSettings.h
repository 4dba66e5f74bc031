#pragma once

// Points the settings kept for the user (QSettings in the user scope: the program's own and
// those of Qt's file dialog) at a folder of this test process's own, empty when the process
// starts and removed when it ends, so that no test reads or changes the user's settings and
// every run starts from none. Safe to call more than once.
void UseScratchSettings();
