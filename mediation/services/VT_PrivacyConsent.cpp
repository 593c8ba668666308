/*
 * Puts the consent questions of the app to the platform's adapter, which exists only from
 * Initialize on; until then there is no string and no consent is required.
 */
#include "mediation/services/VT_PrivacyConsent.h"

#include "engine/io/Preferences.h"

namespace TamselGames::Vantorra {

void VT_PrivacyConsent::Initialize(CompletionCallback onComplete) {
    if (!Preferences::HasKey(kConsentStateKey)) Preferences::SetInt(kConsentStateKey, 0);
    inMobiChoice.emplace().Initialize(std::move(onComplete));
}

void VT_PrivacyConsent::ShowConsent() {
    if (inMobiChoice) inMobiChoice->ForceShow();
}

std::optional<std::string> VT_PrivacyConsent::GetTCFString() const {
    return inMobiChoice ? inMobiChoice->GetTCString() : std::nullopt;
}

bool VT_PrivacyConsent::IsConsentRequired() const { return inMobiChoice && inMobiChoice->IsConsentRequired; }

// The default of 1 makes this true while nothing is stored, before Initialize first writes the 0.
bool VT_PrivacyConsent::GetConsentState() const { return Preferences::GetInt(kConsentStateKey, 1) == 1; }

}  // namespace TamselGames::Vantorra
