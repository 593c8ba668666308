#include "platform/consent/ConsentStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/FileKind.h"
#include "engine/io/Files.h"
#include "platform/SystemUi.h"

namespace platform {
namespace {

constexpr std::string_view kAccepted = "test-consent-accepted", kRefused = "test-consent-refused";
// The file holds one of the two answers. Anything longer is none, and is not read.
constexpr FileKind kKind{.largest = 1 << 10};

std::filesystem::path AnswerFile() { return Files::InDataFolder("ConsentAnswer.txt"); }

}  // namespace

ConsentSdk& ConsentSdk::Current() { return PerRun<ConsentStandIn>(); }

void ConsentStandIn::Start(const std::string&, bool) { LoadForm(false); }

void ConsentStandIn::ForceShow() { LoadForm(true); }

// Anything but one of the two answers is damage, and counts as no answer, so that the form asks again. A file that the
// run keeps as it stands, as it could be neither read nor set aside, has been said once.
std::optional<std::string> ConsentStandIn::TcString() const {
    const Files::Reading reading = Files::ReadWhole(AnswerFile(), kKind.largest);
    if (reading.IsAbsent()) return std::nullopt;
    if (reading.content == kAccepted || reading.content == kRefused) return reading.content;
    if (Files::IsKept(AnswerFile())) return std::nullopt;
    Log::Error("The consent answer could not be read ({}), and was {}. The form will ask again.",
               reading.error ? reading.error.message() : "it is no answer",
               Files::SetAsideAndSay(AnswerFile(), Files::KindOf(reading)));
    if (Files::IsKept(AnswerFile())) {
        Log::Error("No consent answer is stored in this run, so that the file at {} is not written over.",
                   AnswerFile().string());
    }
    return std::nullopt;
}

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
    const std::string answer(accepted ? kAccepted : kRefused);
    if (const std::error_code failure = Files::Write(AnswerFile(), kKind, answer);
        failure && failure != Files::Kept()) {
        Log::Error("The consent answer could not be stored: {}", failure.message());
    }
    iabVendorConsentReceived.Raise(gdprApplies);
    nonIabVendorConsentReceived.Raise(gdprApplies);
    additionalConsentReceived.Raise(answer);
}

}  // namespace platform
