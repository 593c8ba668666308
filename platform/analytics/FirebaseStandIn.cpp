/*
 * Answers the mediation's Firebase calls locally: events go to the journal, and remote config
 * passes through three maps. Fetch copies remoteValues into fetched, Activate copies fetched into
 * active, and Value reads active before defaults. The Script members decide whether a step
 * succeeds.
 */
#include "platform/analytics/FirebaseStandIn.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "platform/analytics/EventJournal.h"

namespace platform {

FirebaseSdk& FirebaseSdk::Current() { return PerRun<FirebaseStandIn>(); }

void FirebaseStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    dependencies.Answer(
        [done](bool succeeded) { done(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableOther); });
}

void FirebaseStandIn::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    EventJournal::Record("Firebase", name, parameters);
}

void FirebaseStandIn::SetDefaults(std::map<std::string, std::string> values, std::function<void()> done) {
    // Replaces the whole earlier set of defaults, not just the keys given.
    defaults = std::move(values);
    Application::Post(std::move(done));
}

void FirebaseStandIn::Fetch(double cacheSeconds, Continuation done) {
    // An age below cacheSeconds reports success without touching the status or the values. A
    // failed fetch does not renew the age, since only success sets fetchedAt.
    if (fetchedAt && Time::RealNow() - *fetchedAt < cacheSeconds) return Application::Post([done] { done({}); });
    fetch.Answer([this, done](bool succeeded) {
        lastFetchStatus = succeeded ? FetchStatus::Success : FetchStatus::Failure;
        if (!succeeded) return done({failedFetch, "The server could not be reached."});
        fetched = remoteValues;
        fetchedAt = Time::RealNow();
        done({});
    });
}

void FirebaseStandIn::Activate(Continuation done) {
    activate.Answer([this, done](bool succeeded) {
        if (!succeeded) return done({TaskResult::State::Faulted, "The fetched values could not be stored."});
        active = fetched;
        done({});
    });
}

std::string FirebaseStandIn::Value(const std::string& key) const {
    // An active key wins over its default even when its value is empty.
    if (active.contains(key)) return active.at(key);
    return defaults.contains(key) ? defaults.at(key) : std::string();
}

}  // namespace platform
