#include "FileProblems.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

namespace {

struct TKnownProblem
{
    int Code; // errno
    const char* Words;
};

const char* const DiskFull = "ディスクがいっぱいです。空きを作るか、別の場所に保存してください。";
const char* const FolderNotWritable
    = "このフォルダには書き込めません。別の場所に保存してください。";
const char* const NoPermission
    = "このフォルダに書き込む権限がありません。別の場所に保存してください。";
const char* const FolderMissing = "保存先のフォルダが見つかりません。";

// Qt gives a system error as the very text of qt_error_string() for its code, in any language.
const TKnownProblem KnownProblems[] = {
    { ENOSPC, DiskFull },
#ifdef EDQUOT
    { EDQUOT, DiskFull }, // the user's share of the disk is used up
#endif
    { EROFS, FolderNotWritable },
    { EACCES, NoPermission },
    { EPERM, NoPermission },
    { ENOENT, FolderMissing },
    { ENOTDIR, FolderMissing },
    { ENAMETOOLONG, "ファイル名が長すぎます。短い名前で保存してください。" },
    { EIO, "ディスクの読み書きに失敗しました。" },
};

// A write that failed with less room than this left found the disk full: the file's buffer
// writes blocks of 16 KiB.
constexpr qint64 NoRoomLeft = 16 * 1024;

} // namespace

QString SystemErrorInOwnWords(int code)
{
    for (const TKnownProblem& problem : KnownProblems) {
        if (problem.Code == code)
            return QString::fromUtf8(problem.Words);
    }
    return QString();
}

QString WriteProblemInOwnWords(const QString& systemWords, const QString& path)
{
    for (const TKnownProblem& problem : KnownProblems) {
        if (systemWords == qt_error_string(problem.Code))
            return QString::fromUtf8(problem.Words);
    }
    // Qt says some things in words of its own ("Existing file … is not writable"), and a write
    // that stopped short says nothing: the disk itself tells then.
    const QFileInfo file(path);
    const QStorageInfo storage(file.absolutePath());
    if (storage.isValid() && storage.isReady()) {
        if (storage.isReadOnly())
            return QString::fromUtf8(FolderNotWritable);
        if (storage.bytesAvailable() < NoRoomLeft)
            return QString::fromUtf8(DiskFull);
    }
    if (file.exists() && !file.isWritable())
        return QStringLiteral("同じ名前のファイルが書き換えのできないファイルです。"
                              "別の名前で保存してください。");
    return QString();
}

QString SystemWords(const QFileDevice& file)
{
    // A device that has no words of the system says Qt's "Unknown error", in the user's language.
    const QString words = file.errorString();
    return words == QFile().errorString() ? QString() : words;
}
