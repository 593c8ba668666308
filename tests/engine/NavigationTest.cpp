/*
 * Lets agents walk a yard split by a wall and checks their routes, arrival and behaviour towards
 * each other. The fixture places ground and walls and then a navigation surface over them; the
 * tests add agents, give destinations and run frames until the paths are gone. An agent keeps a
 * position of its own, which its object follows unless told not to, so some checks read
 * NextPosition and others the object.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/support/RunTest.h"
#include "tests/support/Spatial.h"

namespace {

// A yard with a wall along x = 5 that has a doorway at z = 5.
class Navigation : public RunTest {
protected:
    Navigation() {
        AddGround();
        // Boxes are given by centre and full size, so the walls run from z = -25.8 to 4.2 and from
        // 5.8 to 35.8. The opening is 1.6 wide, and since the walls reach past the surface's
        // bounds there is no way round their ends.
        AddBox({5, 2, -10.8f}, {0.4f, 4, 30});
        AddBox({5, 2, 20.8f}, {0.4f, 4, 30});
        Object::Create("Yard").Add<NavMeshSurface>(Bounds{{-8, -1, -15}, {12, 4, 30}});
    }

    static NavMeshAgent& AddAgent(Vec3 position) {
        Object& walker = Object::Create("Walker", position);
        // The centre at half the height puts the feet at the object's position.
        walker.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        NavMeshAgent& agent = walker.Add<NavMeshAgent>();
        agent.speed = 1.4f;
        return agent;
    }

    // Gives the closest that the two came to each other.
    float WalkPast(NavMeshAgent& agent, const NavMeshAgent& other) {
        float closest = INFINITY;
        // The distance is taken as a side effect of the condition. Destinations have to be set
        // beforehand, or the wait ends on its first look.
        EXPECT_TRUE(Eventually([&] {
            closest = std::min(closest, glm::distance(agent.NextPosition(), other.NextPosition()));
            return !agent.HasPath() && !other.HasPath();
        }));
        return closest;
    }
    bool Arrives(NavMeshAgent& agent) {
        // Having no path counts as arrival, also for an agent that never got one, so callers check
        // the position as well.
        return Eventually([&] { return !agent.HasPath(); });
    }
};

TEST_F(Navigation, AnAgentTakesTheDoorwayAndStopsExactlyAtItsPoint) {
    NavMeshAgent& agent = AddAgent({0, 0, 0});
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination({9, 0, 0}));
    // Through the middle of the doorway the way is √50 + √41, about 13.5, and close past the near
    // post about 12.8. A straight line through the wall would be 9.
    EXPECT_NEAR(agent.RemainingDistance(), 13.2f, 0.6f);
    ASSERT_TRUE(Eventually([&] { return agent.NextPosition().x > 5; }));
    // With a radius of 0.3 in an opening of 1.6, the centre can stray 0.5 from the middle.
    EXPECT_NEAR(agent.NextPosition().z, 5, 0.55f);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(9, 0, 0), 0.001f));
    EXPECT_EQ(agent.Velocity(), Vec3());
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(Navigation, ArrivesOnTimeFromAnySideAtAnyFrameRate) {
    for (const double framesPerSecond : {15.0, 60.0, 240.0}) {
        host->frameSeconds = 1 / framesPerSecond;
        // At 15 frames a second a step is about 0.093, longer than the way to the first goal, so
        // overshooting would show. The last goal is the starting point itself.
        for (const Vec3& goal : {Vec3(0, 0, -0.05f), Vec3(0.1f, 0, 0), Vec3(-2, 0, -4), Vec3(-3, 0, 25), Vec3()}) {
            NavMeshAgent& agent = AddAgent({});
            agent.SetDestination(goal);
            // Time for the straight way at full speed plus 0.7 s: for (-2, 0, -4) that is 4.47 /
            // 1.4 + 0.7, about 3.9 s.
            RunFor(glm::length(goal) / agent.speed + 0.7);
            EXPECT_FALSE(agent.HasPath());
            EXPECT_THAT(agent.NextPosition(), IsNear(goal, 0.001f)) << framesPerSecond;
            agent.Owner().DestroyNow();
        }
    }
}

TEST_F(Navigation, FeetFollowTheGroundOverAKerb) {
    // The box is centred on the ground, so half of its 0.24 stands out as a kerb of 0.12.
    AddBox({0, 0, 10}, {6, 0.24f, 6});
    NavMeshAgent& agent = AddAgent({});
    agent.SetDestination({0, 0, 10});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(agent.NextPosition(), IsNear(Vec3(0, 0.12f, 10), 0.001f));
}

TEST_F(Navigation, AnUnreachablePointIsApproachedAndOffTheMeshNothingHappens) {
    AddBox({0, 0.5f, 4}, {4, 1, 4});
    NavMeshAgent& agent = AddAgent({});
    ASSERT_TRUE(agent.SetDestination({0, 1, 3}));
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent.NextPosition().y, 0, 0.001f);
    // The goal lies on top of a block 1 high. The agent starts 3 away from the point below it, so
    // less than 3 shows that it came closer.
    EXPECT_LT(glm::distance(agent.NextPosition(), Vec3(0, 0, 3)), 3);
    EXPECT_FALSE(agent.SetDestination({100, 0, 0}));

    NavMeshAgent& lost = AddAgent({100, 0, 0});
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({}));
}

TEST_F(Navigation, AStoppedAgentTakesADestinationAndWaits) {
    NavMeshAgent& agent = AddAgent({});
    agent.isStopped = true;
    agent.SetDestination({0, 0, 2});
    RunFor(1);
    // At 1.4 a second the agent would have covered most of the way by now.
    EXPECT_NEAR(agent.RemainingDistance(), 2, 0.001f);
    agent.isStopped = false;
    EXPECT_TRUE(Arrives(agent));
}

TEST_F(Navigation, AnAgentStartsWhereItsObjectWasPutAndCanLeaveItToAController) {
    NavMeshAgent& agent = AddAgent({});
    Object& walker = agent.Owner();
    walker.SetPosition({0, 0, 6});
    agent.SetDrivesTransform(false);
    EXPECT_EQ(agent.NextPosition(), Vec3(0, 0, 6));
    agent.SetDestination({0, 0, 20});
    RunFor(1);
    EXPECT_GT(agent.NextPosition().z, 7);
    EXPECT_EQ(walker.Position(), Vec3(0, 0, 6));

    // Switching the object off and on puts the agent back where the object stands and drops its
    // path.
    walker.SetActive(false);
    walker.SetActive(true);
    EXPECT_EQ(agent.NextPosition(), Vec3(0, 0, 6));
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(Navigation, AgentsPassEachOtherHeadOnAndStanding) {
    NavMeshAgent& agent = AddAgent({});
    NavMeshAgent& other = AddAgent({0, 0, 8});
    agent.SetDestination({0, 0, 8});
    other.SetDestination({});
    // Two radii make 0.6, so bodies may overlap by 0.05 at most. The second walk passes the other
    // agent while it stands.
    EXPECT_GT(WalkPast(agent, other), 0.55f);
    agent.SetDestination({0, 0, -4});
    EXPECT_GT(WalkPast(agent, other), 0.55f);
}

TEST_F(Navigation, NobodyBlocksADoorwayOrADestination) {
    // Two agents fill the doorway from 4.4 to 5.6, leaving no gap as wide as a body, and a third
    // stands on the goal. Those that arrive stay there too, so the goal gets more crowded with
    // each start.
    for (const Vec3& spot : {Vec3(5, 0, 4.7f), Vec3(5, 0, 5.3f), Vec3(9, 0, 5)}) AddAgent(spot);
    for (const Vec3& start : {Vec3(0, 0, 0), Vec3(0, 0, 5), Vec3(4, 0, 12)}) {
        NavMeshAgent& agent = AddAgent(start);
        agent.SetDestination({9, 0, 5});
        ASSERT_TRUE(Arrives(agent));
        EXPECT_THAT(agent.NextPosition(), IsNear(Vec3(9, 0, 5), 0.001f));
    }
}

}  // namespace
