#pragma once

#include <fmt/core.h>

#include <array>
#include <string_view>

#include "scenes/kit/Errands.h"

namespace scenes {

struct LevelPlan {
    std::string_view name, brief;
    int seconds;
    // From left to right, which is the order of play.
    std::array<Errand, 3> errands;
};

// The level mode's levels, for the grid and for the scene that plays them.
inline constexpr auto kLevels = [] {
    using enum Errand;
    return std::to_array<LevelPlan>({
        {"First day", "Learn the ropes: a welcome, some luggage and a cat.", 60, {Greeting, Luggage, Cat}},
        {"Fresh air", "Something smells, and it is not the flowers.", 55, {Luggage, Smell, Greeting}},
        {"Cold season", "The night train has brought the sniffles to town.", 50, {Sniffles, Greeting, Luggage}},
        {"No pets", "The house rules are quite clear on this.", 45, {Cat, Greeting, Snake}},
        {"Far from home", "One of today's guests has come a very long way.", 40, {Luggage, Alien, Sniffles}},
        {"The miners' ball", "They were asked to leave their tools at home.", 36, {Smell, Dynamite, Greeting}},
        {"Full house", "Every room is booked, and everyone is early.", 32, {Greeting, Sniffles, Smell}},
        {"The circus", "The circus is in town, with all its cast.", 28, {Snake, Alien, Cat}},
        {"Short fuse", "Nobody packed these bags themselves.", 24, {Dynamite, Snake, Bomb}},
        {"Gala night", "The mayor is on the way. Nothing may go wrong.", 20, {Alien, Bomb, Greeting}},
    });
}();

// A headline above a line of story, as rich text.
inline std::string Brief(std::string_view headline, std::string_view story) {
    return fmt::format("<size=32><b><color=#ffc53d>{}</color></b></size>\n{}", headline, story);
}

// Where the errands stand in the set.
inline constexpr std::array<Vec2, 3> kStations{{{-1.5f, 0}, {0.55f, 0.15f}, {2.5f, 0}}};

}  // namespace scenes
