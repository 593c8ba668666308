#pragma once

namespace scenes {

// Makes every scene, template and generated resource known to the current run. Nothing is built until it is asked for.
void RegisterAll();

}  // namespace scenes
