/*
 * Plays the onboarding shift through with touch and with keyboard and mouse, and checks its
 * lessons, the signs on the rules board and the guests themselves. Beside the tests runs a
 * component that compares the cards on the screen with the guest at the desk and gathers what does
 * not fit; the tests read its list at their end. The guests come in a fixed order, which the tests
 * rely on: an ordinary one, then three that the tools can put right, then one who has to be
 * refused.
 */
#include <map>

#include "game/guests/HotelRulesBoardHandler.h"
#include "kit/save/SaveData.h"
#include "tests/scenes/DeskTest.h"

namespace {

using testing::IsEmpty;

// Late in every frame, what the player would see: a card about the guest at the desk comes up only over a guest whom it
// fits.
class CardCheck final : public Component {
public:
    // One message for each mismatch found. The tests expect the list to be empty once they have
    // played through.
    std::vector<std::string> faults;

private:
    // A plain function pointer is enough for the condition, since the lambdas in the table capture
    // nothing.
    struct Fits {
        const char* card;
        bool (*guest)(const HotelRules& rules);
    };

    // Asks about the six rules that the tools can put right. The passport and the guest who is not
    // human are left out, as no tool helps there; they have cards of their own in the table.
    static bool IsClean(const HotelRules& rules) {
        return !(rules.isHavingDangerousItem || rules.isDangerousLuggage || rules.isSmelling || rules.isRunnyNose ||
                 rules.isFat || rules.isInUnderwear);
    }
    // Cards that are not about a certain guest's state, such as "The house rules", are not listed
    // and so are never held against anyone.
    static constexpr Fits kCards[] = {
        {"Admit the guest", IsClean},
        {"The x-ray", [](const HotelRules& rules) { return rules.isHavingDangerousItem; }},
        {"The scanner", [](const HotelRules& rules) { return rules.isDangerousLuggage; }},
        {"The perfume", [](const HotelRules& rules) { return rules.isSmelling; }},
        {"The cloth", [](const HotelRules& rules) { return rules.isRunnyNose; }},
        {"The needle", [](const HotelRules& rules) { return rules.isFat; }},
        {"Clothes", [](const HotelRules& rules) { return rules.isInUnderwear; }},
        {"All clear", IsClean},
        {"The passport", [](const HotelRules& rules) { return rules.isPassPortInValid; }},
        {"Not this one", [](const HotelRules& rules) { return rules.isNotHuman; }},
    };

    void OnLateFrame() override {
        const Ref<Object> guest = TollmereGameManager::Instance()->queueManager->AwaitingDecision();
        for (const Fits& fits : kCards) {
            // As it comes up: once the guest has done what it asks, a card stays for a moment.
            const bool isUp = IsShown(fits.card), hasComeUp = isUp && !std::exchange(wasUp[fits.card], isUp);
            // With nobody at the desk no card of the table can fit, so a null guest counts as a
            // fault too.
            if (hasComeUp && !(guest && fits.guest(guest->Get<NpcHotelViolationsHandler>()->hotelRules)))
                faults.push_back(fmt::format("\"{}\" over {}", fits.card, guest ? guest->name : "nobody"));
        }
        // Unlike the lessons, this card is checked for as long as it stands: a guest who is called
        // clean has to stay so.
        if (guest && IsShown("All clear") && !IsClean(guest->Get<NpcHotelViolationsHandler>()->hotelRules))
            faults.push_back(fmt::format("\"All clear\" while {} breaks a rule", guest->name));
    }

    std::map<std::string, bool> wasUp;
};

// The onboarding's guests break every rule between them, so playing it through uses every tool.
class Onboarding : public DeskTest, public testing::WithParamInterface<Player::Hands> {
protected:
    // The hands are chosen first, so that the onboarding is played with them from its beginning.
    // The watcher is added only after BeginOnboarding().
    Onboarding() {
        player.hands = GetParam();
        BeginOnboarding();
        cards = Object::Create("Card check").Add<CardCheck>();
    }

    static HotelRulesBoardHandler& Board() { return *Hub().hotelRulesBoard; }

    void Read(std::string_view lesson) {
        AwaitShown(lesson);
        player.Tap("Next");
    }
    // The sign has to be the one for what this guest breaks: it must show the violation before the
    // remedy and its absence after. No frame is stepped in between, so a remedy may return only
    // once the board has changed.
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
        // The board forgets the guest who has left. The smell sign, checked here, must be back to
        // neither verdict, whether or not this guest smelled.
        EXPECT_EQ(Board().smelly->color, Board().DefaultColor);
    }
    // Until the guest has come to the desk and put down the bag, before the controls light up.
    void AwaitTheDesk() {
        Await("the desk to be set up", [] {
            const Ref<Object> guest = Line().AwaitingDecision();
            return guest && guest->Get<InteractableMaker>()->CanInteract() && !Hub().acceptButton->CanInteract();
        });
    }
    std::string GuestAtTheDesk() const {
        const Ref<Object> guest = Line().AwaitingDecision();
        return guest ? guest->name : "nobody";
    }

    Ref<CardCheck> cards;
};

TEST_P(Onboarding, TeachesEveryToolAndEndsInTheNormalShift) {
    EXPECT_TRUE(ScreenSays("Welcome"));
    for (const char* lesson : {"Your first guest", "The house rules", "Look round"}) Read(lesson);
    EXPECT_FALSE(IsShown("Bomb"));
    player.Admit();

    const Guest smuggler = player.AwaitGuest();
    // The board has a sign for each kind of item, and the guest's own id picks the right one.
    Learn("The x-ray", &Player::TakeCarriedItem, Board().dangerousItems[smuggler->DangerousItemId]);
    // The sign alone would not show that the item itself is gone, so the guest is looked at as
    // well.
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

    // Flags not named here keep their defaults, and the whole set is compared: this guest must
    // break these two rules and no other.
    const HotelRules hopeless{.isNotHuman = true, .isPassPortInValid = true};
    EXPECT_EQ(player.AwaitGuest().hotelRules, hopeless);
    Read("The passport");
    AwaitShown("Not this one");
    player.Refuse();
    AwaitShown("Start the shift");
    EXPECT_THAT(cards->faults, IsEmpty());
    player.Tap("Start the shift");
    // The ten guests of an ordinary shift, which replace the five of the onboarding.
    Await("the normal line", [] { return FindAllTagged("Npc").size() == 10; });

    BeginShift();
    EXPECT_TRUE(SaveData::Instance().isOnBoarded);
    EXPECT_EQ(SaveData::Instance().Coins, 500);
}

TEST_P(Onboarding, EndsEvenForAPlayerWhoRefusesEveryone) {
    player.FocusOn("Refuse");
    int refused = 0;
    // The limit of 10 only keeps a line that never ends from hanging the test. The loop is meant
    // to leave at the break, after the five guests of the onboarding.
    for (; refused < 10; ++refused) {
        Await("a guest, or the end", [] { return IsGuestWaiting() || IsShown("Start the shift"); });
        if (!IsGuestWaiting()) break;
        // At the first moment the control is offered, or the key is worth pressing.
        player.Interact();
        Step();
        // One frame after the press the guest must already be dealt with, so a press at the first
        // possible moment is not lost.
        ASSERT_FALSE(Line().AwaitingDecision());
    }
    EXPECT_EQ(refused, 5);
    EXPECT_TRUE(SaveData::Instance().isOnBoarded);
    EXPECT_THAT(cards->faults, IsEmpty());
    player.Tap("Start the shift");
}

// Each guest gets their own lesson, however the one before went: sent off at once, on the way up, by the guard, or with
// their cards unread.
TEST_P(Onboarding, EachGuestsLessonIsAboutThem) {
    player.FocusOn("Refuse");
    player.AwaitGuest();
    player.Interact();
    // The first guest was sent off before this card was up, and it comes all the same.
    AwaitShown("Your first guest");

    player.AwaitGuest();
    AwaitShown("The x-ray");
    EXPECT_EQ(GuestAtTheDesk(), "Amelia(Clone)");
    player.CallGuard();

    AwaitShown("Dialogue");
    player.FocusOn("Refuse");
    // Makes sure that the guest is still on the way up, so that the key press below really tries a
    // refusal before the desk is reached.
    ASSERT_FALSE(OnCurrentGuest<InteractableMaker>()->CanInteract());
    player.Press(Key::F);
    ASSERT_FALSE(CurrentGuest());

    player.AwaitGuest();
    AwaitShown("The needle");
    EXPECT_EQ(GuestAtTheDesk(), "Charles(Clone)");
    player.Admit();

    player.FocusOn("Admit");
    // The last guest is let in at the desk before the controls light up, with the lesson's cards
    // still unread. The onboarding has to end even so.
    AwaitTheDesk();
    player.Press(Key::F);
    ASSERT_FALSE(Line().AwaitingDecision());
    AwaitShown("Start the shift");
    EXPECT_THAT(cards->faults, IsEmpty());
}

// The prefix is left empty, and the name of the hands becomes the end of each test's name.
INSTANTIATE_TEST_SUITE_P(, Onboarding, testing::Values(Player::Hands::Touch, Player::Hands::KeyboardAndMouse),
                         [](const auto& hands) { return std::string(NameOf(hands.param)); });

}  // namespace
