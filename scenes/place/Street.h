#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kStreetScene = "Street";

// Builds the road with its traffic, the town and the sky's clouds into the scene that is being built.
void BuildStreet();
// Registers that as a scene of its own, and the vehicles that its traffic needs.
void RegisterStreet();

}  // namespace scenes
