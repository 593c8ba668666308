/*
 * Drives buttons, toggles, sliders, lists and on-screen controls with made-up pointer, wheel and
 * key events, and checks which of them react. Most outcomes are read from click counters, from the
 * values of controls, or from a handler that adds up the motion it is given. ThroughTheWindow puts
 * PointerPresses between the events and the host, to imitate a window system that loses track of a
 * press. Points count from the bottom left, and a tile added later lies in front of its earlier
 * siblings.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/host/PointerPresses.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKey.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace {

class Controls : public InterfaceTest {
protected:
    // The handler keeps a reference to the counter, so count must outlive the button; the tests
    // pass the fixture's own members.
    Button& Counting(Object& object, int& count) {
        Button& button = object.Add<Button>();
        button.onClick.Wire([&count] { ++count; });
        return button;
    }

    int clicks = 0, otherClicks = 0;
};

TEST_F(Controls, AClickNeedsAPressAndAReleaseOnAnUncoveredInteractableButton) {
    Object& object = Tile(canvas);
    Button& button = Counting(object, clicks);
    // The small tile is a child in front of the button, and a tap on it must count as a click on
    // its parent.
    Tap(Tile(object, {}, {20, 20}));
    EXPECT_EQ(clicks, 1);

    // Pressed on the button and released off it, then the other way round: neither is a click.
    Drag({50, 50}, {500, 50});
    Drag({500, 50}, {50, 50});
    button.interactable = false;
    Tap(object);
    button.interactable = true;
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    Tap(object);
    group.interactable = true;
    Object& cover = Tile(canvas);
    Tap(object);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Ui::RaycastAll({50, 50}), testing::ElementsAre(Ref(cover), Ref(object)));

    cover.Add<CanvasGroup>().blocksRaycasts = false;
    Tap(object);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, WhatShowsAtAPointCoversItWhetherPointersStopThereOrNot) {
    Object& card = Tile(canvas, {}, {400, 100});
    card.Get<Image>()->raycastTarget = false;
    Label& words = card.AddChild("Words").Add<Label>();
    words.Owner().Add<RectTransform>().Stretch();
    words.SetText("Look");
    Object& clearArea = Tile(canvas, {500, 0});
    clearArea.Get<Image>()->color = kClear;
    Object& passing = Tile(canvas, {700, 0});
    passing.Add<CanvasGroup>().blocksRaycasts = false;
    Object& faded = Tile(canvas, {900, 0});
    faded.Add<CanvasGroup>().alpha = 0;

    const struct {
        Vec2 point;
        std::vector<Ref<Object>> covering;
    } points[] = {
        {{200, 50}, {words.Owner(), card}},
        // Beside the words, which take up less than their rectangle.
        {{20, 50}, {card}},
        {{550, 50}, {clearArea}},
        {{750, 50}, {passing}},
        {{950, 50}, {}},
        {{200, 300}, {}},
    };
    for (const auto& [point, covering] : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        // A clear colour or refused raycasts do not keep a thing from covering a point, but an
        // alpha of 0 in its group does. The one in front comes first, as with the words and their
        // card.
        EXPECT_EQ(Ui::CoveringAll(point, *canvas.Get<Canvas>()), covering);
    }
}

TEST_F(Controls, AButtonMayDestroyItselfInMidPress) {
    Object& object = Tile(canvas);
    Counting(object, clicks);
    Point(Phase::Down, {50, 50}, PointerEvent::kMouse);
    object.DestroyNow();
    // The pointer goes on reporting after its target is gone, and these events must find no button
    // to act on.
    Point(Phase::Move, {51, 50}, PointerEvent::kMouse);
    Point(Phase::Up, {50, 50}, PointerEvent::kMouse);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, TheSystemLayerStandsAboveAndAloneGetsInputWhileSuspended) {
    // Even a high order on the ordinary canvas must not lift it over the system layer.
    canvas.Get<Canvas>()->sortOrder = 1000;
    Counting(Tile(canvas, {}, {300, 100}), clicks);
    Counting(Tile(NewCanvas(Object::CreateOnSystemLayer("System"))), otherClicks);
    Drag({50, 50}, {50, 50});

    Point(Phase::Down, {200, 50});
    // The suspension lasts as long as this object, to the end of the test. The press made just
    // before is released under it, at a point beyond the system tile's width of 100, and must not
    // click.
    const Application::Suspension suspension;
    Point(Phase::Up, {200, 50});
    Drag({200, 50}, {200, 50});
    Drag({50, 50}, {50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 2);
}

// Stands for the look: what its pointers do turns the world.
class Look final : public Component, public PointerHandler {
public:
    void OnDrag(const PointerEventData& event) override { turned += event.delta.x; }
    void OnPointerUp(const PointerEventData& event) override { releases.push_back(event.isOver); }
    bool ReachesTheWorld() const override { return true; }

    float turned = 0;
    std::vector<bool> releases;
};

// A pause takes the world's pointers, even one that moves in the frame of the tap that brings it, and those that begin
// under it; the panel's own controls take theirs as ever. After the resume, only a new press turns the world.
TEST_F(Controls, UnderAPauseNoPointerReachesTheWorldAndThePanelTakesThemAll) {
    const Look& look = Tile(canvas, {}, {300, 300}).Add<Look>();
    TimeHold pause;
    Tile(canvas, {400, 0}).Add<Button>().onClick.Wire([&pause] { pause.Hold(0.01f); });
    Slider& slider = Tile(canvas, {600, 0}, {200, 50}).Add<Slider>();

    Point(Phase::Down, {100, 100});
    Point(Phase::Move, {110, 100});
    Point(Phase::Down, {450, 50}, 1);
    // Sent without a step between them, so that the tap's release and the first finger's motion
    // fall in one frame. The motion from 110 to 120 must be lost, as the tap has already brought
    // the pause.
    host->Send(PointerEvent{Phase::Up, {450, 50}, 1});
    host->Send(PointerEvent{Phase::Move, {120, 100}, 0});
    Step();
    ASSERT_TRUE(Time::IsHeld());
    Point(Phase::Move, {340, 100});
    Point(Phase::Down, {100, 200}, 2);
    Point(Phase::Move, {200, 200}, 2);
    Point(Phase::Down, {750, 20}, 3);
    // The slider starts at 600 and is 200 wide: (750 - 600) / 200.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    pause.Release();
    // Both fingers went down before the resume, so their motion still has no effect, and the sum
    // stays at the 10 from before the pause.
    Point(Phase::Move, {100, 100});
    Point(Phase::Move, {250, 200}, 2);
    EXPECT_EQ(look.turned, 10);
    Drag({100, 100}, {150, 100});
    EXPECT_EQ(look.turned, 60);
}

// The window system under the window's host, as the host hears it. Like the real one, it goes on counting the button
// down when the button is let go where it cannot see, and then tells of the next press only as that is let go.
class ThroughTheWindow : public Controls {
protected:
    static constexpr int kMouse = PointerEvent::kMouse;

    void Press(int pointer, Vec2 at) {
        if (pointer != kMouse) {
            touching.insert(pointer);
            presses.Pass({Phase::Down, at, pointer}, reports);
        } else if (!std::exchange(buttonIsDown, true) && !std::exchange(countsDown, true)) {
            // Reported only if the button was up and the window system also counted it as up.
            // After a release that it did not see, the press is kept back, though buttonIsDown has
            // by then been set.
            presses.ReportButton(true, at, reports);
        }
        Deliver();
    }
    void MoveTo(int pointer, Vec2 at) {
        if (pointer == kMouse) {
            // The motion carries what the window system believes of the button, which may differ
            // from buttonIsDown.
            presses.ReportMotion(at, countsDown, reports);
        } else {
            presses.Pass({Phase::Move, at, pointer}, reports);
        }
        Deliver();
    }
    void Release(int pointer, Vec2 at) {
        if (pointer == kMouse) {
            buttonIsDown = countsDown = false;
            presses.ReportButton(false, at, reports);
        } else {
            touching.erase(pointer);
            presses.Pass({Phase::Up, at, pointer}, reports);
        }
        Deliver();
    }
    bool IsDown(int pointer) const { return pointer == kMouse ? buttonIsDown : touching.contains(pointer); }
    // Over another window, or while the app is away.
    void LetGoUnseen(int pointer) {
        // countsDown is left as it is, so the two flags disagree from here until the window system
        // catches up.
        if (pointer == kMouse) buttonIsDown = false;
        touching.erase(pointer);
    }
    void Deliver() {
        // The exchange empties reports, so that no event is sent twice, and its temporary lives as
        // long as the loop.
        for (const InputEvent& event : std::exchange(reports, {})) host->Send(event);
        Step();
    }

    // buttonIsDown is the true state, which PointerPresses can ask for; countsDown is what the
    // window system believes. Fingers have a single state, kept in touching.
    bool buttonIsDown = false, countsDown = false;
    std::set<int> touching;
    PointerPresses presses{{[this] { return buttonIsDown; }, [this](int finger) { return touching.contains(finger); }}};
    std::vector<InputEvent> reports;
};

// A press that the window can no longer follow ends as one called off, and what the pointer does until it is let go
// turns nothing. The next press acts as ever, also when the window system keeps it to itself until it is let go.
TEST_F(ThroughTheWindow, APressThatTheWindowLosesIsCalledOffAndOnlyTheNextActs) {
    Look& look = Tile(canvas, {}, {300, 300}).Add<Look>();
    Counting(Tile(canvas, {400, 0}), clicks);
    const struct {
        std::string_view way;
        std::vector<int> pointers;
        std::function<void(int)> happen;
    } ways[] = {
        {"the focus lost, and let go over another window",
         {kMouse, 0},
         [&](int pointer) {
             presses.CallOffAll(reports);
             LetGoUnseen(pointer);
             presses.CheckWithTheSystem(reports);
         }},
        {"the focus lost, and still held as it comes back",
         {kMouse, 0},
         [&](int /*pointer*/) {
             presses.CallOffAll(reports);
             presses.CheckWithTheSystem(reports);
         }},
        {"the app away, as the window's host sees it",
         {kMouse, 0},
         [&](int pointer) {
             host->inBackground = true;
             presses.CallOffAll(reports);
             Deliver();
             LetGoUnseen(pointer);
             host->inBackground = false;
             presses.CheckWithTheSystem(reports);
         }},
        {"let go outside the window, seen as the mouse comes back",
         {kMouse},
         [&](int pointer) {
             LetGoUnseen(pointer);
             presses.CheckWithTheSystem(reports);
         }},
        {"a motion that says the button is up",
         {kMouse},
         [&](int pointer) {
             LetGoUnseen(pointer);
             // Nothing is reported here. The next mouse motion, made by the loop below, brings the
             // news that the button is up.
             countsDown = false;
         }},
        {"a touch that the system cancels",
         {0},
         [&](int pointer) {
             // The finger stays in touching, so the loop below goes on moving it and then lifts
             // it, and none of that may have an effect after the cancel.
             presses.Pass({Phase::Cancel, {}, pointer}, reports);
         }},
        {"a finger missing as the focus comes back",
         {0},
         [&](int pointer) {
             LetGoUnseen(pointer);
             presses.CheckWithTheSystem(reports);
         }},
    };
    for (const auto& [way, pointers, happen] : ways) {
        for (const int pointer : pointers) {
            SCOPED_TRACE(testing::Message() << way << ", pointer " << pointer);
            look.turned = 0;
            look.releases.clear();
            clicks = 0;
            Press(pointer, {100, 100});
            MoveTo(pointer, {110, 100});
            happen(pointer);
            Deliver();
            for (const float x : {200.f, 300.f}) {
                // The mouse moves even in the cases about a finger, so its motion must not turn
                // the look in the finger's place.
                MoveTo(kMouse, {x, 150});
                if (IsDown(pointer)) MoveTo(pointer, {x, 100});
            }
            if (IsDown(pointer)) Release(pointer, {300, 100});
            EXPECT_EQ(look.turned, 10);
            EXPECT_THAT(look.releases, testing::ElementsAre(false));

            Press(pointer, {100, 100});
            MoveTo(pointer, {150, 100});
            MoveTo(pointer, {200, 100});
            Release(pointer, {200, 100});
            // A press heard at once adds 100 to the 10 from before. One that the window system
            // keeps back can be heard no sooner than the motion to 150, which leaves 50 to turn
            // and makes 60.
            EXPECT_GE(look.turned, 60);
            EXPECT_THAT(look.releases, testing::ElementsAre(false, true));
            Press(pointer, {450, 50});
            Release(pointer, {450, 50});
            EXPECT_EQ(clicks, 1);
        }
    }
}

TEST_F(Controls, AShortcutClicksOnlyTheButtonThatIsUncovered) {
    Button& open = Counting(Tile(canvas), clicks);
    Object& dialog = Tile(canvas);
    Button& close = Counting(dialog, otherClicks);
    // The dialog starts out shown and covers the open button, so the first Escape closes it, the
    // second opens it and the third closes it again. Both buttons share the key, and only the
    // covering decides which one answers.
    open.shortcut = close.shortcut = Key::Escape;
    open.onClick.Wire(dialog, &Object::SetActive, true);
    close.onClick.Wire(dialog, &Object::SetActive, false);
    for (const bool shown : {false, true, false}) {
        Press(Key::Escape);
        EXPECT_EQ(dialog.IsActive(), shown);
    }
}

TEST_F(Controls, OneToggleOfAGroupIsAlwaysOn) {
    Toggle &first = Tile(canvas).Add<Toggle>(), &second = Tile(canvas, {200, 0}).Add<Toggle>();
    first.group = second.group = canvas;
    first.SetOn(true);
    second.onValueChanged.Wire([this](bool) { ++clicks; });
    Tap(second.Owner());
    // A second tap neither turns the toggle off nor raises its event again, so the count stays at
    // 1.
    Tap(second.Owner());
    EXPECT_TRUE(second.IsOn() && !first.IsOn());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ASliderFollowsItsPointerBeyondItsEnds) {
    Slider& slider = Tile(canvas, {100, 0}, {200, 50}).Add<Slider>();
    slider.maxValue = 8;
    // 50 of the slider's 200 units, times the maximum of 8, gives 2.
    Point(Phase::Down, {150, 20});
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    Point(Phase::Move, {900, 600});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(Controls, DraggingAButtonScrollsItsListWithoutClickingAndClippedButtonsAreOutOfReach) {
    ScrollView& view = Tile(canvas, {300, 0}, {200, 100}).Add<ScrollView>();
    Object& content = Tile(view.Owner(), {}, {600, 100});
    view.content = content.Get<RectTransform>();
    // The view shows x from 300 to 500. This button lies at 400 to 500, while the last one starts
    // out at 800 to 900, clipped away.
    Counting(Tile(content, {100, 0}), clicks);
    Object& last = Counting(Tile(content, {500, 0}), otherClicks).Owner();
    Tap(last);
    // Both ends of the drag lie within the button's first position, so it is the scrolling that
    // must keep this from being a click.
    Drag({450, 50}, {410, 50});
    EXPECT_EQ(clicks + otherClicks, 0);
    EXPECT_LT(content.Local().position.x, 0);

    // The wheel event is given no position, so the mouse is first brought over the list.
    Point(Phase::Move, {350, 50}, PointerEvent::kMouse);
    host->Send(WheelEvent{-10});
    RunFor(2);
    // The list stops where its right edge meets the view's, at 200 - 600 = -400. The last button
    // then lies at 400 to 500, within reach.
    EXPECT_FLOAT_EQ(content.Local().position.x, -400);
    Tap(last);
    EXPECT_EQ(otherClicks, 1);
}

class OnScreenControls : public InterfaceTest {
protected:
    OnScreenControls() {
        // The actions are bound to a gamepad stick and a keyboard key, so the tests see the
        // on-screen controls as the devices they stand for.
        actions->FindAction("Move")->changed.Subscribe([this](const ActionContext& now) { move = now.value; });
        actions->FindAction("Use")->changed.Subscribe(
            [this](const ActionContext& now) { held = now.phase != ActionPhase::Cancelled; });
        actions->SetEnabled(true);
        key.Add<OnScreenKey>().key = Key::Q;
        stick.Add<OnScreenStick>();
    }

    std::shared_ptr<InputActionAsset> actions = InputActionAsset::FromJson(R"({"maps": [{"name": "Test", "actions": [
        {"name": "Move", "type": "Value", "bindings": [{"path": "<Gamepad>/leftStick"}]},
        {"name": "Use", "bindings": [{"path": "<Keyboard>/q"}]}]}]})");
    Object &key = Tile(canvas, {1000, 0}), &stick = Tile(canvas);
    Vec2 move;
    bool held = false;
};

TEST_F(OnScreenControls, EachFingerStaysWithWhatItPressed) {
    Point(Phase::Down, CenterOf(stick), 1);
    Point(Phase::Down, CenterOf(key), 2);
    // The centres of stick and key are level and 1000 apart, so the stick points fully to the
    // right, and the key does not take the finger over.
    Point(Phase::Move, CenterOf(key), 1);
    EXPECT_NEAR(move.x, 1, 0.001f);
    // Lifted over the key, finger 1 ends the stick's motion alone; the key waits for finger 2,
    // wherever that is lifted.
    Point(Phase::Up, CenterOf(key), 1);
    EXPECT_EQ(move, Vec2());
    EXPECT_TRUE(held);
    Point(Phase::Up, {500, 500}, 2);
    EXPECT_FALSE(held);
}

TEST_F(OnScreenControls, DisablingTheImageAloneHidesTheKeyWithItsChildrenAndReleasesIt) {
    Image& face = *key.Get<Image>();
    face.hidesChildren = true;
    // The icon covers the key, so the press lands on the child and must still hold the key down.
    Object& icon = Tile(key);
    Point(Phase::Down, CenterOf(key));
    ASSERT_TRUE(held);

    face.SetEnabled(false);
    Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(Ui::IsShown(icon));
    EXPECT_FALSE(Ui::Raycast(CenterOf(icon)));
}

}  // namespace
