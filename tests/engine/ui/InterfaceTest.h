#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PointingTest.h"

// A run with one canvas. In the default window a unit is a pixel.
class InterfaceTest : public PointingTest {
protected:
    using PointingTest::PointingTest;

    static Object& NewCanvas(Object& root) { return root.Add<Canvas>().Owner(); }
    // A white image, placed from its parent's bottom left.
    static Object& Tile(Object& parent, Vec2 corner = {}, Vec2 size = {100, 100}) {
        Object& tile = parent.AddChild("Tile");
        tile.Add<RectTransform>().Pin(Anchor::kBottomLeft, corner).Resize(size);
        return tile.Add<Image>().Owner();
    }
    static Vec4 EdgesOf(const Object& object) {
        const Rect rect = PlacementOf(object).ScreenRect();
        return glm::round(Vec4(rect.min, rect.max));
    }

    Object& canvas = NewCanvas(Object::Create("Canvas"));
};
