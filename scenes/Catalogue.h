#pragma once

#include <string>
#include <vector>

namespace scenes {

// Makes every scene, template and generated resource known to the current run. Nothing is built until it is asked for.
void RegisterAll();

// The scenes in which a run can begin.
std::vector<std::string> StartableScenes();

}  // namespace scenes
