#include "FileProblemsCodes.h"

#include <windows.h>

const std::vector<TKnownProblem>& KnownSystemProblems()
{
    static const std::vector<TKnownProblem> problems {
        { ERROR_DISK_FULL, TFileProblem::DiskFull },
        { ERROR_HANDLE_DISK_FULL, TFileProblem::DiskFull },
        { ERROR_WRITE_PROTECT, TFileProblem::FolderNotWritable }, // a locked card or stick
        { ERROR_ACCESS_DENIED, TFileProblem::NoPermission },
        { ERROR_PRIVILEGE_NOT_HELD, TFileProblem::NoPermission },
        { ERROR_PATH_NOT_FOUND, TFileProblem::FolderMissing },
        { ERROR_FILE_NOT_FOUND, TFileProblem::FolderMissing },
        { ERROR_BAD_NETPATH, TFileProblem::FolderMissing }, // a share of the school's server
        { ERROR_FILENAME_EXCED_RANGE, TFileProblem::NameTooLong },
        // The file is open in another program (a PDF reader shows it, say).
        { ERROR_SHARING_VIOLATION, TFileProblem::FileInUse },
        { ERROR_LOCK_VIOLATION, TFileProblem::FileInUse },
        { ERROR_WRITE_FAULT, TFileProblem::DiskFault },
        { ERROR_READ_FAULT, TFileProblem::DiskFault }, { ERROR_CRC, TFileProblem::DiskFault },
        { ERROR_NOT_READY, TFileProblem::DiskFault }, // a stick pulled out
    };
    return problems;
}
