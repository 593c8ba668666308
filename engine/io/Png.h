#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

// Pictures to and from the bytes of a PNG file.
namespace Png {

// Fast gives a larger file, and is quick enough to use inside a frame.
enum class Compression { Fast, Small };

// Empty for an empty bitmap.
std::string Encode(const Bitmap& bitmap, Compression compression = Compression::Fast);
// RGBA when the file has transparency and RGB otherwise. Nothing for a damaged or absurdly large picture.
std::optional<Bitmap> Decode(std::string_view bytes);

}  // namespace Png
