/*
 * Runs the system's mount command to put a tmpfs on a temporary folder, which a test can then fill
 * or turn read-only. A failed set-up throws nothing and leaves its reason in FWhy, so Mounted()
 * has to be asked first. Free space is read afresh from the file system, not tracked.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <algorithm>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

bool Mount(const QStringList& arguments)
{
    QProcess mount;
    mount.start(QStringLiteral("mount"), arguments);
    return mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit
        && mount.exitCode() == 0;
}

} // namespace

TSmallDisk::TSmallDisk(qint64 bytes)
{
    if (!FFolder.isValid()) {
        FWhy = QStringLiteral("no folder to mount on");
        return;
    }
#ifdef Q_OS_UNIX
    if (::geteuid() != 0) {
        FWhy = QStringLiteral("mounting a small file system needs root");
        return;
    }
#else
    FWhy = QStringLiteral("a small file system is mounted only on Unix");
    return;
#endif
    FMounted = Mount({ QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
        QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), FFolder.path() });
    if (!FMounted)
        FWhy = QStringLiteral("mount -t tmpfs was not permitted here");
}

TSmallDisk::~TSmallDisk()
{
    // Must come before FFolder, destroyed after this body, removes the folder.
    if (FMounted)
        QProcess::execute(QStringLiteral("umount"), { FFolder.path() });
}

QStringList TSmallDisk::Files() const
{
    // Hidden files are listed too, as is the filler once LeaveFree has run.
    return QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

qint64 TSmallDisk::Free() const
{
    return QStorageInfo(FFolder.path()).bytesAvailable();
}

bool TSmallDisk::LeaveFree(qint64 bytes)
{
    // Unbuffered, so that each write counts before Free() is asked again.
    QFile filler(FilePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (Free() > bytes) {
        const qint64 size = std::min<qint64>(block.size(), Free() - bytes);
        if (filler.write(block.constData(), size) != size)
            return false;
    }
    // tmpfs hands out whole pages: with 4096-byte pages, 8192 free and 6000 wanted, writing 2192
    // bytes leaves 4096, which gives false.
    return Free() == bytes;
}

bool TSmallDisk::MakeReadOnly()
{
    return Mount({ QStringLiteral("-o"), QStringLiteral("remount,ro"), FFolder.path() });
}
