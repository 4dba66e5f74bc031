#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small file system of the test's own (tmpfs), mounted for as long as it lives, where a save
// meets a full or read-only disk as on a nearly full USB stick. Mounting one needs root, as the
// tests have in CI.
class TSmallDisk
{
public:
    explicit TSmallDisk(qint64 bytes);
    ~TSmallDisk();
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return FMounted; }
    // Why it is not mounted, for the test's skip.
    QString WhyNot() const { return FWhy; }
    QString FilePath(const QString& name) const { return FFolder.filePath(name); }
    QStringList Files() const;
    qint64 Free() const;

    // Fills the disk with a file of its own until `bytes` are left.
    bool LeaveFree(qint64 bytes);
    bool MakeReadOnly();

private:
    QTemporaryDir FFolder;
    bool FMounted = false;
    QString FWhy;
};
