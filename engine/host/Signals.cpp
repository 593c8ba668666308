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

}  // namespace

void Install() {
    Handle(SIGTERM, RequestQuit);
    Handle(SIGINT, RequestQuit);
    Handle(SIGHUP, RequestQuit);
    Handle(SIGPIPE, SIG_IGN);
    Handle(SIGXFSZ, SIG_IGN);
}

bool QuitRequested() { return quitRequested != 0; }

}  // namespace Signals
