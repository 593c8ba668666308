/*
 * Plays an onboarding of several steps and checks which panels are on show after given spans of
 * real time. Build assembles the manager with its panels and camera, Init begins a guest's step,
 * NextPanel turns the page, and ShownAfter lets time pass and reads the result. Whether the
 * sequence can end depends on the save record, so most tests set one up before they build.
 */
#include "game/ui/OnBoardingManager.h"

#include "engine/core/Time.h"
#include "kit/GameManager.h"
#include "kit/save/SaveData.h"
#include "tests/support/RunTest.h"

namespace {

// Three steps: panels A and B, which move on by themselves; C, which waits for the next guest; and D.
class OnboardingSteps : public RunTest {
protected:
    void Build() {
        Assemble([this] {
            onboarding = Object::Create("Onboarding").Add<OnBoardingManager>();
            onboarding->intro = Panel("intro");
            onboarding->end = Panel("end");
            onboarding->interactablePanel = Object::Create("Hud");
            onboarding->virtualCamera = onboarding->virtualCameraLookAt = camera;
            onboarding->onBoardingSets = {
                {.target = board, .panel = {Panel("A"), Panel("B")}, .targetOffset = kUp, .delayForNextPanel = 2},
                {.panel = {Panel("C")}, .isTargetCurrentAgent = true, .isMovingNext = false},
                {.panel = {Panel("D")}},
            };
        });
    }
    void BuildForANewPlayer() {
        GameManager::Instance().InitializeGame();
        SaveData::Instance().isOnBoarded = false;
        Build();
    }
    static Object& Panel(std::string name) {
        Object& panel = Object::Create(std::move(name));
        panel.tag = "Panel";
        panel.SetActive(false);
        return panel;
    }
    // Lets the time pass first, then joins the names of the tagged panels it finds. The intro
    // counts as nothing, so an empty result means that no step's panel and no end panel is on
    // show.
    std::string ShownAfter(double realSeconds) {
        RunFor(realSeconds);
        std::string names;
        for (const Ref<Object>& panel : FindAllTagged("Panel")) names += panel->name == "intro" ? "" : panel->name;
        return names;
    }

    Ref<OnBoardingManager> onboarding;
    Object& board = Object::Create("Board");
    VirtualCamera& camera = Object::Create("Eyes").Add<VirtualCamera>();
};

TEST_F(OnboardingSteps, FollowEachOtherInRealTimeAndEndOnce) {
    BuildForANewPlayer();
    EXPECT_TRUE(FindNamed("intro"));
    EXPECT_FALSE(FindNamed("Hud"));
    // At a hundredth of normal speed, half a second of scaled time would take 50 real seconds, so
    // the panels below come in time only if the manager counts real time.
    Time::SetScale(0.01f);

    onboarding->Init();
    EXPECT_EQ(camera.trackingTarget, Ref(board));
    EXPECT_EQ(camera.lookAtOffset, kUp);
    EXPECT_EQ(ShownAfter(0.4), "");
    EXPECT_EQ(ShownAfter(0.2), "A");
    onboarding->NextPanel();
    EXPECT_EQ(ShownAfter(0.6), "B");
    onboarding->NextPanel();
    // B closes its step, so that step's delay of 2 applies: nothing yet at 1.9 seconds, C at 2.1.
    EXPECT_EQ(ShownAfter(1.9), "");
    EXPECT_EQ(ShownAfter(0.2), "C");
    EXPECT_FALSE(camera.trackingTarget);
    onboarding->NextPanel();
    // C's step has isMovingNext off, so D waits for the next Init however long that takes.
    EXPECT_EQ(ShownAfter(10), "");
    onboarding->Init();
    EXPECT_EQ(ShownAfter(0.6), "D");
    EXPECT_TRUE(OnBoardingManager::IsDue());
    onboarding->NextPanel();
    EXPECT_EQ(ShownAfter(1.1), "end");
    EXPECT_TRUE(FindNamed("Hud"));
    EXPECT_FALSE(OnBoardingManager::IsDue());

    // The end panel is hidden by hand so that a second showing would be noticed.
    onboarding->end->SetActive(false);
    onboarding->Init();
    onboarding->NextPanel();
    EXPECT_EQ(ShownAfter(3), "");
}

TEST_F(OnboardingSteps, ADoubleTapWithOneIdTurnsOnePanel) {
    BuildForANewPlayer();
    onboarding->Init();
    EXPECT_EQ(ShownAfter(0.6), "A");
    for (const char* next : {"B", "C"}) {
        // Both taps carry the id 3 and turn one page. The same id counts again in the next round,
        // once another panel is up.
        onboarding->NextPanel(3);
        onboarding->NextPanel(3);
        EXPECT_EQ(ShownAfter(3), next);
    }
}

// The first guest's panels are A, B and C, the second's D. The second arrives while B and C are still to come, and
// while a turn asked for in A is pending.
TEST_F(OnboardingSteps, AGuestWhoArrivesEarlyBeginsTheirOwnStep) {
    BuildForANewPlayer();
    onboarding->Init();
    EXPECT_EQ(ShownAfter(0.6), "A");
    onboarding->NextPanel();
    RunFor(0.2);
    onboarding->Init();
    EXPECT_EQ(ShownAfter(0.6), "D");
    // A turn left over from A, or the delayed C, would replace D within these two seconds.
    EXPECT_EQ(ShownAfter(2), "D");
}

TEST_F(OnboardingSteps, WithoutASaveRecordNeverEnd) {
    Build();
    // Five guests are more than there are steps, yet without InitializeGame no end is reached.
    for (int guests = 0; guests < 5; ++guests) onboarding->Init();
    EXPECT_EQ(ShownAfter(3), "");
    EXPECT_TRUE(OnBoardingManager::IsDue());
}

}  // namespace
