#pragma once

#include <QObject>
#include <QTemporaryDir>

// A test of the window that meets the program as a first run does: before each test function,
// the settings of the test process's own (UseScratchSettings) forget the group of the kinds it
// tests, whatever an earlier function chose and the window remembered. The files it saves go to
// a folder of its own.
class TFirstRunTest : public QObject
{
    Q_OBJECT

protected:
    // `group`: the settings group forgotten before each test function ("School", "Clock").
    explicit TFirstRunTest(const QString& group);

    // A path in the test's own folder.
    QString FilePath(const QString& name) const;
    QString Folder() const;
    // A name for the files of the data row under test: rows of one kind save files of their own.
    static QString DataTagFileName();

private slots:
    void initTestCase();
    void init();

private:
    const QString FGroup;
    QTemporaryDir FDir;
};
