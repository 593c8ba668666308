/*
 * Adds picture taking to a playthrough: the screen is encoded as PNG and written into the given
 * folder, and a failed write ends the chapter with an exception.
 */
#include "bench/tour/Tour.h"

#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/render/Quality.h"
#include "engine/render/Rendering.h"

Tour::Tour(std::filesystem::path pictureFolder, glm::ivec2 screenSize, std::optional<int> quality)
    : Playthrough({.screenSize = screenSize, .graphics = true}), folder(std::move(pictureFolder)), quality(quality) {}

void Tour::Picture(std::string_view name) const {
    // Set anew for each picture, since the game may have applied its own settings since the last.
    if (quality) Quality::SetLevel(*quality);
    const std::filesystem::path file = folder / fmt::format("{}.png", name);
    if (const auto failure = Files::Write(file, Png::Encode(Rendering::Screenshot()))) {
        throw std::system_error(failure, file.string());
    }
    fmt::print("{}\n", file.string());
}
