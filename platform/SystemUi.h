#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

// What the stand-ins draw with. It looks like a phone's own interface, and on purpose unlike the game's.
namespace platform::SystemUi {

inline constexpr Color kPaper = Rgb(0xffffff);
inline constexpr Color kInk = Rgb(0x1f2430);
inline constexpr Color kMutedInk = Rgb(0x5b6373);
inline constexpr Color kAccent = Rgb(0x2f6fed);
inline constexpr Image::Shadow kCardShadow{kBlack.WithAlpha(0.35f), {0, -6}, 20};

// From the bottom up.
enum class Level { AdView, FullScreenAd, Dialog };

// A canvas on the system layer.
Object& Screen(std::string name, Level level);

// Each of these adds a child with a rectangle, centred in its parent.
Image& Box(Object& parent, std::string name, Vec2 size, Color color, float cornerRadius = 0);
Image& Glyph(Object& parent, Icon icon, float size, Color color);
Label& Text(Object& parent, std::string_view text, Vec2 size, TextStyle style, Color color);
// A pill that is named after its caption.
Button& Pill(Object& parent, std::string caption, Vec2 size, Color fill, Color ink);
// Draws nothing, and lines up its children.
Layout& Line(Object& parent, Layout::Kind kind, Vec2 size, float spacing);

inline RectTransform& RectOf(const Component& piece) { return *piece.Owner().Get<RectTransform>(); }

struct Choice {
    std::string caption;
    std::function<void()> onChosen;  // May be empty.
};

struct Dialog {
    std::string name;
    Icon icon;  // May be empty.
    std::string title, message;
    // From left to right; the last is the main one.
    std::vector<Choice> choices;
};

// Shows a card over a dimmed screen that takes all pointers. A choice takes the card away, and is reported at the start
// of the next frame, when the screen closes. A dialog waits until those before it have closed. Returns the card, a
// column to which more can be added.
Object& Show(const Dialog& dialog);

}  // namespace platform::SystemUi
