#include "engine/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SplineAnimator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Ui.h"

namespace {

Host* currentHost = nullptr;
std::vector<void (*)()> perRunDestructors;
// Made during the program's static initialisation, so the list must be there before it.
constinit const EmptiedAtEndOfRun* firstEmptied = nullptr;

}  // namespace

EmptiedAtEndOfRun::EmptiedAtEndOfRun(void (*emptyIt)()) : empty(emptyIt), next(firstEmptied) { firstEmptied = this; }

// A destructor may bring back what has gone already, which then goes again.
void Runtime::EndRun() {
    while (!perRunDestructors.empty()) {
        const auto destroy = perRunDestructors.back();
        perRunDestructors.pop_back();
        destroy();
    }
    for (const EmptiedAtEndOfRun* emptied = firstEmptied; emptied; emptied = emptied->next) emptied->empty();
    currentHost = nullptr;
}

Host& Host::Current() {
    if (!currentHost) Fatal("the engine was used outside a run");
    return *currentHost;
}

void detail::AtEndOfRun(void (*destroy)()) {
    Host::Current();
    perRunDestructors.push_back(destroy);
}

Runtime::Runtime(Host& runHost) : host(runHost) {
    if (currentHost) Fatal("there can be only one run at a time");
    currentHost = &host;
    try {
        Fonts::Load();
    } catch (...) {
        EndRun();
        throw;
    }
}

Runtime::~Runtime() {
    Application::Quit();
    PerRun<World>().Close();
    EndRun();
}

bool Runtime::Frame() {
    host.Poll(outside);
    if (outside.quit) return false;

    // Nor does the first frame back from the background make up for the time away.
    Time::Advance(outside.seconds, Application::IsSuspended() || inBackground);
    AudioMixer::Current().Advance(outside.seconds);
    if (inBackground != outside.inBackground) {
        inBackground = outside.inBackground;
        Application::BackgroundChanged().Raise(inBackground);
    }
    if (!inBackground) Simulate();
    AudioMixer::Current().SendChanges(inBackground || Application::IsSuspended());
    return !Application::IsQuitting();
}

// The order of a frame. While the game is suspended, each step serves the system layer alone.
void Runtime::Simulate() {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();

    // 1. Input, finished requests and service callbacks.
    Input::BeginFrame(outside.input);
    outside.input.clear();
    Ui::DeliverInput();
    Input::DriveActions();
    Http::Poll();
    Application::DeliverPosts();

    // 2. First frames of what is new.
    world.RunFirstFrames();

    // 3. Fixed physics steps, with triggers.
    if (!Application::IsSuspended()) Physics::Advance();

    // 4. The components' frames.
    world.RunFrames();

    // 5. Routines, repeating calls and tweens.
    scheduler.ResumeDue();
    Tween::AdvanceAll();

    // 6. Navigation, splines and animators.
    NavMeshAgent::AdvanceAll();
    SplineAnimator::AdvanceAll();
    Animator::AdvanceAll();

    // 7. Late frames, then the cameras.
    world.RunLateFrames();
    VirtualCamera::DriveMainCamera();

    // 8. Pending destruction, then a pending scene change.
    world.DestroyPending();
    if (!Application::IsSuspended()) SceneManager::AdvanceLoads();

    // 9. Drawing.
    if (host.WantsFrameDrawn()) {
        Rendering::DrawFrame();
        host.Present();
    }

    // 10. End-of-frame routines.
    scheduler.ResumeEndOfFrame();
}
