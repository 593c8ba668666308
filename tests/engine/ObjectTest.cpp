/*
 * Pins down when objects and components come to life, die, are copied and start afresh in a new
 * run. A Probe component writes its callbacks into one shared list, and the tests compare that
 * list with the exact order they expect. Some effects come at once and others only with a frame,
 * so the place of each Step call matters, and a test empties the list first where earlier
 * callbacks would blur the picture. Transforms, background scene loads and enum names are checked
 * by their results instead.
 */
#include "engine/core/Object.h"

#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/RunTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Writes down its callbacks.
class Probe : public Component {
public:
    Ref<Object> friendOf;
    // The Refs in here must be redirected on copying just like the single Ref above, which the
    // template test checks.
    std::vector<Ref<Probe>> others;
    SceneEvent<> poked;
    // Runs inside OnDestroy, so a test can destroy or create other objects in the middle of a
    // destruction.
    std::function<void()> whenDestroyed;

private:
    void Note(const char* what) { calls.push_back(Owner().name + " " + what); }
    // The text depends on whether friendOf is already set, which shows if OnCreate ran before or
    // after the scene was wired.
    void OnCreate() override { Note(friendOf ? "create, wired" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (whenDestroyed) whenDestroyed();
    }
};

class Objects : public RunTest {
protected:
    // The list outlives each fixture, so whatever an earlier test left in it has to go first.
    Objects() { calls.clear(); }
    // Hands over the notes and leaves the list empty, so the next check sees only newer callbacks.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(Objects, ASceneIsWiredWholeBeforeAnyCallbackAndCreationWaitsForActivation) {
    Ref<Object> hidden;
    SceneManager::Register({"Lobby", [&] {
                                Probe& door = Object::Create("door").Add<Probe>();
                                // Wired after door's Probe was added. Were OnCreate called from
                                // within Add, door would note "create" without "wired".
                                hidden = door.friendOf = Object::Create("bell").Add<Probe>().Owner();
                                hidden->SetActive(false);
                            }});
    SceneManager::Load("Lobby");
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("door create, wired", "door enable", "door first"));
    EXPECT_FALSE(FindNamed("bell"));

    // Creation and enabling happen inside the first call, as no Step follows. The second call
    // finds the bell active already and must add nothing.
    hidden->SetActive(true);
    hidden->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("bell create", "bell enable"));
}

TEST_F(Objects, DestructionComesLateInTheFrameAndEmptiesEveryRef) {
    const Ref<Object> parent = Object::Create("parent");
    const Ref<Probe> probe = parent->AddChild("child").Add<Probe>();
    Step();
    TakeCalls();

    // Two requests must still give one pair of callbacks. The Refs stay filled until the frame has
    // run.
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("child disable", "child destroy"));
    // New objects may take over the freed places, and the old Refs must not come to point at them.
    Object::Create("heir to the slots").Add<Probe>();
    EXPECT_FALSE(parent || probe);
    EXPECT_DEATH(probe->SetEnabled(false), "empty Ref<.*Probe>");
}

TEST_F(Objects, AChildMayDestroyItsParentWhileItIsBeingDestroyed) {
    const Ref<Object> parent = Object::Create("parent");
    parent->Add<Probe>();
    Object& child = parent->AddChild("child");
    // Reenters destruction: the parent goes down while its child is halfway through, yet the child
    // may report only once.
    child.Add<Probe>().whenDestroyed = [&] { parent->DestroyNow(); };
    TakeCalls();

    child.DestroyNow();
    EXPECT_FALSE(parent);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("child disable", "child destroy", "parent disable", "parent destroy"));
}

TEST_F(Objects, EveryRefIntoATemplatePointsIntoItsCopy) {
    Object& outsider = Object::Create("outsider");
    Object& original = Object::CreateTemplate("guest");
    Object& hat = original.AddChild("hat");
    hat.SetActive(false);
    Probe& probe = original.Add<Probe>();
    // The outsider is not part of the template, so the copy keeps pointing at this same object,
    // while Refs to the hat or its Probe move to the copied hat.
    probe.friendOf = outsider;
    probe.others = {hat.Add<Probe>()};
    // A wired call is copied and aimed at the copied hat. The listener added next is not copied,
    // or Invoke on the copy would fail the test.
    probe.poked.Wire(hat, &Object::SetActive, true);
    probe.poked.AddListener([] { FAIL() << "a run-time listener was copied"; });
    Step();
    // A template gets no callbacks, even after a frame, and searches do not find its components.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_FALSE(FindComponent<Probe>());

    Object& copy = Instantiate(original);
    const Ref<Object> copiedHat = copy.FindChild("hat");
    EXPECT_EQ(copy.name, "guest(Clone)");
    EXPECT_FALSE(copiedHat->IsActive());
    EXPECT_TRUE(copy.Get<Probe>()->friendOf == outsider);
    EXPECT_TRUE(copy.Get<Probe>()->others[0] == copiedHat->Get<Probe>());
    copy.Get<Probe>()->poked.Invoke();
    EXPECT_TRUE(copiedHat->IsActive());
    EXPECT_FALSE(hat.IsActiveSelf());
}

TEST_F(Objects, TransformsFollowTheirParentsInALeftHandedSpace) {
    Object& body = Object::Create("body", {1, 0, 0}, {0, 90, 0});
    Object& head = body.AddChild("head", {0, 2, 1}, {90, 0, 0});
    // A yaw of 90 turns the head's offset of 1 along z into 1 along x, so 1 + 1 = 2, with the
    // height of 2 unchanged. The pitch of 90 makes the head look straight down.
    EXPECT_LT(glm::distance(head.Position(), Vec3(2, 2, 0)), 1e-5);
    EXPECT_LT(glm::distance(head.Forward(), -kUp), 1e-5);

    body.SetLocalRotation({});
    EXPECT_LT(glm::distance(head.Position(), Vec3(1, 2, 1)), 1e-5);
    EXPECT_LT(glm::distance(EulerAngles(Euler(20, -130, 45)), Vec3(20, -130, 45)), 1e-3);
}

TEST_F(Objects, ABackgroundLoadWaitsForItsReleaseAndReplacesAllButKeptObjects) {
    int prepared = 0;
    SceneManager::Register({"Street", [] { Object::Create("car"); }});
    SceneManager::Register({"Next", [] { Object::Create("new").Add<Probe>(); }, {[&] { ++prepared; }}});
    Object::Create("old").Add<Probe>();
    Object::Create("kept").KeepAcrossScenes();
    SceneManager::LoadInBackground("Street", SceneMode::Additive);
    const auto load = SceneManager::LoadInBackground("Next");
    // Holds the load at 0.9: its preparation has run once, but the old scene stays until the
    // release. Street, asked for earlier, is added meanwhile.
    load->allowActivation = false;
    Step(10);
    EXPECT_EQ(prepared, 1);
    EXPECT_FLOAT_EQ(load->progress, .9f);
    EXPECT_TRUE(FindNamed("car") && FindNamed("old"));

    TakeCalls();
    SceneManager::ActiveSceneChanged().Subscribe([](const std::string& name) { calls.push_back("changed " + name); });
    SceneManager::SceneLoaded().Subscribe([](const std::string& name) { calls.push_back("loaded " + name); });
    load->allowActivation = true;
    Step();
    // The old scene is gone before the new one is created, and both events come after the new
    // objects are enabled. The car goes too, since only kept objects survive the change.
    EXPECT_THAT(calls,
                ElementsAre("old disable", "old destroy", "new create", "new enable", "changed Next", "loaded Next"));
    EXPECT_TRUE(load->isDone && FindNamed("kept") && !FindNamed("car"));
}

TEST_F(Objects, AtShutdownScenesGoBeforeKeptObjectsAndNothingNewComesToLife) {
    Object::Create("kept").Add<Probe>().Owner().KeepAcrossScenes();
    // Creates an object while the run is ending. Its Probe must never report, so "late" is missing
    // from the expected list.
    Object::Create("scene").Add<Probe>().whenDestroyed = [] { Object::Create("late").Add<Probe>(); };
    TakeCalls();
    Relaunch();
    EXPECT_THAT(calls, ElementsAre("scene disable", "scene destroy", "kept disable", "kept destroy"));
}

TEST_F(Objects, ASecondRunIsAFreshLaunch) {
    const Ref<Object> old = Object::Create("old");
    // The first draw of this run. The second run must begin with the same number, so the random
    // sequence starts over.
    const float firstDraw = Random().Value();
    Resources::RegisterTemplate("Things/Hat", [](Object&) {});
    EXPECT_EQ(Resources::LoadTemplate("Things/Hat")->name, "Hat");
    // Must fall back to zero in the next run, like the clock, while the time scale returns to 1.
    PerRun<int>() = 7;
    Time::SetScale(.5f);
    Step(5);

    Relaunch();
    Object::Create("new");
    EXPECT_FALSE(old || Resources::LoadTemplate("Things/Hat"));
    EXPECT_EQ(Random().Value(), firstDraw);
    EXPECT_EQ(PerRun<int>(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::RealNow(), 0);
}

TEST(EnumNames, NameMembersAndNothingElse) {
    enum class Floor { Lobby, Roof = 10 };
    EXPECT_EQ(NameOf(Floor::Roof), "Roof");
    // Values between or below the members have no name and give an empty text. Parsing is strict
    // about case, so "roof" finds nothing.
    EXPECT_EQ(NameOf(Floor{3}), "");
    EXPECT_EQ(NameOf(Floor{-1}), "");
    EXPECT_EQ(ParseEnum<Floor>("Roof"), Floor::Roof);
    EXPECT_FALSE(ParseEnum<Floor>("roof") || ParseEnum<Floor>(""));
}

}  // namespace
