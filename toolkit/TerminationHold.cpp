/*
 * Swaps the handlers of the held signals for one that just stores the signal's number in a global;
 * the destructor puts the earlier handlers back and raises that signal again.
 */
#include "TerminationHold.h"

namespace {

// SIGHUP is the terminal's or the session's end where the system has it.
#ifdef SIGHUP
constexpr std::array<int, 3> Held { SIGTERM, SIGINT, SIGHUP };
#else
constexpr std::array<int, 3> Held { SIGTERM, SIGINT, 0 };
#endif

volatile std::sig_atomic_t Noted = 0;

extern "C" void Note(int signal)
{
    Noted = signal;
}

} // namespace

TTerminationHold::TTerminationHold()
{
    Noted = 0;
    for (std::size_t i = 0; i < Held.size(); ++i) {
        if (Held[i] == 0)
            continue;
        FPrevious[i] = std::signal(Held[i], Note);
        // The earlier handler is known only once Note has replaced it, so an ignored signal is set
        // back here.
        if (FPrevious[i] == SIG_IGN)
            std::signal(Held[i], SIG_IGN);
    }
}

TTerminationHold::~TTerminationHold()
{
    for (std::size_t i = 0; i < Held.size(); ++i) {
        if (Held[i] != 0 && FPrevious[i] != SIG_ERR)
            std::signal(Held[i], FPrevious[i]);
    }
    // Read once the earlier handlers are back, so that the raise reaches them and not Note.
    const int arrived = Noted;
    Noted = 0;
    if (arrived != 0)
        std::raise(arrived);
}

bool TTerminationHold::Arrived() const
{
    return Noted != 0;
}
