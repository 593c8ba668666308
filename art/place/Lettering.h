#pragma once

#include <string_view>

#include "art/shapes/Shape.h"

namespace art {

// Rounded capitals, centred on the origin and read from -z. It knows only the letters of the hotel's name.
Shape Lettering(std::string_view text, float height, int sides = 6, float extraGap = 0);

}  // namespace art
