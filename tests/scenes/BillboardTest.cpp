#include <fstream>

#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Posing.h"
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

    // How far the ray under that point goes to the billboard's face, if it meets the face.
    static std::optional<float> FaceUnder(const InWorldPlacement& billboard, Vec2 point) {
        const Ray ray = Camera::Main()->ScreenPointToRay(point);
        const Object& face = billboard.Owner();
        const float distance =
            glm::dot(face.Position() - ray.origin, face.Forward()) / glm::dot(ray.direction, face.Forward());
        const Vec3 across = glm::inverse(face.Rotation()) * (ray.At(distance) - face.Position());
        const bool isInside = std::abs(across.x) < billboard.size.x / 2 && std::abs(across.y) < billboard.size.y / 2;
        return distance > 0 && isInside ? std::optional(distance) : std::nullopt;
    }
    // Pixels from the point to the nearest edge of a convex shape on the screen when it is inside; below 0 outside.
    static float DepthIn(Vec2 point, std::span<const Vec2> corners) {
        float area = 0, depth = INFINITY;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
            area += from.x * to.y - from.y * to.x;
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i], edge = corners[(i + 1) % corners.size()] - from, off = point - from;
            depth = std::min(depth, (edge.x * off.y - edge.y * off.x) / glm::length(edge) * (area > 0 ? 1.f : -1.f));
        }
        return depth;
    }
    static std::vector<Vec2> CornersOf(const InWorldPlacement& billboard) {
        std::vector<Vec2> corners;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Object& face = billboard.Owner();
            corners.push_back(*Camera::Main()->WorldToScreen(face.Position() +
                                                             face.Rotation() * Vec3(corner * billboard.size / 2.f, 0)));
        }
        return corners;
    }
    struct Cover {
        Vec2 point;  // On it, where it stands in front of the billboard, as far from the edges of both as can be.
        // All of the one that it is on, on the screen.
        std::vector<std::array<Vec2, 3>> outline;

        bool IsClearOf(Vec2 point) const {
            constexpr float kMargin = 4;  // Pixels.
            return std::ranges::all_of(outline, [&](const std::array<Vec2, 3>& corners) {
                if (DepthIn(point, corners) >= 0) return false;
                for (int i = 0; i < 3; ++i) {
                    const Vec2 from = corners[i], edge = corners[(i + 1) % 3] - from;
                    const float along = glm::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.f, 1.f);
                    if (glm::distance(point, from + edge * along) < kMargin) return false;
                }
                return true;
            });
        }
    };
    // Of the meshes of the objects that match, as the screen shows them now. It looks at points all over each face
    // that the eye sees, and keeps the one that is deepest both inside the face and inside the billboard.
    static std::optional<Cover> CoverOf(const std::function<bool(const Object&)>& thing,
                                        const InWorldPlacement& billboard) {
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.Owner().Position();
        const std::vector<Vec2> billboardCorners = CornersOf(billboard);
        std::optional<Cover> cover;
        const Object* covering = nullptr;
        std::map<const Object*, std::vector<std::array<Vec2, 3>>> outlines;
        float deepest = 2;  // Pixels: a tap must land on it for sure.
        std::vector<PosedVertex> posed;
        FindObject([&](const Object& object) {
            const Object* whole = &object;
            while (whole && !thing(*whole)) whole = whole->Parent().TryGet();
            const auto renderer = object.Get<MeshRenderer>();
            if (!whole || !renderer || !renderer->IsShownBy(camera) || !renderer->material.IsSolid()) return false;
            const Mesh& mesh = *renderer->MeshSeenFrom(eye);
            posed.clear();
            AppendPose(posed, *renderer, mesh);
            for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
                const std::array corners{posed[mesh.indices[first]].position, posed[mesh.indices[first + 1]].position,
                                         posed[mesh.indices[first + 2]].position};
                // A mirrored mesh is drawn from the other side of its corners' turn.
                const float facing =
                    glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0] - eye) *
                    glm::determinant(renderer->Owner().WorldMatrix());
                if (facing >= 0) continue;
                std::array<Vec2, 3> shownCorners;
                bool isShown = true;
                for (int i = 0; i < 3; ++i) {
                    const auto shown = camera.WorldToScreen(corners[i]);
                    isShown = isShown && shown;
                    if (shown) shownCorners[i] = *shown;
                }
                const Vec2 ab = shownCorners[1] - shownCorners[0], ac = shownCorners[2] - shownCorners[0];
                // Edge on, it covers nothing, and has no inside to measure.
                if (!isShown || std::abs(ab.x * ac.y - ab.y * ac.x) < 0.01f) continue;
                outlines[whole].push_back(shownCorners);
                // About one point for every 4 pixels along each edge.
                const float longest = std::max({glm::distance(shownCorners[0], shownCorners[1]),
                                                glm::distance(shownCorners[1], shownCorners[2]),
                                                glm::distance(shownCorners[2], shownCorners[0])});
                const int steps = std::clamp(static_cast<int>(longest / 4), 3, 60);
                for (int a = 1; a < steps; ++a) {
                    for (int b = 1; a + b < steps; ++b) {
                        const Vec3 point = corners[0] + (corners[1] - corners[0]) * (a / float(steps)) +
                                           (corners[2] - corners[0]) * (b / float(steps));
                        const auto shown = camera.WorldToScreen(point);
                        if (!shown) continue;
                        const float depth = std::min(DepthIn(*shown, shownCorners), DepthIn(*shown, billboardCorners));
                        const auto face = FaceUnder(billboard, *shown);
                        if (depth > deepest && face && glm::distance(eye, point) < *face) {
                            deepest = depth;
                            cover = Cover{*shown, {}};
                            covering = whole;
                        }
                    }
                }
            }
            return false;
        });
        if (cover) cover->outline = std::move(outlines[covering]);
        return cover;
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

TEST_P(Billboards, ATapOnWhatStandsBeforeABillboardMissesItAndOneBesideItClicks) {
    BeginShift();
    std::vector<const InWorldPlacement*> billboards;
    FindObject([&](const Object& object) {
        if (const auto billboard = object.Get<InWorldPlacement>()) billboards.push_back(billboard.TryGet());
        return false;
    });
    Await("every billboard to fill", [&] { return std::ranges::all_of(billboards, &InWorldPlacement::IsFilled); });

    // Each is seen in front of a billboard from a spot behind the desk, once the player has done what the row says.
    const Ref<Object> guest = Line().GetCurrentAgent();
    const auto guardBesideTheGuest = [&] {
        player.CallGuard();
        // Metres: at his post he stands twice as far.
        Await("the guard beside the guest",
              [&] { return glm::distance(FindNamed("Guard")->Position(), guest->Position()) < 1.5f; });
    };
    const struct {
        std::string_view what;
        Vec3 spot;
        std::function<bool(const Object&)> is;
        std::function<void()> before = [] {};
    } things[] = {
        {"the guest at the desk", {0, 0, -1.7f}, [&](const Object& object) { return &object == guest.TryGet(); }},
        {"a lamp post", {-1.1f, 0, -2.5f}, [](const Object& object) { return object.name == "Lamp"; }},
        {"the hotel's entrance", {1.3f, 0, -2.5f}, [](const Object& object) { return object.name == "Entrance"; }},
        {"the guard beside the guest",
         {0.6f, 0, -1.7f},
         [](const Object& object) { return object.name == "Guard"; },
         guardBesideTheGuest},
    };
    for (const auto& [what, spot, is, before] : things) {
        SCOPED_TRACE(what);
        player.WalkTo(spot);
        before();
        std::optional<Cover> cover;
        const InWorldPlacement* behind = nullptr;
        for (const InWorldPlacement* billboard : billboards) {
            if (cover) break;
            player.AimAt(billboard->Owner().Position());
            RunFor(0.5);
            cover = CoverOf(is, *billboard);
            behind = billboard;
        }
        ASSERT_TRUE(cover) << "it stands in front of no billboard";
        EXPECT_EQ(ClicksOfAPressAt(cover->point), 0);

        // Of some points well inside the billboard, one clear of all of it.
        const Object& face = behind->Owner();
        std::optional<Vec2> bare;
        for (const float across : {0.f, -0.2f, 0.2f, -0.4f, 0.4f}) {
            for (const float up : {0.f, 0.2f, -0.2f, 0.4f, -0.4f}) {
                const auto shown = Camera::Main()->WorldToScreen(
                    face.Position() + face.Rotation() * Vec3(across * behind->size.x, up * behind->size.y, 0));
                if (!bare && shown && cover->IsClearOf(*shown)) bare = shown;
            }
        }
        ASSERT_TRUE(bare);
        EXPECT_EQ(ClicksOfAPressAt(*bare), 1) << "beside it";

        const Quat view = Camera::Main()->Owner().Rotation();
        player.Drag(cover->point, cover->point + Vec2(0, 60));
        EXPECT_NE(Camera::Main()->Owner().Rotation(), view) << "a drag from it turns the view";
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, Billboards, testing::Values(Player::Hands::Touch, Player::Hands::KeyboardAndMouse));

}  // namespace
