/*
 * Runs the consent form and turns its reports into the stored consent state and the caller's
 * callback. Initialize subscribes to the SDK's events and then starts it. The callback tells that
 * the form has loaded or failed to load, not that the user has answered; answers arrive later
 * through OnAnswer, which stores them.
 */
#include "mediation/services/VT_InMobiChoice.h"

#include "engine/io/Preferences.h"
#include "mediation/Spelling.h"
#include "mediation/services/VTSettings.h"
#include "platform/consent/ConsentSdk.h"

namespace TamselGames::Vantorra {
namespace {

using platform::ConsentSdk;
using Shared::kMediationLog;

// Any answer counts, a refusal too: what was chosen is in the consent string.
void OnAnswer(std::string_view kind, const std::string& report) {
    Preferences::SetInt(kConsentStateKey, 1);
    kMediationLog.Info("[{}] Consent form received {} consent: {}", VT_InMobiChoice::CMPName, kind, report);
}

}  // namespace

void VT_InMobiChoice::Initialize(CompletionCallback onComplete) {
    if (initialized) return;
    ConsentSdk& sdk = ConsentSdk::Current();
    sdk.formLoaded.Subscribe([this, onComplete](bool gdprApplies) {
        // Set before the callback runs, so that the callback can already read it.
        IsConsentRequired = gdprApplies;
        // With no GDPR, or with an answer from an earlier run, the state becomes 1 at once. With
        // GDPR and a stored 0, nothing is written here, and the state stays 0 until OnAnswer sets
        // it.
        if (!gdprApplies || Preferences::GetInt(kConsentStateKey) == 1) {
            Preferences::SetInt(kConsentStateKey, 1);
            initialized = true;
        }
        if (onComplete) onComplete(true, fmt::format("[{}] Consent form loaded successfully.", CMPName));
    });
    // The stored state is left alone: a 0 stays unanswered, and an earlier 1 still counts.
    sdk.formFailedToLoad.Subscribe([this, onComplete](const std::string& error) {
        initialized = false;
        if (onComplete) onComplete(false, fmt::format("[{}] Consent form failed to load: {}", CMPName, error));
    });
    sdk.formShown.Subscribe([](const std::string& report) {
        kMediationLog.Info("[{}] Consent form shown successfully: {}", CMPName, report);
    });
    sdk.additionalConsentReceived.Subscribe(std::bind_front(OnAnswer, "additional"));
    sdk.ccpaConsentReceived.Subscribe(std::bind_front(OnAnswer, "CCPA"));
    sdk.iabVendorConsentReceived.Subscribe([](bool gdprApplies) { OnAnswer("IAB Vendor", Spelled(gdprApplies)); });
    sdk.nonIabVendorConsentReceived.Subscribe(
        [](bool gdprApplies) { OnAnswer("Non IAB Vendor", Spelled(gdprApplies)); });

    kMediationLog.Info("[{}] Starting the consent form.", CMPName);
    // Comes after the subscriptions, so that no report of the start can be missed.
    sdk.Start(VTSettings::Instance().consentPublisherCode, /*promptForAdvertisingId=*/false);
}

void VT_InMobiChoice::ForceShow() { ConsentSdk::Current().ForceShow(); }

std::optional<std::string> VT_InMobiChoice::GetTCString() const { return ConsentSdk::Current().TcString(); }

}  // namespace TamselGames::Vantorra
