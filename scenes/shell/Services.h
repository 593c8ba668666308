#pragma once

namespace scenes {

// Adds the long-lived audio, settings and store to the scene that is being built, unless the run has them.
// Every scene calls this first, so that it can also be started on its own.
void BringServices();

}  // namespace scenes
