#pragma once

#include <QFileDialog>

// Asks where a PDF file is saved, in Qt's own file dialog, which speaks Japanese through Qt's
// translations. That dialog reads a typed name with double quotes as a list of quoted names and
// would save under one of them ("a b "d" シート.pdf" as "d.pdf"): such a name is refused with a
// message instead, and the dialog stays open with the name as typed, so that it can be changed.
// A file that is there already is replaced only once the teacher says so.
class TPdfFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Starts in `path`'s folder with its name suggested.
    explicit TPdfFileDialog(const QString& path, QWidget* parent = nullptr);

    void accept() override;

private:
    void AskToReplace(const QString& fileName);
};
