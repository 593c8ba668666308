/*
 * Runs street traffic, music, a turning wheel and an additive scene loader for a while and checks
 * positions, clips, objects and log lines. The traffic tests register a car list as a resource
 * before they build the street, and one leaves the list out on purpose. The two lanes lie at x of
 * 1 and 2, so a car's rounded x names its lane.
 */
#include <set>

#include "engine/animation/SplineAnimator.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/ambience/AdditiveSceneLoadHandler.h"
#include "game/ambience/CityAmbienceHandler.h"
#include "game/ambience/MusicTrackHandler.h"
#include "game/ambience/RefForObjects.h"
#include "game/ambience/WheelRotater.h"
#include "tests/support/RunTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ambience : public RunTest {
protected:
    // Each drive takes 2.5 seconds.
    static void RegisterCar() {
        Resources::Register<RefForObjects>(std::string(RefForObjects::kResourcePath), [] {
            Object& car = Object::CreateTemplate("Car");
            // The copies made from this template carry the tag, which is how the tests find them.
            car.tag = "Car";
            car.Add<SplineAnimator>().seconds = 2.5f;
            return std::make_shared<RefForObjects>(RefForObjects{{car}});
        });
    }

    static void AddStreet() {
        Object& street = Object::Create("Street");
        const auto lane = [&](float x) -> Spline& {
            return street.AddChild("Lane").Add<Spline>(std::vector<Vec3>{{x, 0, 0}, {x, 0, 50}});
        };
        auto& traffic = street.Add<CityAmbienceHandler>();
        traffic.splineContainer1 = lane(1);
        traffic.splineContainer2 = lane(2);
        traffic.carPool = street.Add<ObjectPool>();
    }

    // Cars that have finished their drive are not found, so an empty result means an empty street,
    // not an empty pool.
    static std::vector<long> BusyLanes() {
        std::vector<long> lanes;
        for (const Ref<Object>& car : FindAllTagged("Car")) lanes.push_back(std::lround(car->Position().x));
        return lanes;
    }
};

TEST_F(Ambience, TheLanesTakeTurnsWithFiveCarsBetweenThem) {
    RegisterCar();
    AddStreet();
    // The looks fall at 1, 4, 6 and 9 seconds: lane 1, a gap, lane 2, and lane 1 again.
    RunFor(1);
    EXPECT_THAT(BusyLanes(), ElementsAre(1));
    RunFor(3);
    EXPECT_THAT(BusyLanes(), IsEmpty());
    RunFor(2);
    EXPECT_THAT(BusyLanes(), ElementsAre(2));
    RunFor(3);
    EXPECT_THAT(BusyLanes(), ElementsAre(1));

    std::set<Object*> cars;
    for (int look = 0; look < 8; ++look) {
        RunFor(8.05);
        const Ref<Object> car = FindTagged("Car");
        ASSERT_TRUE(car);
        // At an even pace a car covers the 50 units at 20 a second, so below 35 its drive is less
        // than 1.75 seconds old. This holds over 64 seconds only if reused cars start from the
        // beginning and the rhythm does not drift.
        EXPECT_LT(car->Position().z, 35);
        // The pointers serve as identities only: eight looks must meet five different cars.
        cars.insert(car.TryGet());
    }
    EXPECT_EQ(cars.size(), 5u);
}

TEST_F(Ambience, AnEmptyPoolMakesAnotherCar) {
    RegisterCar();
    Object& garage = Object::Create("Garage");
    ObjectPool& pool = garage.Add<ObjectPool>();
    pool.Init(1, garage);
    // Neither car is given back, so the second call finds the pool of one used up.
    pool.GetObject();
    pool.GetObject();
    EXPECT_EQ(FindAllTagged("Car").size(), 2u);
}

TEST_F(Ambience, WithoutVehiclesTheStreetStaysEmpty) {
    AddStreet();
    RunFor(6);
    // Six seconds are long enough for both lanes to have had a turn, yet the message must come
    // once.
    EXPECT_EQ(TimesLogged("lists no vehicles"), 1);
}

TEST_F(Ambience, AWheelTurnsADegreeAFrameWhileItIsShown) {
    Object& wheel = Object::Create("Wheel", {}, {0, 90, 0});
    wheel.Add<WheelRotater>();
    // Ten frames shown, ten hidden, ten shown: 20 degrees, not 30.
    for (const bool shown : {true, false, true}) {
        wheel.SetActive(shown);
        Step(10);
    }
    EXPECT_NEAR(EulerAngles(wheel.Rotation()).x, 20, 0.01f);
    EXPECT_NEAR(EulerAngles(wheel.Rotation()).y, 90, 0.01f);
}

TEST_F(Ambience, OneTrackFollowsAnother) {
    Object& radio = Object::Create("Radio");
    AudioSource& source = radio.Add<AudioSource>();
    MusicTrackHandler& music = radio.Add<MusicTrackHandler>();
    music.audioSource = source;
    // Without tracks the handler has to stay silent and get through its frames.
    Step(2);
    EXPECT_FALSE(source.IsPlaying());

    for (const char* name : {"A", "B"}) music.musicTracks.push_back(std::make_shared<AudioClip>(AudioClip{name, 1}));
    std::set<std::string> heard;
    for (int look = 0; look < 20; ++look) {
        // A look may fall between two tracks, so the next one gets 0.05 seconds to start.
        EXPECT_TRUE(Eventually([&] { return source.IsPlaying(); }, 0.05));
        heard.insert(source.clip->name);
        RunFor(0.7);
    }
    EXPECT_THAT(heard, ElementsAre("A", "B"));
}

TEST_F(Ambience, TheLoaderAddsItsSceneReportsAndGoes) {
    SceneManager::Register({"SampleScene", [] { Object::Create("Lamp"); }});
    Object::Create("Desk");
    const Ref<Object> loader = Object::Create("Loader");
    bool sawLamp = false;
    // Looks for the lamp inside the event, which shows that the scene's objects exist by the time
    // it is reported.
    loader->Add<AdditiveSceneLoadHandler>().onSceneLoaded.Wire([&] { sawLamp = static_cast<bool>(FindNamed("Lamp")); });
    // The reference turns false once the loader has been destroyed.
    EXPECT_TRUE(Eventually([&] { return !loader; }, 1));
    EXPECT_TRUE(sawLamp);
    EXPECT_TRUE(FindNamed("Desk"));
}

}  // namespace
