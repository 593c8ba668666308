#pragma once

#include <optional>
#include <string>

#include "mediation/services/VT_InMobiChoice.h"

namespace TamselGames::Vantorra {

// The consent step, whichever platform serves it.
class VT_PrivacyConsent {
public:
    void Initialize(CompletionCallback onComplete);

    void ShowConsent();
    std::optional<std::string> GetTCFString() const;
    bool IsConsentRequired() const;
    // Whether consent has been given or is not required.
    bool GetConsentState() const;

private:
    std::optional<VT_InMobiChoice> inMobiChoice;
};

}  // namespace TamselGames::Vantorra
