#pragma once

// How the program meets the signals of a desktop. Installed before anything else of the program runs, so that as little
// of a run as can be is left to their default actions, which end the program on the spot.
namespace Signals {

// SIGTERM, SIGINT and SIGHUP (which closing the terminal that started the game sends) become a request to quit, which
// the window turns into a clean end at its next frame. SIGINT and SIGHUP stay ignored when the program was started with
// them ignored, as under nohup. SIGPIPE and SIGXFSZ are ignored: a connection or a log that was closed, or a limit on
// the size of files, then makes the call fail, and the failure is reported like any other.
void Install();

// Whether SIGTERM, SIGINT or SIGHUP has come since Install.
bool QuitRequested();

}  // namespace Signals
