#include "PrintResult.h"

#include <dlfcn.h>

namespace {

// The last status code of an IPP request above which the request failed
// (IPP_STATUS_OK_EVENTS_COMPLETE).
constexpr int LastSuccessfulStatus = 0x0007;

} // namespace

// Qt hands a finished job to the print server through the CUPS client library and drops its
// answer: the job's painter ends well and the printer stays idle even when the server refused
// the job (a queue that takes no jobs). The library keeps its last answer for the thread that
// asked, which is this one. It is looked up only when Qt has already loaded it, so the program
// needs no CUPS of its own to build or to start.
bool PrintServerRefusedLastJob(const QPrinter&)
{
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return false;
    using TLastError = int (*)();
    const auto lastError = reinterpret_cast<TLastError>(dlsym(library, "cupsLastError"));
    const bool refused = lastError && lastError() > LastSuccessfulStatus;
    dlclose(library);
    return refused;
}
