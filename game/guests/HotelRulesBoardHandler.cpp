/*
 * Colours the icons of the rules board for the current guest. Init puts the icons back to the
 * default colour, then paints one icon for each rule it shows, with IconOf choosing the icon and
 * ChangeColor painting it. Nothing here follows the guest, so the colours stay until the next Init
 * or ResetAll, and the board must be refreshed after the current guest changes.
 */
#include "game/guests/HotelRulesBoardHandler.h"

#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/TollmereGameManager.h"

namespace {

void Paint(const HotelRulesBoardHandler::Icons& icons, Color color) {
    for (const Ref<SpriteRenderer>& icon : icons) {
        if (icon) icon->color = color;
    }
}

}  // namespace

void HotelRulesBoardHandler::Init() {
    ResetAll();
    // Whatever the guest is: the board leaves this rule to the player's own eyes.
    Paint(notHumanIcons, kWhite);
    // Without a guest the board stays as reset, with only the not-human icons white.
    const auto guest = OnCurrentGuest<NpcHotelViolationsHandler>();
    if (!guest) return;

    const auto show = [this](bool broken, HotelRulesEnum rule, int id = 0) {
        ChangeColor(broken ? ViolationColor : NotAViolationColor, rule, id);
    };
    const HotelRules& rules = guest->hotelRules;
    // Only the icon at the guest's id is painted: with id 2, dangerousLuggage[2] changes and its
    // neighbours keep the default colour.
    show(rules.isDangerousLuggage, HotelRulesEnum::DangerousLuggage, guest->DangerousLuggageId);
    show(rules.isInUnderwear, HotelRulesEnum::InUnderwear);
    show(rules.isRunnyNose, HotelRulesEnum::RunnyNose);
    show(rules.isSmelling, HotelRulesEnum::Smelling);
    show(rules.isFat, HotelRulesEnum::Fat);
    show(rules.isHavingDangerousItem, HotelRulesEnum::HavingDangerousItem, guest->DangerousItemId);
}

void HotelRulesBoardHandler::ResetAll() {
    // The lists are copied here, but their entries still refer to the same renderers, so painting
    // a copy colours the board. The single icons form a fourth list.
    for (const Icons& icons : {notHumanIcons, dangerousItems, dangerousLuggage, {runnyNose, underWear, fat, smelly}}) {
        Paint(icons, DefaultColor);
    }
}

void HotelRulesBoardHandler::ChangeColor(Color color, HotelRulesEnum rule, int id) {
    if (const auto icon = IconOf(rule, id)) icon->color = color;
}

Ref<SpriteRenderer> HotelRulesBoardHandler::IconOf(HotelRulesEnum rule, int id) const {
    // An id outside the list gives null, which ChangeColor skips: with three icons, ids 0 to 2
    // find one, while -1 and 3 do not.
    const auto entry = [id](const Icons& icons) { return id >= 0 && id < std::ssize(icons) ? icons[id] : nullptr; };
    switch (rule) {
        case HotelRulesEnum::RunnyNose: return runnyNose;
        case HotelRulesEnum::Smelling: return smelly;
        case HotelRulesEnum::InUnderwear: return underWear;
        case HotelRulesEnum::Fat: return fat;
        case HotelRulesEnum::HavingDangerousItem: return entry(dangerousItems);
        case HotelRulesEnum::DangerousLuggage: return entry(dangerousLuggage);
        case HotelRulesEnum::NotHuman: break;
    }
    return nullptr;
}

void RefreshRulesBoard() {
    if (const auto hub = TollmereGameManager::Instance(); hub && hub->hotelRulesBoard) hub->hotelRulesBoard->Init();
}
