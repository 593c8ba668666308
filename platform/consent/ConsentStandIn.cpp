#include "platform/consent/ConsentStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "platform/SystemUi.h"

namespace platform {
namespace {

std::filesystem::path AnswerFile() { return Files::InDataFolder("ConsentAnswer.txt"); }

}  // namespace

ConsentSdk& ConsentSdk::Current() { return PerRun<ConsentStandIn>(); }

void ConsentStandIn::Start(const std::string&, bool) { LoadForm(false); }

void ConsentStandIn::ForceShow() { LoadForm(true); }

std::optional<std::string> ConsentStandIn::TcString() const { return Files::Read(AnswerFile()); }

void ConsentStandIn::LoadForm(bool evenIfSettled) {
    load.Answer([this, evenIfSettled](bool loaded) {
        if (!loaded) return formFailedToLoad.Raise("The server could not be reached.");
        formLoaded.Raise(gdprApplies);
        if (evenIfSettled || (gdprApplies && !TcString())) ShowForm();
    });
}

void ConsentStandIn::ShowForm() {
    if (form) return;
    form = SystemUi::Show({
        .name = "ConsentForm",
        .icon = Icon("security"),
        .title = "Your privacy",
        .message = "May this game and its partners use data from your device to choose ads and to measure them?\n\n"
                   "This is a test form. Whatever you answer, nothing leaves this device.",
        .choices = {{"Refuse", [this] { OnAnswer(false); }}, {"Accept", [this] { OnAnswer(true); }}},
    });
    formShown.Raise("visible");
}

void ConsentStandIn::OnAnswer(bool accepted) {
    const std::string answer = accepted ? "test-consent-accepted" : "test-consent-refused";
    if (const std::error_code failure = Files::Write(AnswerFile(), answer)) {
        Log::Error("The consent answer could not be stored: {}", failure.message());
    }
    iabVendorConsentReceived.Raise(gdprApplies);
    nonIabVendorConsentReceived.Raise(gdprApplies);
    additionalConsentReceived.Raise(answer);
}

}  // namespace platform
