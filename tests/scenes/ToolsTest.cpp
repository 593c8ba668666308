/*
 * Plays the hotel desk through simulated input and checks what the tools, the luggage scanner, the
 * close-up and the passport do to a guest and to the screen. Both fixtures begin a shift while
 * they are constructed. A test then waits for a guest, or for one with a given rule flag, acts
 * through player, lets time pass with RunFor and reads back flags, object names, controls and
 * sounds. Timed effects are checked just before and just after they fall due, so a change to a
 * duration in the game moves these numbers too.
 */
#include <tuple>

#include "engine/core/Time.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "game/guests/RandomizeHandler.h"
#include "game/npc/NpcController.h"
#include "game/tools/ChangeToHologramHandler.h"
#include "game/tools/DangerousBagHandler.h"
#include "game/ui/PassportCheckActionHandler.h"
#include "game/ui/ScreenshotTaker.h"
#include "tests/scenes/DeskTest.h"

namespace {

constexpr const char* kTools[] = {"X-ray", "Spray", "Needle", "Cloth"};

class Tools : public DeskTest {
protected:
    Tools() { BeginShift(); }

    // DangerousItemId is an index into the guest's dangerousItems; the test here first picks a
    // guest whose isHavingDangerousItem is set.
    static Object& CarriedItem(const Guest& guest) { return *guest->dangerousItems[guest->DangerousItemId]; }
    // Takes the first skinned renderer as a sample for the whole body.
    static bool IsHologram(const Guest& guest) {
        return guest->Owner().Get<ChangeToHologramHandler>()->skinnedMeshRenderers[0]->material.shading ==
               Shading::Hologram;
    }
    static bool OffersAToolControl() { return IsShown("Use") || IsShown("Throw"); }

    // The view is looked up only after the bag has been used, and is dereferenced at once, so it
    // must exist by the time InteractWith returns.
    DangerousBagHandler& ScanBag() {
        player.InteractWith("Bag");
        return *FindComponent<DangerousBagHandler>();
    }
    // Returns with the spray running and aimed, so the caller's next RunFor measures the spraying
    // time.
    void StartSpraying() {
        player.InteractWith("Spray");
        player.AimAtGuest();
        player.Use();
    }
};

TEST_F(Tools, AThrownToolIsBackOnTheDeskAndItsCopyPricksTheGuest) {
    const Guest guest = player.AwaitGuest();
    for (const auto& [tool, copy] : {std::pair{"Spray", "Thrown spray(Clone)"},
                                     {"Needle", "Thrown needle(Clone)"},
                                     {"Cloth", "Thrown cloth(Clone)"}}) {
        SCOPED_TRACE(tool);
        // Set by hand in each round, so that the hit has something to clear whichever guest came.
        guest->hotelRules.isFat = true;
        player.InteractWith(tool);
        player.AimAtGuest();
        player.Throw();
        EXPECT_FALSE(guest->hotelRules.isFat);
        // A copy that hits is gone at once, unlike the one below that misses.
        EXPECT_FALSE(FindNamed(copy));

        // One that misses lies about for five seconds.
        player.InteractWith(tool);
        // A point to the side of the camera, so the throw goes past the guest.
        player.AimAt(Camera::Main()->Owner().Position() - kRight);
        player.Throw();
        EXPECT_FALSE(OffersAToolControl());
        // Counted from the return of Throw, the copy is still there after 4 s and gone after 4.5
        // s.
        RunFor(4);
        EXPECT_TRUE(FindNamed(copy));
        RunFor(0.5);
        EXPECT_FALSE(FindNamed(copy));
    }
    // Three tools, each thrown twice: one hit and one miss.
    EXPECT_EQ(TimesHeard("ThrowWhoosh"), 6);
}

TEST_F(Tools, TheXrayShowsAHologramOnlyWhileItIsHeld) {
    const Guest guest = player.AwaitGuest();
    player.AimAt(*FindNamed("X-ray"));
    // Two presses in one slow frame.
    for (const bool down : {true, false, true, false}) host->Send(KeyEvent{Key::F, down});
    // All four key events are handled in this single frame, and the second press must not undo
    // what the first one did.
    Step();
    EXPECT_TRUE(IsHologram(guest));
    player.Throw();
    EXPECT_FALSE(IsHologram(guest));
    // Getting into the close-up shows that letting go of the X-ray has left the player free to
    // act.
    player.OpenCloseUp();
}

TEST_F(Tools, AnItemThatTheXrayWasAimedAtIsSafeFromAnotherToolsUse) {
    const Guest guest = GuestWho(&HotelRules::isHavingDangerousItem);
    player.InteractWith("X-ray");
    player.AimAt(CarriedItem(guest));
    AwaitShown("Use");
    // The X-ray is let go while still aimed at the item, which must lose its highlight and stop
    // being a target. Otherwise the spraying that follows could clear isHavingDangerousItem.
    player.Throw();
    EXPECT_FALSE(CarriedItem(guest).Get<Outline>()->highlighted);
    StartSpraying();
    EXPECT_TRUE(guest->hotelRules.isHavingDangerousItem);
}

TEST_F(Tools, NoControlShowsOverEmptyHands) {
    player.AwaitGuest();
    for (const char* tool : kTools) {
        SCOPED_TRACE(tool);
        player.InteractWith(tool);
        for (const Key key : {Key::Q, Key::Q, Key::E}) player.Press(key);
        // Watches for two seconds rather than one frame, to catch a control that comes back late.
        EXPECT_FALSE(Eventually(OffersAToolControl, 2));
    }
}

TEST_F(Tools, TheSprayMustBeHeldOnItsGuestForTwoSeconds) {
    const Guest guest = GuestWho(&HotelRules::isSmelling);
    // Each entry stops the spraying in its own way; the name only labels a failure.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"putting it away", [&] { player.Press(Key::E); }},
        {"switching it off", [&] { player.Use(); }},
        {"aiming away",
         [&] {
             player.Drag({640, 400}, {900, 400});
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        StartSpraying();
        // Three rounds of 1.2 s add up to 3.6 s, so progress carried over from one to the next
        // would pass the two-second mark and clear the flag.
        RunFor(1.2);
        interrupt();
        // Longer than the whole treatment, so a timer that ran on after the interruption would
        // show.
        RunFor(3);
        EXPECT_TRUE(guest->hotelRules.isSmelling);
        player.Press(Key::E);
        RunFor(0.6);
        EXPECT_FALSE(IsAudible("SprayLoop"));
    }
    // An unbroken run: at 1.9 s the guest still smells, at 2.1 s no longer.
    StartSpraying();
    RunFor(1.9);
    EXPECT_TRUE(guest->hotelRules.isSmelling);
    RunFor(0.2);
    EXPECT_FALSE(guest->hotelRules.isSmelling);
    EXPECT_FALSE(IsShown("Use"));
}

TEST_F(Tools, TheScannerTellsItsStatusAndOffersItsItemToATouch) {
    const Guest guest = GuestWho(&HotelRules::isDangerousLuggage);
    const DangerousBagHandler& view = ScanBag();
    // The scanner's object name doubles as its status text. Holding the object itself lets the
    // test follow it while the name changes.
    Object& scanner = *view.luggageScanner;
    EXPECT_EQ(scanner.name, "Remove illegal items from luggage...");
    player.AimAt(*view.gb[guest->DangerousLuggageId]);
    player.Tap("Interact");
    // The removal ends between 3.8 s and 4.1 s after the tap.
    RunFor(3.8);
    EXPECT_TRUE(guest->hotelRules.isDangerousLuggage);
    RunFor(0.3);
    EXPECT_FALSE(guest->hotelRules.isDangerousLuggage);

    // The name is read anew for each interaction, since the old text no longer finds the scanner.
    player.InteractWith(scanner.name);
    EXPECT_EQ(scanner.name, "Waiting for luggage...");
    ScanBag();
    EXPECT_EQ(scanner.name, "All is Well!");
    player.InteractWith(scanner.name);
    // Using the scanner once it reports that all is well puts the bag back.
    EXPECT_TRUE(FindNamed("Bag"));
}

TEST_F(Tools, AnItemOnItsWayOutOfTheBagClearsNobodyElse) {
    const Guest leaver = GuestWho(&HotelRules::isDangerousLuggage);
    const Object& scanner = *ScanBag().luggageScanner;
    player.InteractWith(FindComponent<DangerousBagHandler>()->gb[leaver->DangerousLuggageId]->name);
    // The removal takes real time. With the game's own sped up, the next guest is called before its end.
    player.Admit();
    Time::SetScale(4);
    Await("the next guest", [] { return static_cast<bool>(CurrentGuest()); });
    const Guest next = OnCurrentGuest<NpcHotelViolationsHandler>();
    // The next guest gets the same flag, so a removal that cleared whoever stands at the desk when
    // it ends would be caught.
    next->hotelRules.isDangerousLuggage = true;
    // Nearly stops the game's own time, so the next guest stays put while the removal runs out.
    Time::SetScale(0.01f);
    // The sound marks the end of the removal. Had it been heard already, the checks below would
    // prove nothing.
    ASSERT_EQ(TimesHeard("Kapaw"), 0);
    RunFor(4);
    EXPECT_EQ(TimesHeard("Kapaw"), 1);
    EXPECT_TRUE(next->hotelRules.isDangerousLuggage);
    // The item came out too late to count for the guest who left, either.
    EXPECT_TRUE(leaver->hotelRules.isDangerousLuggage);
    EXPECT_FALSE(scanner.Get<InteractableMaker>()->CanInteract());
}

TEST_F(Tools, AnEmptyScannerOffersNothingAndReturnsNoBag) {
    GuestWho(&HotelRules::isDangerousLuggage);
    // The first guest goes with an emptied bag, so the second one shows whether anything of that
    // state was left over.
    player.EmptyBag();
    player.Refuse();

    const Guest guest = GuestWho(&HotelRules::isDangerousLuggage);
    const DangerousBagHandler& view = ScanBag();
    const Object& scanner = *view.luggageScanner;
    player.InteractWith(view.gb[guest->DangerousLuggageId]->name);
    // The scanner is used while the item is still on its way out. That must neither finish the
    // removal early, as the next line checks, nor cancel it, as the flag shows after 4 s.
    player.InteractWith(scanner.name);
    ASSERT_TRUE(guest->hotelRules.isDangerousLuggage);
    RunFor(4);
    EXPECT_FALSE(guest->hotelRules.isDangerousLuggage);
    EXPECT_FALSE(IsShown("Interact"));

    player.Refuse();
    PressInteractOn(scanner.name);
    EXPECT_FALSE(FindNamed("Bag"));
}

TEST_F(Tools, EveryToolCanBeTakenUsedAndThrownWithNobodyAtTheDesk) {
    for (const char* tool : kTools) {
        SCOPED_TRACE(tool);
        // A new shift for each tool brings back the time before the first guest arrives.
        BeginShift();
        PressInteractOn(tool);
        player.Press(Key::Q);
        // Makes sure that the tool really was used with nobody there; only then is a guest awaited
        // and the tool thrown.
        ASSERT_FALSE(CurrentGuest());
        player.AwaitGuest();
        player.Throw();
        player.OpenCloseUp();
    }
}

TEST_F(Tools, ARestartWithAToolInHandOrThePassportOpenLeavesNothingBehind) {
    const auto restart = [&] {
        // Taken before the restart: the reference turns false when the old guest is destroyed,
        // which tells that the old scene has gone.
        const Guest guest = OnCurrentGuest<NpcHotelViolationsHandler>();
        player.Tap("Pause");
        player.Tap("Restart");
        Await("the scene to go", [&] { return !guest; });
        player.AwaitGuest();
        EXPECT_FALSE(OffersAToolControl());
        EXPECT_FALSE(IsAudible("SprayLoop"));
    };
    player.AwaitGuest();
    for (const char* tool : kTools) {
        player.InteractWith(tool);
        player.AimAtGuest();
        // The tool is in use at the moment of the restart, so a spray that kept sounding would be
        // heard afterwards.
        player.Press(Key::Q);
        restart();
    }
    player.OpenCloseUp();
    player.Tap("Open passport");
    restart();
    // Shows that the desk still works after the last restart.
    player.Admit();
}

TEST_F(Tools, TheCloseUpHoldsTheViewAndEndsWithItsGuest) {
    player.AwaitGuest();
    player.AimAtGuest();
    const Object& eye = Camera::Main()->Owner();
    // A copy of the direction, while eye stays a live reference; the two are compared once the
    // close-up is over.
    const Vec3 before = eye.Forward();
    player.Interact();
    player.Drag({640, 400}, {800, 400});
    for (const Key key : {Key::E, Key::Q, Key::F}) player.Hold(key, 0.6);
    player.Tap("Open passport");
    EXPECT_NEAR(Camera::Main()->fieldOfView, 50, 0.1f);

    // Sends the guest off without the player's input, so the close-up has to end by itself.
    Line().Reject();
    RunFor(1);
    EXPECT_FALSE(IsShown("Close-up"));
    EXPECT_NEAR(Camera::Main()->fieldOfView, 70, 0.1f);
    // Neither the drag nor the held keys may have turned the view.
    EXPECT_NEAR(glm::distance(eye.Forward(), before), 0, 0.02f);
    player.AwaitGuest();
    player.OpenCloseUp();
    // The passport was open when the last guest left, and must not be open for the next.
    EXPECT_FALSE(IsShown("Passport"));
}

TEST_F(Tools, AGuestKeepsTheirFaceThroughAnyChangeOfClothes) {
    const auto body = player.AwaitGuest().skeleton->Get<SkinnedMeshRenderer>();
    const MeshPtr face = body->mesh;
    player.OpenCloseUp();
    for (int change = 0; change < 3; ++change) {
        player.Tap("Clothes");
        RunFor(1);
        // Compares pointers: the body must keep the very same mesh, not an equal one.
        EXPECT_EQ(body->mesh, face);
    }
}

class Passport : public DeskTest {
protected:
    // Graphics are on because the photo is rendered and its pixels are compared.
    Passport() : DeskTest({.screenSize = {960, 540}, .graphics = true}) { BeginShift(); }

    const PassportCheckActionHandler& Open() {
        player.OpenCloseUp();
        player.Tap("Open passport");
        return *FindComponent<PassportCheckActionHandler>();
    }
    // The photo is kept as a Base64 text of a PNG; value() throws if either step fails, which
    // fails the test.
    static Bitmap StoredPhoto() { return Png::Decode(Base64::Decode(Preferences::GetString("Pic")).value()).value(); }
};

TEST_F(Passport, ThePhotoIsTheGuestsCameraViewMirroredStoredAndReadBack) {
    // An unrelated preference, read again below to show that storing the photo leaves it alone.
    Preferences::SetInt("ConsentState", 1);
    const Guest guest = player.AwaitGuest();
    player.OpenCloseUp();
    // Held still, so that the camera sees the same again.
    Time::SetScale(0);
    player.Tap("Open passport");
    EXPECT_FALSE(IsShown("Photo"));
    AwaitShown("Photo");

    const Bitmap photo = StoredPhoto();
    EXPECT_EQ(std::tuple(photo.width, photo.height, photo.channels), std::tuple(480, 640, 3));
    EXPECT_TRUE(Shown("Photo")->Get<Image>()->sprite.texture->Pixels().bytes == photo.bytes);
    // Compares the three channels of the corner pixel with those of the centre one at (240, 320);
    // a blank picture would have them equal.
    EXPECT_FALSE(std::equal(photo.At(0, 0), photo.At(1, 0), photo.At(240, 320))) << "A face before the backdrop";
    EXPECT_EQ(Preferences::GetInt("ConsentState"), 1);

    Camera& camera = *guest->Owner().Get<NPC_Behaviour::NpcController>()->screenshotTaker->targetCamera;
    // The camera is inactive by now, so the view is rendered by hand into a target of the photo's
    // size.
    EXPECT_FALSE(camera.Owner().IsActive());
    camera.target = std::make_shared<RenderTexture>(480, 640);
    camera.Render();
    const Bitmap view = camera.ReadPixels();
    int unlikeTheView = 0, unlikeItsMirror = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 480; ++x) {
            // Looks at the first channel only and forgives a difference of up to 8. Of 307,200
            // pixels, over 10,000 must differ from the plain view but fewer than 1,000 from its
            // mirror, where column 0 is held against column 479.
            unlikeTheView += std::abs(*photo.At(x, y) - *view.At(x, y)) > 8;
            unlikeItsMirror += std::abs(*photo.At(x, y) - *view.At(479 - x, y)) > 8;
        }
    }
    EXPECT_GT(unlikeTheView, 10'000);
    EXPECT_LT(unlikeItsMirror, 1'000);

    // After a relaunch the photo can only come from what was stored.
    Relaunch();
    EXPECT_TRUE(StoredPhoto().bytes == photo.bytes);
}

TEST_F(Passport, AForgedOneIsRedAndBeliesWhatItsHolderSays) {
    while (player.AwaitGuest().hotelRules.isPassPortInValid) player.Refuse();
    const Guest honest = player.AwaitGuest();
    // This reference is used again for the forger below, whose Open() shows the passport in the
    // same view.
    const PassportCheckActionHandler& passport = Open();
    EXPECT_TRUE(ScreenSays("Hi, My name is " + passport.nameNpc->Text() + " and I am " + passport.ageNpc->Text()));
    EXPECT_EQ(passport.genderNpc->Text(),
              honest->Owner().Get<RandomizeHandler>()->gender == Gender::Male ? "MALE" : "FEMALE");
    EXPECT_EQ(passport.nameNpc->color, kGreen);
    player.Tap("Close passport");
    player.Tap("Back");

    const Guest forger = GuestWho(&HotelRules::isPassPortInValid);
    Open();
    // The forger claims the name in NamePassport and an age from 60 to 79, while the passport
    // shows another name.
    EXPECT_THAT(Hub().dialogueText->Text(),
                testing::MatchesRegex("Hi, My name is " + UpperCase(forger->NamePassport) + " and I am [67][0-9]"));
    EXPECT_FALSE(ScreenSays("is " + passport.nameNpc->Text() + " and"));
    EXPECT_EQ(passport.nameNpc->color, kRed);
    EXPECT_EQ(passport.ageNpc->color, kRed);
}

}  // namespace
