#include "engine/host/Signals.h"

#include <csignal>

namespace Signals {
namespace {

volatile std::sig_atomic_t quitRequested = 0;

void RequestQuit(int) { quitRequested = 1; }

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // A write or a wait under way goes on, rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// A signal that the program was started with ignored stays so, as SIGHUP under nohup, or SIGINT from a script that runs
// it in the background: whoever started it asked that it live on through them.
void HandleUnlessIgnored(int signal) {
    struct sigaction inherited {};
    if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return;
    Handle(signal, RequestQuit);
}

}  // namespace

void Install() {
    Handle(SIGTERM, RequestQuit);
    HandleUnlessIgnored(SIGINT);
    HandleUnlessIgnored(SIGHUP);
    Handle(SIGPIPE, SIG_IGN);
    Handle(SIGXFSZ, SIG_IGN);
}

bool QuitRequested() { return quitRequested != 0; }

}  // namespace Signals
