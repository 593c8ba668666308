/*
 * Shows the current guest's passport for as long as its object is active. Enabling takes a picture
 * of the guest and fills in the text at once, while the loading sign stands in for the photo.
 * Disabling hides the photo again, so that the next passport does not open with the last one's
 * picture.
 */
#include "game/ui/PassportCheckActionHandler.h"

#include "engine/core/EnumNames.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/guests/RandomizeHandler.h"
#include "game/npc/NpcController.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/TollmereGameManager.h"
#include "game/ui/ScreenshotTaker.h"
#include "game/ui/UIManager.h"

namespace {
constexpr const char* kPhotoKey = "Pic";
}

void PassportCheckActionHandler::OnEnable() {
    if (const auto hud = UIManager::Instance()) hud->EnableDisablePassport(true);
    InteractionHandler::DisablePlayerInteraction();
    loading->SetActive(true);
    const Ref<Object> guest = CurrentGuest();
    // Without a guest the loading sign stays up, as no photo is scheduled.
    if (!guest) return;
    guest->Get<NPC_Behaviour::NpcController>()->screenshotTaker->TakeScreenshot(kPhotoKey);
    FillIn(*guest);
    // The wait lies between taking the picture and reading it back, which ShowPhoto does under the
    // same key.
    tween = CallAfter(RealSeconds(0.5), [this] { ShowPhoto(); });
}

void PassportCheckActionHandler::OnDisable() {
    // Otherwise a panel closed within the half second would still have its photo switched on
    // afterwards.
    tween.Kill();
    if (const auto hud = UIManager::Instance()) hud->EnableDisablePassport(false);
    InteractionHandler::EnablePlayerInteraction();
    passportPhoto->Owner().SetActive(false);
    loading->SetActive(false);
}

void PassportCheckActionHandler::FillIn(const Object& guest) {
    const NpcHotelViolationsHandler& passport = *guest.Get<NpcHotelViolationsHandler>();
    // The guest's real name, which is not the one that the holder of an invalid passport gives.
    nameNpc->SetText(UpperCase(WithoutCloneMarks(guest.name)));
    ageNpc->SetText(UpperCase(passport.AgePassport));
    genderNpc->SetText(UpperCase(std::string(NameOf(guest.Get<RandomizeHandler>()->gender))));
    if (passport.hotelRules.isPassPortInValid) {
        nameNpc->color = ageNpc->color = kRed;
    } else {
        nameNpc->color = ageNpc->color = genderNpc->color = kGreen;
    }
}

void PassportCheckActionHandler::ShowPhoto() {
    passportPhoto->Owner().SetActive(true);
    loading->SetActive(false);
    passportPhoto->sprite = ScreenshotTaker::LoadScreenshot(kPhotoKey);
}
