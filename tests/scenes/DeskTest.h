#pragma once

#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/guests/QueueManager.h"
#include "game/player/InteractableMaker.h"
#include "game/tools/TollmereGameManager.h"
#include "game/tools/XrayActionHandler.h"
#include "tests/scenes/PlayTest.h"

// The fixture of the tests that play at the desk.
class DeskTest : public PlayTest {
protected:
    using PlayTest::PlayTest;
    using Guest = Ref<NpcHotelViolationsHandler>;

    static TollmereGameManager& Hub() { return *TollmereGameManager::Instance(); }
    static QueueManager& Line() { return *Hub().queueManager; }

    // Refuses guests until one stands at the desk who breaks that rule.
    Guest GuestWho(bool HotelRules::*breaks) {
        while (!(player.AwaitGuest().hotelRules.*breaks)) player.Refuse();
        return player.AwaitGuest();
    }
    // The keyboard does not wait for a control to be lit.
    void PressInteractOn(std::string_view name) {
        player.FocusOn(name);
        player.Press(Key::F);
    }
    // The tools that are in hand, by name.
    static std::vector<std::string> InHand() {
        std::vector<std::string> tools;
        for (const Ref<Object>& tool : Hub().handObjects) {
            if (tool->IsActiveSelf()) tools.push_back(tool->name);
        }
        if (FindComponent<XrayActionHandler>()->IsHeld()) tools.emplace_back("X-ray in hand");
        return tools;
    }
    int TimesHeard(std::string_view sound) const { return host->sounds.TimesPlayed(sound); }
    bool IsAudible(std::string_view sound) const { return std::ranges::count(host->sounds.Audible(), sound) > 0; }
};
