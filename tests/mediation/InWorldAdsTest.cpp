/*
 * Runs billboards and audio ads through the facade's `_gadsme` and reads the result from the
 * journal: impressions from the "Firebase" lines, clicks from the "Gadsme" lines. The fixture
 * starts the facade first; each test then builds its scene and calls UpdateCamera, after which
 * billboards fill and audio ads can run.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mediation/services/VT_GadsmeInteraction.h"
#include "platform/ads/GadsmeStandIn.h"
#include "platform/ads/InWorldPlacement.h"
#include "tests/mediation/MediationTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using platform::InWorldPlacement;

namespace {

class InWorldAds : public MediationTest {
protected:
    InWorldAds() {
        // Must precede Initialize, which hands the tuning over. The empty list names no network.
        Tuning().NetworkPriority = "[]";
        Initialize();
        RunFor(1);
    }

    static Camera& AddCamera(float yaw) { return Object::Create("Camera", {}, {0, yaw, 0}).Add<Camera>(); }
    static InWorldPlacement& AddBillboard(const std::string& id, float z, float yaw) {
        return Object::Create(id, {0, 0, z}, {0, yaw, 0}).Add<InWorldPlacement>(id, Vec2(6, 3));
    }
    int ImpressionsOf(const std::string& id) const {
        return std::ranges::count_if(Journal("Firebase"), [&](const std::string& event) {
            // The pattern has no closing quote, so the id matches as a prefix: "ahead" would also
            // count a unit named "ahead2".
            return event.find(R"("ad_unit_name":")" + id) != event.npos;
        });
    }
};

TEST_F(InWorldAds, BillboardsFillOnceThereIsACameraAndCountOnceWhenSeen) {
    const InWorldPlacement& ahead = AddBillboard("ahead", 5, 0);
    // From the origin, a camera of yaw 0 misses this one by position and "averted" by the way it
    // faces. Turned to 180, it sees this one.
    AddBillboard("behind", -5, 180);
    AddBillboard("averted", 5, 180);
    Ads()._gadsme->UpdateCamera(nullptr);
    RunFor(2);
    EXPECT_TRUE(Logged("No Camera Found ! Canceling Gadsme initializing"));
    EXPECT_FALSE(ahead.IsFilled());

    AddCamera(0);
    // The same null argument works now that the scene has a camera to find.
    Ads()._gadsme->UpdateCamera(nullptr);
    RunFor(5);
    EXPECT_TRUE(ahead.IsFilled());
    EXPECT_EQ(ImpressionsOf("ahead"), 1);
    EXPECT_EQ(ImpressionsOf("behind") + ImpressionsOf("averted"), 0);

    // Set after the service has started, so it must not reach the audience: a later UpdateCamera
    // changes the camera without initializing again.
    VTSettings::Instance().childDirected = true;
    Ads()._gadsme->UpdateCamera(AddCamera(180));
    RunFor(2);
    EXPECT_EQ(ImpressionsOf("behind"), 1);
    EXPECT_EQ(TimesLogged("Initializing GadsMe !"), 1);
    EXPECT_FALSE(PerRun<platform::GadsmeStandIn>().audience.childDirected);
}

TEST_F(InWorldAds, ATapReachesABillboardUnlessTheInterfaceTakesIt) {
    AddBillboard("ahead", 5, 0);
    Ads()._gadsme->UpdateCamera(AddCamera(0));
    Object& hud = Object::Create("Hud");
    hud.Add<VT_GadsmeInteraction>().raycaster = {nullptr, hud.Add<Canvas>()};
    Object& button = hud.AddChild("Button");
    button.Add<RectTransform>();
    button.Add<Image>();
    RunFor(1);

    // The counts run on from tap to tap: the button takes the first, the second misses the
    // billboard, the third hits it beside the button, and the last adds nothing to that one click.
    const std::pair<Vec2, std::size_t> taps[] = {{{640, 360}, 0}, {{50, 50}, 0}, {{800, 360}, 1}, {{640, 360}, 1}};
    for (const auto& [point, clicks] : taps) {
        Drag(point, point);
        EXPECT_EQ(Journal("Gadsme").size(), clicks);
    }
}

TEST_F(InWorldAds, AudioAdsRepeatUntilTheSceneChanges) {
    Ads()._gadsme->UpdateCamera(AddCamera(0));
    Ads()._gadsme->ShowAudioContinuous();
    RunFor(50);
    LoadAnotherScene();
    RunFor(50);
    EXPECT_EQ(ImpressionsOf("audio"), 2);
}

}  // namespace
