#pragma once

#include <string_view>

#include "art/props/Currency.h"
#include "scenes/ui/Panels.h"

// The builders of what is only looked at. None of them stops a pointer.
namespace scenes {

struct TextOptions {
    float size = theme::kBodyText;
    Color color = theme::kCream;
    bool bold = false;
    Align align = Align::Center;
    // For text that stands directly over the world.
    bool outlined = false;
};

// As large as its text. Given a width it wraps, and given a height too it shrinks to fit.
Widget<Label> Text(Object& parent, std::string_view text, TextOptions options = {});
Widget<Label> Title(Object& parent, std::string_view text);
// Small and muted.
Widget<Label> Note(Object& parent, std::string_view text);

// Gives a white icon this colour, and a thin one the weight of bold text.
Sprite Inked(Sprite sprite, Color ink);
// An icon or a texture in a square.
Widget<Image> Picture(Object& parent, Sprite sprite, float size);
// An icon on a coloured disc.
Widget<Image> Badge(Object& parent, Icon icon, Color color, float size);
// A soft light to put behind a picture.
Widget<Image> Glow(Object& parent, float size, Color color);
// A key of the keyboard, as a hint.
Widget<Layout> KeyCap(Object& parent, std::string_view key);

inline const Sprite kCoinSprite = art::CoinPicture();
inline const Sprite kGemSprite = art::GemPicture();

struct ChipParts {
    Widget<Layout> root;
    Widget<Label> amount;
};

// A pill with an amount beside its picture: Chip(hud, kCoinSprite, "0").
ChipParts Chip(Object& parent, Sprite sprite, std::string_view amount);

struct BarParts {
    Widget<Image> root;
    Widget<Image> fill;  // Set its fillAmount.
};

BarParts ProgressBar(Object& parent, Vec2 size = {420, 26}, Color color = theme::kGold);

// Turns in real time.
Widget<RectTransform> Spinner(Object& parent, float size = 64);

}  // namespace scenes
