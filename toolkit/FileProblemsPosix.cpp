/*
 * Lists the errno values the program has a reason for, several of them sharing one; a code that is
 * not in the list has none.
 */
#include "FileProblemsCodes.h"

#include <cerrno>

const std::vector<TKnownProblem>& KnownSystemProblems()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<TKnownProblem> problems {
        { ENOSPC, TFileProblem::DiskFull },
#ifdef EDQUOT
        { EDQUOT, TFileProblem::DiskFull }, // the user's share of the disk is used up
#endif
        { EROFS, TFileProblem::FolderNotWritable },
        { EACCES, TFileProblem::NoPermission },
        { EPERM, TFileProblem::NoPermission },
        { ENOENT, TFileProblem::FolderMissing },
        { ENOTDIR, TFileProblem::FolderMissing },
        { ENAMETOOLONG, TFileProblem::NameTooLong },
        { EIO, TFileProblem::DiskFault },
    };
    return problems;
}
