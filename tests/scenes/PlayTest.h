#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/playtest/Playthrough.h"

// The fixture of the tests that play the real scenes.
class PlayTest : public testing::Test, public Playthrough {
protected:
    explicit PlayTest(HeadlessHost::Options hostOptions = {}) : Playthrough(std::move(hostOptions)) {}

    // Of the interface under that object.
    void ExpectEveryControlInFullView(std::string_view screen) {
        RunFor(1);
        const Ref<Object> root = Shown(screen);
        ASSERT_TRUE(root) << screen;
        FindObject([&](const Object& object) {
            if (!object.Get<Control>() || !object.IsInside(*root) || !Ui::IsShown(object)) return false;
            const Rect rect = PlacementOf(object).ScreenRect();
            for (const Vec2& share : {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomLeft, Anchor::kBottomRight}) {
                const Vec2 point = glm::mix(rect.min, rect.max, Lerp(share, Anchor::kCenter, 0.05f));
                const Ref<Object> topmost = Ui::Raycast(point);
                EXPECT_TRUE(Rect({0, 0}, options.screenSize).Contains(point) && topmost && topmost->IsInside(*root))
                    << object.name << " of " << screen;
            }
            return false;
        });
    }

    // For the desk: every control of the HUD that shows takes a press at its middle, and no ad stands over one.
    static testing::AssertionResult IsHudWithinReach() {
        const Ref<Object> hud = Shown("Hud");
        if (!hud) return testing::AssertionFailure() << "The HUD does not show.";
        const std::vector<std::string> faults = ControlsOutOfReach(*hud);
        if (faults.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("{}", fmt::join(faults, "\n"));
    }
};
