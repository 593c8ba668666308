/*
 * Passes analytics events on to the mediation facade, each through Forward, which asks
 * IsVTAvailable first. An event that finds the facade missing or not ready is not queued for
 * later.
 */
#include "kit/screens/EventsManager.h"

#include "mediation/Vantorra.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace EventsManager {
namespace {

// Takes a pointer to the facade's method and the arguments for it. Instance() is reached only once
// the check has passed.
void Forward(auto event, const auto&... args) {
    if (IsVTAvailable()) (Vantorra::Instance().*event)(args...);
}

}  // namespace

// Logs on each refusal, so a caller that polls it fills the log: a missing facade goes to the
// mediation's log, one that is not ready to the kit's.
bool IsVTAvailable() {
    const Ref<Vantorra> facade = Vantorra::Existing();
    if (!facade) {
        kMediationLog.Info("Instance Not Available !");
        return false;
    }
    if (!facade->IsVTAvailable()) kKitLog.Warning("Instance Not Available !");
    return facade->IsVTAvailable();
}

void PlayButtonEvent() { Forward(&Vantorra::PlayButtonEvent); }
void ShopOpenEvent() { Forward(&Vantorra::ShopOpenEvent); }
void ShopExitEvent() { Forward(&Vantorra::ShopExitEvent); }
void GenericDesignEvent(const std::string& name) { Forward(&Vantorra::GenericDesignEvent, name); }
void GenericProgressionStart(const std::string& name) { Forward(&Vantorra::GenericProgressionStart, name); }
void GenericProgressionComplete(const std::string& name) { Forward(&Vantorra::GenericProgressionComplete, name); }
void GenericProgressionFail(const std::string& name) { Forward(&Vantorra::GenericProgressionFail, name); }

}  // namespace EventsManager
