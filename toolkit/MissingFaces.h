#pragma once

#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

// The Japanese faces the program draws with: without them every Japanese character of the
// sheet, on the screen and on paper, is a box, and Qt says nothing.

// The faces of the program that are not installed, each as the teacher knows it
// ("IPAゴシック"), and the Debian packages that bring them; both empty when none is missing.
struct TMissingFaces
{
    QStringList Faces;
    QStringList Packages;
};
TMissingFaces MissingFaces();

// What the teacher is told at start when faces are missing: which ones, what becomes of the
// sheet, and the command that installs them. Empty when none is missing.
QString MissingFacesMessage();

// Throws EToolkitError when faces are missing: a page made without them would show a box for
// every Japanese character, so nothing is printed or saved, and the teacher is told why.
void RequireFaces();

// Tells `message` in a warning box titled "Zalvino", modal to `window`, and returns at once; the
// box deletes itself once closed.
QMessageBox* OpenMissingFacesBox(const QString& message, QWidget* window);
