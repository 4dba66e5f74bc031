#pragma once

#include <QAccessible>

// What screen readers, magnifiers and the tools that click for a teacher learn of the controls in
// a shrunk area (TShrinkToFit): each control lies at its own size under the picture, while they
// must find it where the picture draws it. The interface Qt or the program makes for a widget is
// wrapped by one that says everything it says, with its rectangles (its own, its characters')
// where they are seen; the area's picture is left out of its objects.

// Installs the wrapping once a QApplication is there, after Qt's own interfaces; the first
// shrinking area calls it.
void ReportControlsWhereSeen();

// QAccessible::installFactory for the program's own interfaces: those of `factory` are wrapped
// too, whenever it is installed.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);
