/*
 * Presses the keyboard's keys at different moments of a guest's visit and then checks that the
 * shift can still be played by touch alone. BringAbout starts a new shift and takes it to the
 * wanted moment, Rummage aims and presses the keys, and the test plays on from whatever state that
 * left behind. Ten targets, unpaused and paused, make 20 new shifts for each moment.
 */
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "game/player/InteractionHandler.h"
#include "tests/scenes/DeskTest.h"

namespace {

enum class Moment { Early, WalkingUp, AtTheDesk, Admitted, Refused, Punched, Fainted };

// The keyboard acts on whatever is aimed at, lit or not; under the pause it does nothing.
class Keyboard : public DeskTest, public testing::WithParamInterface<Moment> {
protected:
    void BringAbout(Moment moment) {
        BeginShift();
        if (moment == Moment::Early) return;
        if (moment == Moment::WalkingUp) return AwaitShown("Dialogue");
        player.AwaitGuest();
        if (moment == Moment::Admitted) player.Admit();
        if (moment == Moment::Refused) player.Refuse();
        if (moment == Moment::Punched) player.CallGuard();
        if (moment != Moment::Fainted) return;
        // The bomb goes off through the handler itself, so this moment does not depend on the key
        // bindings under test.
        player.AimAtGuest();
        InteractionHandler::Instance()->ThrowBomb();
        Await("the faint", [] { return OnCurrentGuest<Animator>()->IsInState("Fainted"); });
    }

    // The first throw brings the aim back over the tool in hand.
    void Rummage(std::string_view target, bool paused) {
        // A target that does not exist at this moment leaves the aim where it was, and the keys
        // are pressed all the same.
        if (const Ref<Object> thing = target == "Guest" ? CurrentGuest() : FindNamed(target)) player.AimAt(*thing);
        if (paused) player.Press(Key::Escape);
        for (const Key key : {Key::E, Key::F, Key::Q}) player.Press(key);
        RunFor(0.6);
        for (const Key key : {Key::F, Key::Q, Key::E, Key::F}) player.Press(key);
        RunFor(3);
        if (paused) player.Tap("Resume");
    }
};

TEST_P(Keyboard, NothingThatItDoesLeavesATouchPlayerStuck) {
    for (const char* target :
         {"X-ray", "Spray", "Needle", "Cloth", "Bag", "Waiting for luggage...", "Admit", "Refuse", "Guard", "Guest"}) {
        for (const bool paused : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, paused: {}", target, paused));
            BringAbout(GetParam());
            Rummage(target, paused);

            // What the keys set going gets time to play out. A close-up or a tool in hand that is
            // still there must then yield to the touch controls.
            RunFor(25);
            if (IsShown("Close-up")) player.Tap("Back");
            if (IsShown("Throw")) player.Throw();
            EXPECT_FALSE(IsShown("Use") || IsShown("Throw"));
            const Guest guest = player.AwaitGuest();
            player.OpenCloseUp();
            player.Tap("Back");
            player.Refuse();
            // Only a different guest proves that the queue moved on after the refusal.
            EXPECT_NE(Guest(player.AwaitGuest()), guest);
            RunFor(10);
            EXPECT_EQ(FindAllTagged("Npc").size(), 10u);
        }
    }
}

// googletest builds the test names from these strings, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Keyboard,
                         testing::Values(Moment::Early, Moment::WalkingUp, Moment::AtTheDesk, Moment::Admitted,
                                         Moment::Refused, Moment::Punched, Moment::Fainted),
                         [](const auto& moment) { return std::string(NameOf(moment.param)); });

}  // namespace
