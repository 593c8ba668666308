/*
 * Turns touches and key presses into host events and steps the run after them, so the interface
 * has had a frame to react when a call returns.
 */
#pragma once

#include "engine/ui/ChildPlacer.h"
#include "tests/support/RunTest.h"

// A run in which fingers press the interface. Each call takes a frame.
class PointingTest : public RunTest {
protected:
    using RunTest::RunTest;
    using Phase = PointerEvent::Phase;

    static Vec2 CenterOf(const Object& object) { return PlacementOf(object).ScreenRect().Center(); }

    void Point(Phase phase, Vec2 position, int finger = 0) {
        host->Send(PointerEvent{phase, position, finger});
        Step();
    }
    void Drag(Vec2 from, Vec2 to) {
        Point(Phase::Down, from);
        // From 100 to 200 the finger moves to 150, then 200; with press and release, four frames.
        for (const float share : {0.5f, 1.f}) Point(Phase::Move, Lerp(from, to, share));
        Point(Phase::Up, to);
    }
    void Tap(const Object& object) { Drag(CenterOf(object), CenterOf(object)); }
    void Press(Key key) {
        host->Send(KeyEvent{key, true});
        host->Send(KeyEvent{key, false});
        Step();
    }
};
