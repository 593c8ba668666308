#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics/EventParameter.h"

namespace platform {

// What the mediation needs of Firebase: analytics, one crash-reporting setting and remote config.
class FirebaseSdk {
public:
    enum class DependencyStatus { Available, UnavailableOther };
    enum class FetchStatus { Success, Failure, Pending };

    struct TaskResult {
        enum class State { Completed, Faulted, Canceled };

        State state = State::Completed;
        std::string fault;
    };
    using Continuation = std::function<void(const TaskResult&)>;

    static FirebaseSdk& Current();
    virtual ~FirebaseSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetUncaughtExceptionsFatal(bool value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;

    virtual void SetDefaults(std::map<std::string, std::string> values, std::function<void()> done) = 0;
    // Values that are younger than `cacheSeconds` are not fetched again.
    virtual void Fetch(double cacheSeconds, Continuation done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual void Activate(Continuation done) = 0;
    // The activated value, or else the default, or else empty.
    virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace platform
