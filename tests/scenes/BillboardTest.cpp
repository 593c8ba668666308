#include <fstream>

#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "platform/ads/AdMobStandIn.h"
#include "platform/ads/InWorldPlacement.h"
#include "platform/ads/LevelPlayStandIn.h"
#include "platform/analytics/EventJournal.h"
#include "tests/scenes/DeskTest.h"

namespace {

using platform::InWorldPlacement;

// The billboards by the street, in the real shift with the mediation running, pressed by finger and by mouse.
class Billboards : public DeskTest, public testing::WithParamInterface<Player::Hands> {
protected:
    Billboards() { player.hands = GetParam(); }

    int Clicks() const {
        std::ifstream journal(dataFolder.Path() / platform::EventJournal::kFileName);
        int clicks = 0;
        for (std::string line; std::getline(journal, line);) clicks += line.find("placement_click") != line.npos;
        return clicks;
    }
    // The nearest, which is also the largest on screen.
    static const InWorldPlacement& Billboard() {
        const Vec3 eye = Camera::Main()->Owner().Position();
        const InWorldPlacement* nearest = nullptr;
        FindObject([&](const Object& object) {
            const auto billboard = object.Get<InWorldPlacement>();
            if (billboard &&
                (!nearest || glm::distance(object.Position(), eye) < glm::distance(nearest->Owner().Position(), eye))) {
                nearest = billboard.TryGet();
            }
            return false;
        });
        return *nearest;
    }
    // Well inside it.
    static bool IsBillboardUnder(Vec2 point) {
        const Object& face = Billboard().Owner();
        const Vec3 halfHeight = face.Rotation() * kUp * Billboard().size.y / 2.f;
        const Camera& camera = *Camera::Main();
        const auto middle = camera.WorldToScreen(face.Position()),
                   top = camera.WorldToScreen(face.Position() + halfHeight);
        return Billboard().IsFilled() && middle && top &&
               glm::distance(*middle, point) < glm::distance(*middle, *top) / 2;
    }
    // Turns the view so that the billboard shows under that point of the screen.
    void BringBillboardUnder(Vec2 point) {
        for (int turns = 0; turns < 10 && !IsBillboardUnder(point); ++turns) {
            const Object& eye = Camera::Main()->Owner();
            const Vec3 way = Billboard().Owner().Position() - eye.Position();
            const Quat turn =
                LookRotation(way) * glm::inverse(LookRotation(Camera::Main()->ScreenPointToRay(point).direction));
            player.AimAt(eye.Position() + turn * eye.Forward() * glm::length(way));
            RunFor(0.5);
        }
        ASSERT_TRUE(IsBillboardUnder(point));
    }
    int ClicksOfAPressAt(Vec2 point) {
        const int before = Clicks();
        player.Tap(point);
        RunFor(0.5);
        return Clicks() - before;
    }

    // No full-screen ad gets in the way, while the banner and the rectangle still show.
    void BeginShift(std::string_view modeCaption = "Classic") {
        BeginShiftWithAds(modeCaption);
        PerRun<platform::AdMobStandIn>().script.show.failureRate = 1;
        PerRun<platform::LevelPlayStandIn>().script.show.failureRate = 1;
        player.AwaitGuest();
        Await("the billboards to fill", [] { return Billboard().IsFilled(); });
    }
    static bool ShowsAt(std::string_view name, Vec2 point) {
        const Ref<Object> shown = Shown(name);
        return shown && PlacementOf(*shown).Contains(point);
    }
    // A press on it reaches no billboard, and a drag from it turns the view.
    void ExpectToCoverTheBillboardAt(std::string_view name, Vec2 point) {
        SCOPED_TRACE(name);
        BringBillboardUnder(point);
        ASSERT_TRUE(ShowsAt(name, point));
        EXPECT_EQ(ClicksOfAPressAt(point), 0);
        const Quat view = Camera::Main()->Owner().Rotation();
        player.Drag(point, point + Vec2(0, 60));
        EXPECT_NE(Camera::Main()->Owner().Rotation(), view) << "a drag from it turns the view";
    }
    void Pause() {
        player.Tap("Pause");
        AwaitShown("Resume");
    }
    void Resume() {
        if (IsShown("PauseScreen")) player.Tap("Resume");
    }
};

TEST_P(Billboards, APressOnABareBillboardReachesItAndOneOnTheInterfaceNever) {
    BeginShift();
    const Vec2 middle = Vec2(host->ScreenSize()) / 2.f;
    BringBillboardUnder(middle);
    EXPECT_EQ(ClicksOfAPressAt(middle), 1);

    // Each opens what stands over the billboard, and gives the point to press there.
    const struct {
        std::string_view what;
        std::function<Vec2()> open;
        std::function<void()> close;
        bool staysShown = false;
    } covers[] = {
        {"a control of the HUD", [] { return *Reachable("Bees"); }, [] {}, true},
        {"Resume", [&] { return Pause(), *Reachable("Resume"); }, [&] { Resume(); }},
        {"the pause screen's ad",
         [&] {
             Pause();
             const auto ad = [] {
                 const Ref<Object> view = FindNamed("TestAd MediumRectangle");
                 return view ? Reachable(*view->FindChild("AdFrame")) : std::nullopt;
             };
             Await("the pause screen's ad", [&] { return ad().has_value(); });
             return *ad();
         },
         [&] { Resume(); }},
        {"the kit's settings panel",
         [&] {
             Pause();
             player.Tap("Settings");
             AwaitShown("Sensitivity");
             return *Reachable("Sensitivity");
         },
         [&] {
             player.Tap("Close");
             Resume();
         }},
    };
    for (const auto& [what, open, close, staysShown] : covers) {
        SCOPED_TRACE(what);
        const Vec2 point = open();
        close();
        BringBillboardUnder(point);
        open();
        EXPECT_EQ(ClicksOfAPressAt(point), 0);
        close();
        if (!staysShown) {
            EXPECT_EQ(ClicksOfAPressAt(point), 1) << "a press on the bare billboard";
        }
    }
}

TEST_P(Billboards, WhatIsDrawnOverTheViewKeepsAPressFromABillboardButNotADrag) {
    BeginShift("Challenging");
    // What can be tapped there does nothing: each shows, but lets pointers through to the view.
    const auto middleOf = [](std::string_view name) { return PlacementOf(*Shown(name)).ScreenRect().Center(); };
    for (const std::string_view drawn : {"Dialogue", "Coins", "Wrong decisions"})
        ExpectToCoverTheBillboardAt(drawn, middleOf(drawn));

    // It tells what to do with the tool in hand.
    player.InteractWith("Spray");
    AwaitShown("Hint");
    ExpectToCoverTheBillboardAt("Hint", middleOf("Hint"));
    player.Throw();

    // The notice of the ad break comes in the last seconds before it, once in each interval.
    const auto awaitNotice = [&] {
        Await(
            "the ad break's notice", [] { return IsShown("Ad notice"); }, 600);
    };
    awaitNotice();
    const Vec2 notice = middleOf("Ad notice");
    BringBillboardUnder(notice);
    awaitNotice();
    EXPECT_EQ(ClicksOfAPressAt(notice), 0) << "Ad notice";
}

TEST_P(Billboards, AnOnboardingCardKeepsAPressFromABillboardButNotADrag) {
    if (Files::Write(Files::InDataFolder("SavedGame.json"), R"({"isOnBoarded":false})")) FAIL();
    BeginShift();
    for (const std::string_view card : {"Your first guest", "The house rules"}) {
        AwaitShown(card);
        player.Tap("Next");
    }
    AwaitShown("Look round");
    // Beside its button, on its words.
    const Rect card = PlacementOf(*Shown("Look round")).ScreenRect();
    ExpectToCoverTheBillboardAt("Look round", glm::mix(card.min, card.max, Vec2(0.3f, 0.5f)));

    player.Tap("Next");
    AwaitShown("Admit the guest");
    const Rect admit = PlacementOf(*Shown("Admit the guest")).ScreenRect();
    ExpectToCoverTheBillboardAt("Admit the guest", glm::mix(admit.min, admit.max, Vec2(0.3f, 0.5f)));
}

INSTANTIATE_TEST_SUITE_P(Hands, Billboards, testing::Values(Player::Hands::Touch, Player::Hands::KeyboardAndMouse));

}  // namespace
