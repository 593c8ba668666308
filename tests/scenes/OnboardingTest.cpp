#include "game/guests/HotelRulesBoardHandler.h"
#include "kit/save/SaveData.h"
#include "tests/scenes/DeskTest.h"

namespace {

// The onboarding's guests break every rule between them, so playing it through uses every tool.
class Onboarding : public DeskTest, public testing::WithParamInterface<Player::Hands> {
protected:
    Onboarding() {
        player.hands = GetParam();
        BeginOnboarding();
    }

    static HotelRulesBoardHandler& Board() { return *Hub().hotelRulesBoard; }

    void Read(std::string_view lesson) {
        AwaitShown(lesson);
        player.Tap("Next");
    }
    void Learn(std::string_view lesson, void (Player::*remedy)(), const Ref<SpriteRenderer>& sign) {
        SCOPED_TRACE(lesson);
        AwaitShown(lesson);
        EXPECT_EQ(sign->color, Board().ViolationColor);
        (player.*remedy)();
        EXPECT_EQ(sign->color, Board().NotAViolationColor);
    }
    void AdmitTheCleanedGuest() {
        AwaitShown("All clear");
        player.Admit();
        EXPECT_EQ(Board().smelly->color, Board().DefaultColor);
    }
};

TEST_P(Onboarding, TeachesEveryToolAndEndsInTheNormalShift) {
    EXPECT_TRUE(ScreenSays("Welcome"));
    for (const char* lesson : {"Your first guest", "The house rules", "Look round"}) Read(lesson);
    EXPECT_FALSE(IsShown("Bomb"));
    player.Admit();

    const Guest smuggler = player.AwaitGuest();
    Learn("The x-ray", &Player::TakeCarriedItem, Board().dangerousItems[smuggler->DangerousItemId]);
    EXPECT_FALSE(smuggler->dangerousItems[smuggler->DangerousItemId]->IsActive());
    Learn("The scanner", &Player::EmptyBag, Board().dangerousLuggage[smuggler->DangerousLuggageId]);
    AdmitTheCleanedGuest();

    const Guest sneezer = player.AwaitGuest();
    Learn("The perfume", &Player::SpraySmell, Board().smelly);
    Learn("The cloth", &Player::WipeNose, Board().runnyNose);
    EXPECT_FALSE(sneezer->runnyNoseParticles[0]->IsActive());
    AdmitTheCleanedGuest();

    const Guest bather = player.AwaitGuest();
    Learn("The needle", &Player::Deflate, Board().fat);
    Learn("Clothes", &Player::Dress, Board().underWear);
    EXPECT_FALSE(bather->underWear[0]->IsActive());
    AdmitTheCleanedGuest();

    const HotelRules hopeless{.isNotHuman = true, .isPassPortInValid = true};
    EXPECT_EQ(player.AwaitGuest().hotelRules, hopeless);
    Read("The passport");
    AwaitShown("Not this one");
    player.Refuse();
    player.Tap("Start the shift");
    Await("the normal line", [] { return FindAllTagged("Npc").size() == 10; });

    BeginShift();
    EXPECT_TRUE(SaveData::Instance().isOnBoarded);
    EXPECT_EQ(SaveData::Instance().Coins, 500);
}

TEST_P(Onboarding, EndsEvenForAPlayerWhoRefusesEveryone) {
    Read("Your first guest");
    Read("The house rules");
    AwaitShown("Look round");
    for (int guests = 0; guests < 10 && !SaveData::Instance().isOnBoarded; ++guests) {
        player.Refuse();
        player.AwaitGuest();
        RunFor(1.1);
    }
    AwaitShown("Start the shift");
}

INSTANTIATE_TEST_SUITE_P(, Onboarding, testing::Values(Player::Hands::Touch, Player::Hands::KeyboardAndMouse),
                         [](const auto& hands) { return std::string(NameOf(hands.param)); });

}  // namespace
