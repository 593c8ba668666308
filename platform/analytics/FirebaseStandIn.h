#pragma once

#include <optional>

#include "platform/Script.h"
#include "platform/analytics/FirebaseSdk.h"

namespace platform {

// Writes Firebase's events to the journal, and answers remote config from its own settings. This run's is
// PerRun<FirebaseStandIn>().
class FirebaseStandIn : public FirebaseSdk {
public:
    Script dependencies, fetch, activate;
    // How a failed fetch ends. A fetch that completes all the same leaves the status Failure.
    TaskResult::State failedFetch = TaskResult::State::Faulted;
    // What the server holds.
    std::map<std::string, std::string> remoteValues;
    // As last given.
    bool uncaughtExceptionsFatal = true;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetUncaughtExceptionsFatal(bool value) override { uncaughtExceptionsFatal = value; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    void SetDefaults(std::map<std::string, std::string> values, std::function<void()> done) override;
    void Fetch(double cacheSeconds, Continuation done) override;
    FetchStatus LastFetchStatus() const override { return lastFetchStatus; }
    void Activate(Continuation done) override;
    std::string Value(const std::string& key) const override;

private:
    std::map<std::string, std::string> defaults, fetched, active;
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    std::optional<double> fetchedAt;
};

}  // namespace platform
