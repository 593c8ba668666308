/*
 * Holds the run's quit flag, background event and posted callbacks, and a count of live
 * suspensions. Post files each callback under the real time it is due, and DeliverPosts runs them
 * from the earliest on.
 */
#include "engine/core/Application.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace {

struct Posted {
    std::function<void()> callback;
    std::uint64_t frame;
};

struct State {
    bool quitting = false;
    Event<bool> backgroundChanged;
    std::multimap<double, Posted> posts;  // By the real time at which they are due.
};

// Not kept per run: a suspension may be held by something that goes after the run's state has.
int suspensions = 0;

}  // namespace

std::string_view Application::Version() { return TOLLMERE_VERSION; }

void Application::Quit() { PerRun<State>().quitting = true; }

bool Application::IsQuitting() { return PerRun<State>().quitting; }

Event<bool>& Application::BackgroundChanged() { return PerRun<State>().backgroundChanged; }

void Application::Post(std::function<void()> callback, double afterRealSeconds) {
    // The frame number makes a callback posted by another wait for a later frame. Without it, one
    // that posts itself again with no delay could keep DeliverPosts looping.
    PerRun<State>().posts.emplace(Time::RealNow() + afterRealSeconds, Posted{std::move(callback), Time::FrameCount()});
}

void Application::DeliverPosts() {
    auto& posts = PerRun<State>().posts;
    while (!posts.empty() && posts.begin()->first <= Time::RealNow() &&
           posts.begin()->second.frame != Time::FrameCount()) {
        // The entry leaves the map before it is called, so the callback may post freely.
        posts.extract(posts.begin()).mapped().callback();
    }
}

Application::Suspension::Suspension() { ++suspensions; }

Application::Suspension::~Suspension() { --suspensions; }

// Suspensions may overlap: the game resumes when the last one ends.
bool Application::IsSuspended() { return suspensions > 0; }

bool Application::GetsFrames(const Component& component) {
    return !IsSuspended() || component.Owner().IsOnSystemLayer();
}
