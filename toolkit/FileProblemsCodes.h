#pragma once

#include <vector>

// The reasons the program has its own words for.
enum class TFileProblem {
    DiskFull,
    FolderNotWritable,
    NoPermission,
    FolderMissing,
    NameTooLong,
    FileInUse,
    DiskFault,
};

struct TKnownProblem
{
    int Code; // the system's error code
    TFileProblem Problem;
};

// The system's error codes the program knows, each with its reason: errno's on Unix and in the
// browser (FileProblemsPosix.cpp), Windows' own on Windows (FileProblemsWindows.cpp), where Qt
// gives a file's error as the text of Windows' code and the same numbers mean other things (5
// is EIO in errno and access denied on Windows). The build picks one.
const std::vector<TKnownProblem>& KnownSystemProblems();
