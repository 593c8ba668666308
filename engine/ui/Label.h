#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

// Text in its object's rectangle. It is laid out when it is drawn, and only after something has changed.
class Label : public Graphic {
public:
    TextStyle style;
    // Keeps text readable over a picture.
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);

    float ContentWidth() const;
    float ContentHeight(float width) const;
    void Draw(OverlayMesh& mesh, const Placement& place) const override;
    // In the box that the lines take up, which may be smaller than the rectangle.
    bool IsDrawnAt(const Placement& place, Vec2 screenPoint) const override;

private:
    struct Setting {
        TextLayout layout;
        TextStyle style;
        std::optional<Vec2> box;  // None while the layout is out of date.
    };

    const TextLayout& LaidOut(Setting& setting, Vec2 box) const;

    std::string text;
    mutable Setting unwrapped, wrapped, drawn;
};
