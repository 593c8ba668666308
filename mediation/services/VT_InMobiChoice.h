#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mediation/AdTypes.h"

namespace TamselGames::Vantorra {

// A preference: 0 until the user has answered, and 1 from then on or when no answer is required.
inline constexpr std::string_view kConsentStateKey = "ConsentState";

// The adapter of the consent platform. Once started, it must live for the rest of the run.
class VT_InMobiChoice {
public:
    static constexpr std::string_view CMPName = "InMobi";

    // The platform has reported that GDPR applies to this user.
    bool IsConsentRequired = false;

    // Reports each time that the form has loaded or failed to.
    void Initialize(CompletionCallback onComplete);
    void ForceShow();
    std::optional<std::string> GetTCString() const;

private:
    // The question is settled for this run.
    bool initialized = false;
};

}  // namespace TamselGames::Vantorra
