#include "PrintResult.h"

#include <QPrinter>
#include <QScopeGuard>
#include <string>
#include <vector>
#include <windows.h>
#include <winspool.h>

namespace {

// The states of a job in the spooler that mean it will not be printed: the driver or the port
// failed on it, or the spooler is throwing it away. A job that waits (a paused queue, no paper)
// still prints once the printer is ready.
constexpr DWORD RefusedStates
    = JOB_STATUS_ERROR | JOB_STATUS_BLOCKED_DEVQ | JOB_STATUS_DELETING | JOB_STATUS_DELETED;

// The printer's jobs as the spooler lists them; none when it cannot be asked.
std::vector<BYTE> ListJobs(HANDLE printer, DWORD& count)
{
    DWORD needed = 0;
    count = 0;
    EnumJobsW(printer, 0, MAXDWORD, 1, nullptr, 0, &needed, &count);
    std::vector<BYTE> jobs(needed);
    if (needed == 0 || !EnumJobsW(printer, 0, MAXDWORD, 1, jobs.data(), needed, &needed, &count))
        count = 0;
    return jobs;
}

} // namespace

// Qt hands the job to the spooler and ends well once the spooler has it: what becomes of it
// there is only seen in the job's state. The job of this print is the newest of the printer's
// under its name (the spooler numbers jobs upwards). A job that is no longer listed has been
// printed, or the spooler tells nothing more of it.
bool PrintServerRefusedLastJob(const QPrinter& device)
{
    std::wstring name = device.printerName().toStdWString();
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr))
        return false;
    const auto close = qScopeGuard([printer] { ClosePrinter(printer); });
    DWORD count = 0;
    const std::vector<BYTE> listed = ListJobs(printer, count);
    const auto* jobs = reinterpret_cast<const JOB_INFO_1W*>(listed.data());
    const QString document = device.docName();
    const JOB_INFO_1W* newest = nullptr;
    for (DWORD i = 0; i < count; ++i) {
        const bool ours
            = jobs[i].pDocument && QString::fromWCharArray(jobs[i].pDocument) == document;
        if (ours && (!newest || jobs[i].JobId > newest->JobId))
            newest = &jobs[i];
    }
    return newest && (newest->Status & RefusedStates);
}
