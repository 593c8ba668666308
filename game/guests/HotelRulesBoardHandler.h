#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/guests/HotelRules.h"

// The board of icons that tells which rules the guest at the desk breaks.
class HotelRulesBoardHandler final : public Component {
public:
    using Icons = std::vector<Ref<SpriteRenderer>>;

    Color DefaultColor, ViolationColor, NotAViolationColor;
    Ref<SpriteRenderer> runnyNose, underWear;
    // By the guest's DangerousItemId and DangerousLuggageId.
    Icons dangerousItems, dangerousLuggage;
    Icons notHumanIcons;
    Ref<SpriteRenderer> fat, smelly;

    // Colours the board for the current guest.
    void Init();
    void ResetAll();

private:
    void OnFirstFrame() override { ResetAll(); }
    void ChangeColor(Color color, HotelRulesEnum rule, int id);
    Ref<SpriteRenderer> IconOf(HotelRulesEnum rule, int id) const;
};

// Init on the desk's board, if there is one.
void RefreshRulesBoard();
