#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace platform {

// What the mediation needs of the consent-management platform.
class ConsentSdk {
public:
    static ConsentSdk& Current();
    virtual ~ConsentSdk() = default;

    // Loads the form, and shows it to a user who must answer and has not.
    virtual void Start(const std::string& publisherCode, bool promptForAdvertisingId) = 0;
    virtual void ForceShow() = 0;
    // The IAB TCF string of the user's answer, once there is one.
    virtual std::optional<std::string> TcString() const = 0;

    // These three tell whether GDPR applies.
    Event<bool> formLoaded, iabVendorConsentReceived, nonIabVendorConsentReceived;
    Event<const std::string&> formFailedToLoad, formShown, additionalConsentReceived, ccpaConsentReceived;
};

}  // namespace platform
