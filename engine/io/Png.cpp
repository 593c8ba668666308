/*
 * Converts between Bitmap and PNG bytes in memory through libpng's simplified API. Both ways use
 * packed 8-bit rows, with FormatOf matching libpng's layout to the channel count. A failure gives
 * an empty string or nullopt.
 */
#include "engine/io/Png.h"

#include <png.h>

namespace Png {
namespace {

// A file of a few bytes can claim any size.
constexpr png_uint_32 kMaxSide = 8192;

png_uint_32 FormatOf(int channels) {
    return channels == 1 ? PNG_FORMAT_GRAY : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
}

}  // namespace

std::string Encode(const Bitmap& bitmap) {
    if (bitmap.bytes.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = FormatOf(bitmap.channels),
                    .flags = PNG_IMAGE_FLAG_FAST};

    // An upper bound for any content, so a single write is enough. The write sets size to the
    // bytes used, and resize cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.bytes.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

std::optional<Bitmap> Decode(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width > kMaxSide || image.height > kMaxSide) {
        // Only this exit frees by hand, as libpng itself frees after a failed begin and in
        // finish_read.
        png_image_free(&image);
        return std::nullopt;
    }

    const int channels = image.format & PNG_FORMAT_FLAG_ALPHA ? 4 : 3;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height), channels);
    image.format = FormatOf(channels);
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

}  // namespace Png
