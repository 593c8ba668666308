/*
 * Rolls hotel guests and checks their violations, outfits and passports, then follows a sneezing
 * guest, the rules board and the queue over time. The fixture builds a guest template out of bare
 * part objects and wires the hub, the queue, its stations and the door in an empty yard.
 * Randomizing the outfit rolls the violations too, and the fixture's rules refer into that same
 * component, so tests read the latest roll there or write their own values. Odds are checked as
 * shares of many rolls within a tolerance. The board and queue tests use live guests that the line
 * makes from the template.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/guests/QueueManager.h"
#include "game/guests/RandomizeHandler.h"
#include "game/player/InteractableMaker.h"
#include "game/tools/TollmereGameManager.h"
#include "tests/support/RunTest.h"
#include "tests/support/Spatial.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// With 4000 rolls a share near 0.5 strays by about 0.008 (one standard deviation), so a tolerance
// of 0.03 is nearly four of them. Fewer rolls would need wider tolerances.
constexpr int kRolls = 4000;

// A line in an empty yard, and the template of a guest who is nothing but lists of parts.
class Guests : public RunTest {
protected:
    Guests() {
        hub.queueManager = line;

        outfit.gender = Gender::Female;
        outfit.hair = Parts(3);
        outfit.shirts = Parts(8);
        outfit.skirts = Parts(8);
        outfit.pants = Parts(2);
        outfit.shoes = Parts(2);
        outfit.optional1 = Parts(1)[0];
        outfit.optional2 = Parts(1)[0];

        violations.npcType = NpcHotelViolationsHandler::NpcType::Normal;
        violations.AgePassport = "42";
        violations.runnyNoseParticles = Parts(1);
        violations.smellParticles = Parts(2);
        violations.dangerousItems = Parts(3);
        violations.underWear = Parts(1);
        violations.specialCharacters = Parts(1);
        // The controller needs the flag that the sneeze test reads back.
        guest.Add<Animator>(std::make_shared<AnimatorController>(
            AnimatorController{.parameters = {{"Sneeze", ParameterType::Bool}}, .layers = {{.states = {{"Idle"}}}}}));
        guest.Add<NavMeshAgent>();

        AddGround();
        // The bounds take in the start of the line, the hotel and the exit, so that guests can
        // walk to each of them.
        Object::Create("Yard").Add<NavMeshSurface>(Bounds{{-15, -1, -15}, {15, 3, 30}});
        // One template serves both genders, so whatever a test sets on it, such as a tag, reaches
        // whomever the line makes.
        line.maleTemplate = line.femaleTemplate = guest;
        line.player = Object::Create("Desk");
        line.queueStartPoint = Object::Create("Line", {-2, 0, 4});
        line.acceptHotel = Object::Create("Hotel", {9, 0, 5});
        line.rejectExit = Object::Create("Exit", {-4, 0, -11});
        line.dialogueObject = Object::Create("Dialogue");
        line.dialogueObject->SetActive(false);
        line.doorHandler = Object::Create("Door").Add<HotelDoorHandler>();
        line.doorHandler->doorPartA = Object::Create("Wing");
        line.doorHandler->doorPartB = Object::Create("Wing");
    }

    // Each call adds new children to the guest, so no two lists share a part and showing one list
    // cannot alter another.
    ObjectList Parts(int count) {
        ObjectList parts;
        while (std::ssize(parts) < count) parts.push_back(guest.AddChild("Part"));
        return parts;
    }
    // Reads the parts' own flags, so the answer does not depend on whether the guest itself is
    // active. The list must hold no empty reference, which matters once a test clears optional1.
    static std::vector<int> ShownOf(const ObjectList& parts) {
        std::vector<int> shown;
        for (int index = 0; index < std::ssize(parts); ++index) {
            if (parts[index]->IsActiveSelf()) shown.push_back(index);
        }
        return shown;
    }
    // The share of fresh identities of which the condition holds.
    double ShareOf(const std::function<bool()>& condition) {
        int count = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            // Rolls a full new identity before each check, so the condition has to read the
            // fixture's state afresh.
            outfit.Randomize(true);
            count += condition();
        }
        // The factor 1.0 avoids integer division. A condition that holds on every roll gives
        // exactly 1, and one that never holds exactly 0, so those cases can be compared without a
        // tolerance.
        return 1.0 * count / kRolls;
    }

    // The order of these members matters: the line sits on the hub's object, the outfit and the
    // violations on the guest, and the rules refer into the violations.
    TollmereGameManager& hub = Object::Create("Hub").Add<TollmereGameManager>();
    QueueManager& line = hub.Owner().Add<QueueManager>();
    Object& guest = Object::CreateTemplate("Guest");
    RandomizeHandler& outfit = guest.Add<RandomizeHandler>();
    NpcHotelViolationsHandler& violations = guest.Add<NpcHotelViolationsHandler>();
    HotelRules& rules = violations.hotelRules;
};

TEST_F(Guests, EachViolationIsRolledWithItsOwnOdds) {
    // Presets three rules whose outcome is not left to chance: a roll must clear the first two,
    // while isFat must still be set afterwards.
    rules = {.isNotHuman = true, .isInUnderwear = true, .isFat = true};
    const std::pair<bool HotelRules::*, double> odds[] = {
        {&HotelRules::isHavingDangerousItem, 0.6}, {&HotelRules::isSmelling, 0.3},
        {&HotelRules::isDangerousLuggage, 0.5},    {&HotelRules::isRunnyNose, 0.3},
        {&HotelRules::isPassPortInValid, 0.2},     {&HotelRules::isNotHuman, 0},
        {&HotelRules::isInUnderwear, 0},           {&HotelRules::isFat, 1},
    };
    for (const auto& [rule, chance] : odds) {
        EXPECT_NEAR(ShareOf([this, rule = rule] { return rules.*rule; }), chance, 0.03);
    }
    // The product of the two single chances, 0.09, which holds only if the two are rolled
    // independently.
    EXPECT_NEAR(ShareOf([&] { return rules.isSmelling && rules.isRunnyNose; }), 0.3 * 0.3, 0.02);
    // Half the guests carry such luggage and its four kinds are equally likely, so kind 3 comes up
    // in one of eight. It must not be left over in guests without any.
    EXPECT_NEAR(ShareOf([&] { return violations.DangerousLuggageId == 3; }), 0.5 / 4, 0.02);
    // Follows from isFat, which stays set throughout.
    EXPECT_EQ(ShareOf([&] { return violations.CheckIfAnyBoolTrue(); }), 1);
}

TEST_F(Guests, WhatShowsAndWhatThePassportSaysAgreeWithTheRoll) {
    for (int roll = 0; roll < 200; ++roll) {
        // Put back before each roll, because an invalid passport overwrites the age and a valid
        // one leaves it as it was. The value lies outside the 25 to 34 of invalid passports, so
        // the two cases cannot be confused.
        violations.AgePassport = "42";
        outfit.Randomize(true);
        SCOPED_TRACE(rules.ToString());
        // The flag serves as the vector's length: with item 2 rolled this expects {2}, and without
        // an item an empty list.
        EXPECT_EQ(ShownOf(violations.dangerousItems),
                  std::vector(rules.isHavingDangerousItem, violations.DangerousItemId));
        EXPECT_THAT(ShownOf(violations.smellParticles), SizeIs(rules.isSmelling ? 2 : 0));
        EXPECT_THAT(ShownOf(violations.runnyNoseParticles), SizeIs(rules.isRunnyNose ? 1 : 0));
        EXPECT_THAT(ShownOf(violations.underWear), IsEmpty());
        EXPECT_THAT(ShownOf(violations.specialCharacters), IsEmpty());
        EXPECT_THAT(hub.femaleNames, Contains(guest.name));
        if (rules.isPassPortInValid) {
            EXPECT_THAT(hub.superheroNames, Contains(violations.NamePassport));
            EXPECT_THAT(violations.AgePassport, testing::MatchesRegex("2[5-9]|3[0-4]"));
        } else {
            EXPECT_EQ(violations.NamePassport, guest.name);
            EXPECT_EQ(violations.AgePassport, "42");
        }
    }
}

TEST_F(Guests, AnOutfitHasOneOfEachPartAndASkirtOnlyWithItsOwnShirt) {
    // A whole outfit has one hair, one pair of shoes, one shirt, either a skirt or pants, and at
    // most one optional part. A skirt must have the same index as the shirt, and that index must
    // be below 6.
    const auto isWhole = [&] {
        const std::vector skirts = ShownOf(outfit.skirts), shirts = ShownOf(outfit.shirts);
        return ShownOf(outfit.hair).size() == 1 && ShownOf(outfit.shoes).size() == 1 && shirts.size() == 1 &&
               skirts.size() + ShownOf(outfit.pants).size() == 1 &&
               (skirts.empty() || (skirts == shirts && shirts[0] < 6)) &&
               ShownOf({outfit.optional1, outfit.optional2}).size() < 2;
    };
    const auto wearsASkirt = [&] { return !ShownOf(outfit.skirts).empty(); };
    EXPECT_EQ(ShareOf(isWhole), 1);
    // Six of the eight shirts have a skirt, worn nine times in ten: 0.675.
    EXPECT_NEAR(ShareOf(wearsASkirt), 0.9 * 6 / 8, 0.03);
    EXPECT_NEAR(ShareOf([&] { return outfit.optional1->IsActiveSelf(); }), 0.1, 0.02);
    // The second optional part gets its one in ten only when the first is not shown, hence 0.09.
    EXPECT_NEAR(ShareOf([&] { return outfit.optional2->IsActiveSelf(); }), 0.9 * 0.1, 0.02);

    outfit.gender = Gender::Male;
    // Without the first part, the second has the full chance of 0.1.
    outfit.optional1 = nullptr;
    EXPECT_EQ(ShareOf(wearsASkirt), 0);
    EXPECT_NEAR(ShareOf([&] { return outfit.optional2->IsActiveSelf(); }), 0.1, 0.02);
    EXPECT_THAT(hub.maleNames, Contains(guest.name));
}

TEST_F(Guests, NewClothesAndATutorialGuestsRollLeaveTheViolationsAlone) {
    const HotelRules prepared{.isNotHuman = true, .isInUnderwear = true};
    rules = prepared;
    violations.NamePassport = "Zed";
    violations.npcType = NpcHotelViolationsHandler::NpcType::Tutorial;
    // Asks for a new identity, but a tutorial guest keeps the prepared rules and only shows them.
    outfit.Randomize(true);
    EXPECT_THAT(ShownOf(violations.underWear), ElementsAre(0));

    violations.npcType = NpcHotelViolationsHandler::NpcType::Normal;
    // Asks for clothes only: they cover the underwear, while the rule and the passport stay as
    // they were.
    outfit.Randomize(false);
    EXPECT_THAT(ShownOf(violations.underWear), IsEmpty());
    EXPECT_EQ(rules, prepared);
    EXPECT_EQ(violations.NamePassport, "Zed");
}

TEST_F(Guests, ARunnyNoseSneezesEveryNineSecondsUntilItIsWiped) {
    rules.isRunnyNose = true;
    // The flag is set on the template beforehand, so the live copy starts out with the runny nose.
    const Object& copy = Instantiate(guest);
    auto& nose = *copy.Get<NpcHotelViolationsHandler>();
    const auto isSneezing = [&] { return copy.Get<Animator>()->GetBool("Sneeze"); };
    nose.StartSneezeRoutine();
    // The checks fall at 2.9, 3.1, 8.9 and 9.1 seconds: three seconds of sneezing, six of rest,
    // and then the next round.
    for (const auto& [seconds, sneezing] : {std::pair{2.9, true}, {0.2, false}, {5.8, false}, {0.2, true}}) {
        RunFor(seconds);
        EXPECT_EQ(isSneezing(), sneezing);
    }

    nose.StopSneezeRoutine(true);
    // At this scale 1.1 real seconds are about 0.01 of game time, so the particles must go away by
    // real time.
    Time::SetScale(0.01f);
    RunFor(1.1);
    EXPECT_THAT(ShownOf(nose.runnyNoseParticles), IsEmpty());
    Time::SetScale(1);
    // Ten seconds exceed a full round of nine, so a routine that was still running would be
    // caught.
    EXPECT_FALSE(Eventually(isSneezing, 10));
}

TEST_F(Guests, TheBoardColoursTheCurrentGuestsRulesAndItemsUntilTheGuestLeaves) {
    constexpr Color kPlain = Rgb(0x808080);
    HotelRulesBoardHandler::Icons all;
    // Each icon is appended as it is made, so the order of creation fixes its place in the string
    // of letters.
    const auto icon = [&] { return all.emplace_back(Object::Create("Icon").Add<SpriteRenderer>()); };
    auto& board = Object::Create("Board").Add<HotelRulesBoardHandler>();
    hub.hotelRulesBoard = board;
    board.DefaultColor = kPlain;
    board.ViolationColor = kRed;
    board.NotAViolationColor = kGreen;
    // Letters 0 to 3 are these four, letter 4 is the notHuman icon, 5 and 6 are the items and 7 to
    // 10 the luggage.
    for (auto* single : {&board.runnyNose, &board.smelly, &board.underWear, &board.fat}) *single = icon();
    board.notHumanIcons = {icon()};
    board.dangerousItems = {icon(), icon()};
    board.dangerousLuggage = {icon(), icon(), icon(), icon()};
    // A letter for each icon, in the order above.
    const auto colours = [&] {
        std::string letters;
        for (const auto& each : all) {
            letters += each->color == kRed ? 'R' : each->color == kGreen ? 'G' : each->color == kWhite ? 'W' : '.';
        }
        return letters;
    };
    Step();
    EXPECT_EQ(colours(), "...........");
    board.Init();
    // With no guest yet, only the notHuman icon changes, to white, and it keeps that colour in the
    // cases below too.
    EXPECT_EQ(colours(), "....W......");

    line.CallNextAgent();
    NpcHotelViolationsHandler& current = *OnCurrentGuest<NpcHotelViolationsHandler>();
    // An item or piece of luggage colours only the icon at its own index, red if its rule is
    // broken and green if not. In the third case item 1 gives ".R" and luggage 3 gives "...G". In
    // the last, item 2 and luggage -1 have no icon, so none of those six is coloured.
    const struct {
        HotelRules rules;
        int item, luggage;
        const char* colours;
    } cases[] = {
        {{.isNotHuman = true, .isPassPortInValid = true}, 0, 0, "GGGGWG.G..."},
        {{.isRunnyNose = true, .isDangerousLuggage = true}, 0, 2, "RGGGWG...R."},
        {{.isSmelling = true, .isHavingDangerousItem = true}, 1, 3, "GRGGW.R...G"},
        {{.isInUnderwear = true}, 0, 0, "GGRGWG.G..."},
        {{.isFat = true, .isHavingDangerousItem = true}, 2, -1, "GGGRW......"},
    };
    for (const auto& each : cases) {
        current.hotelRules = each.rules;
        current.DangerousItemId = each.item;
        current.DangerousLuggageId = each.luggage;
        board.Init();
        EXPECT_EQ(colours(), each.colours) << each.rules.ToString();
    }
    // The board must clear itself here, without another Init.
    line.Reject();
    EXPECT_EQ(colours(), "...........");
}

TEST_F(Guests, InAutoModeTheLineAdmitsAboutHalfByItselfAndNeverRunsDry) {
    guest.tag = "Npc";
    hub.acceptButton = Object::Create("Admit").Add<InteractableMaker>();
    constexpr int kGuests = 60;
    int admitted = 0;
    RunFor(5.1);
    for (int served = 0; served < kGuests; ++served) {
        // Held on to so that the guest's position can still be read once somebody else is the
        // current one.
        const Ref<Object> walker = CurrentGuest();
        ASSERT_TRUE(Eventually([&] { return !CurrentGuest(); }));
        EXPECT_FALSE(line.dialogueObject->IsActive());
        ASSERT_TRUE(Eventually([] { return static_cast<bool>(CurrentGuest()); }));
        // The line starts about 11 units from the hotel and the exit is over 20 away, so a guest
        // within 6.5 has been walking towards the hotel.
        admitted += glm::distance(walker->Position(), line.acceptHotel->Position()) < 6.5f;
    }
    // Among 60 fair choices the count strays by about 3.9, so 12 allows roughly three times that.
    EXPECT_NEAR(admitted, kGuests / 2, 12);
    EXPECT_FALSE(hub.acceptButton->CanInteract());
    // After 60 guests about ten are left, including those still walking off, so the line refills
    // and departed guests are removed.
    EXPECT_NEAR(FindAllTagged("Npc").size(), 10, 1);
}

}  // namespace
