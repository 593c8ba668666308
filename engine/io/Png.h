#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

// Pictures to and from the bytes of a PNG file.
namespace Png {

// Quick enough to use inside a frame, at the price of a larger file. Empty for an empty bitmap.
std::string Encode(const Bitmap& bitmap);
// RGBA when the file has transparency and RGB otherwise. Nothing for a damaged or absurdly large picture.
std::optional<Bitmap> Decode(std::string_view bytes);

}  // namespace Png
