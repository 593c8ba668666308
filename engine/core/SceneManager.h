#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

struct SceneDefinition {
    std::string name;
    // Creates and wires the scene's objects. No callback runs until it has returned.
    std::function<void()> build;
    // Slow work that `build` would otherwise do, such as making meshes. A background load runs one of these a frame.
    std::vector<std::function<void()>> preparations;
};

enum class SceneMode { Single, Additive };

// A load in the background.
struct SceneLoad {
    // From 0 to 1. It stays at 0.9 until the scene is activated.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// Scenes come and go late in the frame, after pending destruction. An unknown name is logged and loads nothing.
namespace SceneManager {

void Register(SceneDefinition scene);

// Replaces all loaded scenes.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, SceneMode mode = SceneMode::Single);

// The scene last loaded singly.
const std::string& ActiveName();

// Both are raised with the new scene's name, in this order, once its objects are enabled. An additive load raises
// only the second.
Event<const std::string&>& ActiveSceneChanged();
Event<const std::string&>& SceneLoaded();

// Called by the runtime.
void AdvanceLoads();

}  // namespace SceneManager
