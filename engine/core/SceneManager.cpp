/*
 * Queues scene loads and carries them out over later frames. Load and LoadInBackground both append
 * a copy of the definition; AdvanceLoads walks the queue, runs preparations and activates the
 * first load it finds ready. Activation builds the scene in the world, marks the shared status as
 * done and raises the events, so nothing is built at the time of the request.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace {

constexpr float kReadyProgress = .9f;

struct PendingLoad {
    SceneDefinition scene;
    SceneMode mode;
    std::shared_ptr<SceneLoad> status;
    std::size_t prepared = 0;
};

struct Loader {
    std::vector<SceneDefinition> definitions;
    std::vector<PendingLoad> loads;
    Event<const std::string&> activeSceneChanged, sceneLoaded;
};

// Does one frame's share of the work, and tells whether the scene may be activated.
bool Prepare(PendingLoad& load) {
    const auto& steps = load.scene.preparations;
    const bool hadWork = load.prepared < steps.size();
    if (hadWork) steps[load.prepared++]();
    // With two steps, successive calls report 0.3, 0.6 and 0.9: dividing by one more than the
    // count keeps 0.9 for the call that finds no step left, which is also the first that may allow
    // activation.
    load.status->progress = hadWork ? kReadyProgress * load.prepared / (steps.size() + 1) : kReadyProgress;
    return !hadWork && load.status->allowActivation;
}

// The load must not be an element of the queue, because a single load clears the queue while this
// still reads it.
void Activate(const PendingLoad& load) {
    Loader& loader = PerRun<Loader>();
    World& world = PerRun<World>();
    const bool single = load.mode == SceneMode::Single;
    if (single) {
        // Whatever else was on its way belonged to the scenes that are going.
        loader.loads.clear();
        world.UnloadScenes();
    }
    Scene& scene = single ? world.scenes.front() : world.scenes.emplace_back();
    scene.name = load.scene.name;
    world.Build(scene, load.scene.build);

    // Set before the events are raised, so that a handler already sees the load as done.
    load.status->progress = 1;
    load.status->isDone = true;
    if (single) loader.activeSceneChanged.Raise(load.scene.name);
    loader.sceneLoaded.Raise(load.scene.name);
}

PendingLoad* Begin(std::string_view name, SceneMode mode) {
    Loader& loader = PerRun<Loader>();
    const auto found = std::ranges::find(loader.definitions, name, &SceneDefinition::name);
    if (found == loader.definitions.end()) {
        Log::Error("There is no scene named \"{}\".", name);
        return nullptr;
    }
    // The pointer is good only until the queue next changes.
    return &loader.loads.emplace_back(PendingLoad{*found, mode, std::make_shared<SceneLoad>()});
}

}  // namespace

void SceneManager::Register(SceneDefinition scene) {
    auto& definitions = PerRun<Loader>().definitions;
    std::erase_if(definitions, [&](const SceneDefinition& known) { return known.name == scene.name; });
    definitions.push_back(std::move(scene));
}

void SceneManager::Load(std::string_view name) {
    // With no steps to run, the load is ready at the next AdvanceLoads that reaches it.
    if (PendingLoad* load = Begin(name, SceneMode::Single)) load->scene.preparations.clear();
}

std::shared_ptr<SceneLoad> SceneManager::LoadInBackground(std::string_view name, SceneMode mode) {
    const PendingLoad* load = Begin(name, mode);
    // For an unknown name the caller still gets a status, one that stays at 0 and is never marked
    // done here.
    return load ? load->status : std::make_shared<SceneLoad>();
}

const std::string& SceneManager::ActiveName() { return PerRun<World>().scenes.front().name; }

Event<const std::string&>& SceneManager::ActiveSceneChanged() { return PerRun<Loader>().activeSceneChanged; }

Event<const std::string&>& SceneManager::SceneLoaded() { return PerRun<Loader>().sceneLoaded; }

void SceneManager::AdvanceLoads() {
    auto& loads = PerRun<Loader>().loads;
    // One scene a frame, and of several the one asked for last.
    for (std::size_t i = loads.size(); i-- > 0;) {
        // A load that is not ready has still done its step. Loads asked for earlier than the one
        // activated get no step this frame.
        if (!Prepare(loads[i])) continue;
        const PendingLoad ready = std::move(loads[i]);
        loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(i));
        return Activate(ready);
    }
}
