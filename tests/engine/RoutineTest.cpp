/*
 * Checks how waiting code, tweens and spline travel follow game time, real time, pauses and the
 * life of their owner. The routines write words into one story, so its text shows both what ran
 * and in which order. Step runs single frames of 1/60 second by default, and RunFor lets a span of
 * seconds pass. Most timings therefore come down to counting frames or to adding up seconds.
 */
#include "engine/animation/SplineAnimator.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/RunTest.h"

namespace {

class Actor : public Component {};

// The delay is kept by value while the routine sleeps, but the story is a reference and has to
// outlive it. A routine that is ended during the wait writes nothing.
Routine AppendAfter(Delay delay, std::string& story, const char* word) {
    co_await delay;
    story += word;
}

class Timing : public RunTest {
protected:
    const Ref<Object> object = Object::Create("Actor");
    // Needs the object, which is why that is declared first.
    const Ref<Actor> actor = object->Add<Actor>();
    std::string story;
};

TEST_F(Timing, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(.5f);
    actor->StartRoutine(AppendAfter(Seconds(1), story, "game"));
    actor->StartRoutine(AppendAfter(RealSeconds(1), story, "real "));
    // At half scale a game second takes 120 frames and a real one 60. Frame 59 is too early for
    // both, frame 60 brings the real one and frame 120 the other.
    Step(59);
    EXPECT_EQ(story, "");
    Step();
    EXPECT_EQ(story, "real ");
    Step(60);
    EXPECT_EQ(story, "real game");

    // After a frame as long as 30 seconds, game time may advance only by a small, capped step.
    host->frameSeconds = 30;
    Step();
    EXPECT_LT(Time::Delta(), .2f);
}

// Pauses and panels stand over the scale that the game sets, and each gives back its own only.
TEST_F(Timing, EachHoldGivesBackItsOwnAndTheStillestStands) {
    TimeHold panel, pause;
    panel.Hold(.01f);
    pause.Hold(.5f);
    Time::SetScale(1);
    // The smallest scale wins: 0.01 over 0.5 and over the 1 that was set. Releasing the panel
    // uncovers the pause's 0.5, not the 1.
    EXPECT_FLOAT_EQ(Time::Scale(), .01f);
    panel.Release();
    EXPECT_FLOAT_EQ(Time::Scale(), .5f);
    {
        TimeHold loader;
        loader.Hold(0);
        // Copying a hold does not copy its claim on the clock. Leaving the block ends the loader's
        // hold without a Release.
        const TimeHold copy = loader;
        EXPECT_FALSE(copy.IsHeld());
        EXPECT_EQ(Time::Scale(), 0);
    }
    EXPECT_TRUE(Time::IsHeld());
    pause.Release();
    // A second release must have no effect.
    pause.Release();
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Timing, RoutinesEndWithDeactivationAndTasksOnlyWithDestruction) {
    int beats = 0;
    actor->StartRoutine(AppendAfter(Seconds(1), story, "routine"));
    actor->StartTask(AppendAfter(Seconds(1), story, "task"));
    actor->StartTask(AppendAfter(Seconds(3), story, " too late"));
    actor->CallAfter(Seconds(1), [&] { story += " killed"; }).Kill();
    // Beats at 0.25, 0.75, 1.25 and 1.75, and the destruction at 2 comes before the next at 2.25.
    // Deactivation does not stop it.
    actor->CallRepeatedly(.25, .5, [&] { ++beats; });
    object->SetActive(false);
    object->DestroyAfter(2);
    RunFor(4);
    EXPECT_EQ(story, "task");
    EXPECT_EQ(beats, 4);
}

Routine DestroyOwner(Object& owner, std::string& story) {
    co_await NextFrame();
    // Ends this very routine from within. It still runs up to its next wait, and must not touch
    // the owner from here on.
    owner.DestroyNow();
    story += "still running";
    co_await NextFrame();
    story += ", and again";
}

TEST_F(Timing, ARoutineThatDestroysItsOwnerRunsOnToItsNextWait) {
    const Job job = actor->StartRoutine(DestroyOwner(*object, story));
    Step(5);
    EXPECT_EQ(story, "still running");
    EXPECT_FALSE(job.IsRunning());
}

// Each round starts a new wait while the end of a frame is being handled, and that wait must last
// until the next frame's end.
Routine EveryFrame(std::string& story, const char* word) {
    while (true) co_await AppendAfter(EndOfFrame(), story, word);
}

Routine OnceTold(std::string& story) {
    co_await Until([&] { return !story.empty(); });
    co_await AppendAfter(EndOfFrame(), story, "c");
}

TEST_F(Timing, EndOfFrameRoutinesResumeInTheOrderTheyBeganToWait) {
    actor->StartRoutine(OnceTold(story));
    actor->StartRoutine(EveryFrame(story, "a"));
    actor->StartRoutine(EveryFrame(story, "b"));
    Step(3);
    // The first frame gives "ab". In the second, "c" begins to wait after the other two have
    // already queued up again, so it comes last: "abc". The third gives "ab", though "c" was
    // started first of all.
    EXPECT_EQ(story, "ababcab");
}

TEST_F(Timing, ASuspendedGameLeavesTheSystemLayerAndPostsRunning) {
    actor->StartTask(AppendAfter(RealSeconds(.1), story, "game"));
    Object::CreateOnSystemLayer("Ad").Add<Actor>().StartRoutine(AppendAfter(RealSeconds(.2), story, "system "));
    Application::Post([&] { story += "post "; }, .3);
    {
        const Application::Suspension suspension;
        RunFor(1);
        EXPECT_EQ(Time::Now(), 0);
    }
    // One frame is enough for "game": its 0.1 real seconds went by during the suspension, and it
    // was only kept from resuming.
    Step();
    EXPECT_EQ(story, "system post game");
}

TEST_F(Timing, NoFrameRunsInTheBackground) {
    Application::BackgroundChanged().Subscribe([&](bool away) { story += away ? "away " : "back "; });
    actor->StartRoutine(AppendAfter(RealSeconds(.1), story, "woke"));
    host->inBackground = true;
    RunFor(1);
    host->inBackground = false;
    // The wait ran out while away, so the routine resumes in the first frame after the return,
    // once "back" has been told.
    Step();
    EXPECT_EQ(story, "away back woke");
}

TEST_F(Timing, ATweenEasesOutAndCompletesOnceUnlessKilledOrRewound) {
    const auto move = [&](float x) {
        return Tween::LocalMove(*object, {x, 0, 0}, 1).OnComplete(*actor, [&] { story += "done"; });
    };
    const Tween killed = move(4);
    RunFor(.5);
    killed.Kill();
    // Easing out covers three quarters of the way in half the time: 4 * 0.75 = 3. Killing leaves
    // the object there.
    EXPECT_NEAR(object->Position().x, 3, 1e-3);

    const Tween rewound = move(9);
    RunFor(.5);
    // Returns to where this tween began, 3, and does not play on from there.
    rewound.Rewind();
    RunFor(1);
    EXPECT_NEAR(object->Position().x, 3, 1e-3);

    move(5);
    // Tweens go on while their object is inactive, and the end value is met exactly.
    object->SetActive(false);
    RunFor(2);
    EXPECT_EQ(object->Position().x, 5);
    EXPECT_EQ(story, "done");
}

TEST_F(Timing, ASceneTweenPausesCarriesOnAndComesBackToRest) {
    auto& jab = object->Add<TweenAnimation>();
    jab.position = Vec3(0, 0, 2);
    jab.ease = Ease::Linear;
    jab.loops = 2;
    jab.loopStyle = LoopStyle::BackAndForth;
    jab.Play();
    RunFor(.5);
    jab.Pause();
    RunFor(1);
    jab.Play();
    RunFor(.75);
    // The second of pause does not count, so 1.25 seconds have been played: one way to 2, then a
    // quarter of the way back, 2 - 0.5 = 1.5.
    EXPECT_NEAR(object->Position().z, 1.5, 1e-3);
    RunFor(1);
    EXPECT_EQ(object->Position().z, 0);
    EXPECT_FALSE(jab.IsPlaying());
}

TEST_F(Timing, ASplineIsTravelledAtAnEvenSpeed) {
    auto& car = object->Add<SplineAnimator>();
    // The middle point is at 2 of 10, so going by points instead of length would put the car
    // there, not at 5, after half the time.
    car.container = Object::Create("Lane", {0, 1, 0}).Add<Spline>(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {10, 0, 0}});
    car.seconds = 2;
    car.Play();
    RunFor(1);
    EXPECT_LT(glm::distance(object->Position(), Vec3(5, 1, 0)), .01);
    EXPECT_NEAR(object->Forward().x, 1, 1e-3);
    RunFor(1.1);
    EXPECT_FALSE(car.IsPlaying());
    // Puts the car back at the start at once, with no frame needed.
    car.Restart(false);
    EXPECT_EQ(object->Position().x, 0);
}

}  // namespace
