#pragma once

#include "engine/core/Object.h"
#include "platform/Script.h"
#include "platform/consent/ConsentSdk.h"

namespace platform {

// Shows a consent form of its own, and keeps the answer in the data folder. This run's is PerRun<ConsentStandIn>().
class ConsentStandIn : public ConsentSdk {
public:
    Script load;
    bool gdprApplies = false;

    void Start(const std::string& publisherCode, bool promptForAdvertisingId) override;
    void ForceShow() override;
    std::optional<std::string> TcString() const override;

private:
    void LoadForm(bool evenIfSettled);
    void ShowForm();
    void OnAnswer(bool accepted);

    Ref<Object> form;
};

}  // namespace platform
