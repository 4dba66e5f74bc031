#include "FileProblems.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Why a file could not be written, told in the program's own words.
class tst_FileProblems : public QObject
{
    Q_OBJECT

private slots:
    void systemErrorInOwnWords_data();
    void systemErrorInOwnWords();
    void diskWithAFewKilobytesLeftIsFull_data();
    void diskWithAFewKilobytesLeftIsFull();
};

namespace {

const QString Full = QStringLiteral("ディスクがいっぱいです。");
const QString ReadOnly = QStringLiteral("このフォルダには書き込めません。");
const QString NoPermission = QStringLiteral("このフォルダに書き込む権限がありません。");
const QString FolderMissing = QStringLiteral("保存先のフォルダが見つかりません。");
const QString NameTooLong = QStringLiteral("ファイル名が長すぎます。");
const QString InUse = QStringLiteral("同じ名前のファイルがほかのプログラムで開かれています。");

} // namespace

void tst_FileProblems::systemErrorInOwnWords_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("words"); // how the reason begins; empty: no words of the program

#ifdef Q_OS_WIN
    // Windows' own codes, which Qt's file errors give there; their numbers mean other things in
    // errno (5 is EIO).
    QTest::newRow("ERROR_DISK_FULL: full") << int(ERROR_DISK_FULL) << Full;
    QTest::newRow("ERROR_HANDLE_DISK_FULL: full") << int(ERROR_HANDLE_DISK_FULL) << Full;
    QTest::newRow("ERROR_WRITE_PROTECT: read-only") << int(ERROR_WRITE_PROTECT) << ReadOnly;
    QTest::newRow("ERROR_ACCESS_DENIED: no permission") << int(ERROR_ACCESS_DENIED) << NoPermission;
    QTest::newRow("ERROR_PATH_NOT_FOUND: folder missing")
        << int(ERROR_PATH_NOT_FOUND) << FolderMissing;
    QTest::newRow("ERROR_FILENAME_EXCED_RANGE: name too long")
        << int(ERROR_FILENAME_EXCED_RANGE) << NameTooLong;
    QTest::newRow("ERROR_SHARING_VIOLATION: open elsewhere")
        << int(ERROR_SHARING_VIOLATION) << InUse;
    QTest::newRow("ERROR_INVALID_PARAMETER: not known")
        << int(ERROR_INVALID_PARAMETER) << QString();
#else
    QTest::newRow("ENOSPC: full") << ENOSPC << Full;
#ifdef EDQUOT
    QTest::newRow("EDQUOT: the user's share used up, full") << EDQUOT << Full;
#endif
    QTest::newRow("EROFS: read-only") << EROFS << ReadOnly;
    QTest::newRow("EACCES: no permission") << EACCES << NoPermission;
    QTest::newRow("EPERM: no permission") << EPERM << NoPermission;
    QTest::newRow("ENOENT: folder missing") << ENOENT << FolderMissing;
    QTest::newRow("ENOTDIR: folder missing") << ENOTDIR << FolderMissing;
    QTest::newRow("ENAMETOOLONG: name too long") << ENAMETOOLONG << NameTooLong;
    QTest::newRow("EINVAL: not known") << EINVAL << QString();
#endif
    QTest::newRow("no error: not known") << 0 << QString();
}

// Each known code has its own reason, in Japanese only; the system's text for that code (as Qt
// gives it in errorString()) is told the same way, and a code not known is left to the system.
void tst_FileProblems::systemErrorInOwnWords()
{
    QFETCH(int, code);
    QFETCH(QString, words);

    const QString own = SystemErrorInOwnWords(code);
    if (words.isEmpty()) {
        QCOMPARE(own, QString());
        return;
    }
    QVERIFY2(own.startsWith(words), qPrintable(own));
    for (const QChar c : own)
        QVERIFY2(!c.isLetter() || c.unicode() > 0x7F, qPrintable(own));
    // In a folder that exists and can be written, so that only the system's words tell.
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(WriteProblemInOwnWords(qt_error_string(code), dir.filePath("sheet.pdf")), own);
}

void tst_FileProblems::diskWithAFewKilobytesLeftIsFull_data()
{
    QTest::addColumn<int>("kilobytes"); // left free on the disk
    QTest::newRow("nothing free") << 0;
    QTest::newRow("4 KiB free") << 4;
    QTest::newRow("8 KiB free") << 8;
}

// A write that stopped short says nothing of its own: the disk with a few KiB left tells that
// it is full.
void tst_FileProblems::diskWithAFewKilobytesLeftIsFull()
{
    QFETCH(int, kilobytes);
#ifdef Q_OS_WIN
    QSKIP("Windows has no tmpfs to mount a small disk with.");
#endif

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mountPoint = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    if (QProcess::execute(
            QStringLiteral("mount"), { "-t", "tmpfs", "-o", "size=256k", "tmpfs", mountPoint })
        != 0)
        QSKIP("A small disk cannot be mounted here (mounting a tmpfs needs root).");
    const auto unmount
        = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

    QFile filler(mountPoint + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (QStorageInfo(mountPoint).bytesAvailable() > qint64(kilobytes) * 1024) {
        if (filler.write(block) != block.size() || !filler.flush())
            break;
    }
    filler.close();
    QVERIFY(QStorageInfo(mountPoint).bytesAvailable() <= qint64(kilobytes) * 1024);

    const QString words = WriteProblemInOwnWords(QString(), mountPoint + QStringLiteral("/a.pdf"));
    QVERIFY2(words.startsWith(Full), qPrintable(words));
}

QTEST_MAIN(tst_FileProblems)
#include "tst_fileproblems.moc"
