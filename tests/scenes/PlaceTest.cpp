/*
 * Builds the place and checks it through what guests and the player would meet: walkable routes,
 * sight lines, door wings and passing cars. The fixture assembles the place and steps once before
 * a test body runs, so walkers have a scene to move in. A walk yields a position, which the sight
 * test then probes with rays.
 */
#include "scenes/place/Place.h"

#include "art/place/Plan.h"
#include "engine/animation/SplineAnimator.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "scenes/place/Street.h"
#include "tests/support/RunTest.h"

namespace {

constexpr Vec3 kEyes{0, 1.65f, -2.4f};

class ThePlace : public RunTest {
protected:
    ThePlace() {
        Assemble([this] { place = scenes::BuildPlace(); });
        Step();
    }

    // Where the walker is on coming within `shortBy` of the goal.
    Vec3 Walk(Vec3 from, Vec3 to, float shortBy) {
        Object& walker = Object::Create("Walker", from);
        EXPECT_TRUE(walker.Add<NavMeshAgent>().SetDestination(to));
        EXPECT_TRUE(Eventually([&] { return glm::distance(walker.Position(), to) < shortBy; }, 20));
        walker.Destroy();
        return walker.Position();
    }

    // The ray ends at the point, so a wall beyond it does not count as cover.
    static bool IsHidden(Vec3 point, Vec3 eyes = kEyes) {
        return Physics::Raycast({eyes, Normalized(point - eyes)}, glm::distance(point, eyes)).has_value();
    }

    scenes::Place place;
};

TEST_F(ThePlace, GuestsReachTheDeskAndVanishUnseenWhicheverWayTheyLeave) {
    Walk({-2, 0, 26}, {}, 0.1f);

    // Probed is the spot where the walker came within range, up to 2 short of the second goal.
    // Both shoulders must be covered from three eye positions, 12 rays in all.
    for (const Vec3& vanishing : {Walk({}, {9, 0, 5}, 0.1f), Walk({}, {-4, 0, -11}, 2)}) {
        for (const float step : {-1.5f, 0.f, 1.5f}) {
            for (const float shoulder : {-0.4f, 0.4f}) {
                EXPECT_TRUE(IsHidden(vanishing + Vec3(shoulder, 1.8f, 0), kEyes + kRight * step));
            }
        }
    }
}

TEST_F(ThePlace, TheDoorOpensInwards) {
    // The wings get mirrored yaws, yet both must end up facing +x.
    for (const auto& [hinge, yaw] : {std::pair(place.doorPartA, -60.f), std::pair(place.doorPartB, 60.f)}) {
        hinge->SetRotation(Euler(0, yaw, 0));
        EXPECT_GT(hinge->FindChild("Wing")->Forward().x, 0.5f);
    }
}

TEST_F(ThePlace, CarsDriveOutFromBehindTheShopsAndPassTheDesk) {
    scenes::RegisterStreet();
    SceneManager::LoadInBackground(scenes::kStreetScene, SceneMode::Additive);
    // A failed wait has to end the test here, as the next line dereferences the component.
    ASSERT_TRUE(Eventually([] { return static_cast<bool>(FindComponent<SplineAnimator>()); }));

    const Object& car = FindComponent<SplineAnimator>()->Owner();
    EXPECT_LT(car.Position().x, art::plan::kShopFronts - 5);
    EXPECT_TRUE(Eventually([&] { return car.Position().z > 0; }));
    EXPECT_THAT(car.Position().x,
                testing::AllOf(testing::Gt(art::plan::kFarKerb + 1), testing::Lt(art::plan::kKerb - 1)));
}

}  // namespace
