#include "FileProblems.h"

#include "FileProblemsCodes.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

const char* const DiskFull = "ディスクがいっぱいです。空きを作るか、別の場所に保存してください。";
const char* const FolderNotWritable
    = "このフォルダには書き込めません。別の場所に保存してください。";

QString InOwnWords(TFileProblem problem)
{
    switch (problem) {
    case TFileProblem::DiskFull:
        return QString::fromUtf8(DiskFull);
    case TFileProblem::FolderNotWritable:
        return QString::fromUtf8(FolderNotWritable);
    case TFileProblem::NoPermission:
        return QStringLiteral(
            "このフォルダに書き込む権限がありません。別の場所に保存してください。");
    case TFileProblem::FolderMissing:
        return QStringLiteral("保存先のフォルダが見つかりません。");
    case TFileProblem::NameTooLong:
        return QStringLiteral("ファイル名が長すぎます。短い名前で保存してください。");
    case TFileProblem::FileInUse:
        return QStringLiteral("同じ名前のファイルがほかのプログラムで開かれています。"
                              "閉じてから保存するか、別の名前で保存してください。");
    case TFileProblem::DiskFault:
        return QStringLiteral("ディスクの読み書きに失敗しました。");
    }
    return QString();
}

// A write that failed with less room than this left found the disk full: the file's buffer
// writes blocks of 16 KiB.
constexpr qint64 NoRoomLeft = 16 * 1024;

} // namespace

QString SystemErrorInOwnWords(int code)
{
    for (const TKnownProblem& known : KnownSystemProblems()) {
        if (known.Code == code)
            return InOwnWords(known.Problem);
    }
    return QString();
}

// Qt gives a system error as the very text of qt_error_string() for its code, in any language.
QString WriteProblemInOwnWords(const QString& systemWords, const QString& path)
{
    for (const TKnownProblem& known : KnownSystemProblems()) {
        if (systemWords == qt_error_string(known.Code))
            return InOwnWords(known.Problem);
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
