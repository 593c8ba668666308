// Plays the game with the test player, off screen, and writes a picture of each moment worth seeing.

#include <algorithm>
#include <cstdio>

#include "bench/tour/Tour.h"
#include "engine/render/Quality.h"

namespace {

struct Chapter {
    std::string_view name;
    void (*play)(Tour&);
};

constexpr Chapter kChapters[] = {
    {"menus", MenusChapter},   {"shift", ShiftChapter}, {"tools", ToolsChapter},
    {"extras", ExtrasChapter}, {"kit", KitChapter},     {"mediation", MediationChapter},
};

// Returns 2, which tells a wrong command line from a failed chapter, for which main returns 1.
int Usage() {
    fmt::print(stderr, "Usage: tollmere_tour DIR [--size WxH] [--only CHAPTER] [--quality low|medium|high]\nChapters:");
    for (const Chapter& chapter : kChapters) fmt::print(stderr, " {}", chapter.name);
    fmt::print(stderr, "\n");
    return 2;
}

constexpr std::pair<std::string_view, int> kQualities[] = {
    {"high", Quality::kHigh}, {"medium", Quality::kMedium}, {"low", Quality::kLow}};

}  // namespace

int main(int argc, char** argv) {
    // The program, the folder and pairs of option and value make an even count. With no arguments
    // the count is 1, so the first test returns before argv[1] is read.
    if (argc % 2 != 0 || argv[1][0] == '-') return Usage();
    glm::ivec2 size{1280, 720};
    std::span<const Chapter> chapters = kChapters;
    std::optional<int> quality;
    for (int i = 2; i < argc; i += 2) {
        const std::string_view option = argv[i];
        // The value is looked up in both tables whatever the option is, and a result counts only
        // beside the option it belongs to.
        const auto named = std::ranges::find(kChapters, argv[i + 1], &Chapter::name);
        const auto level = std::ranges::find(kQualities, argv[i + 1], &std::pair<std::string_view, int>::first);
        if (option == "--only" && named != std::end(kChapters)) {
            chapters = {named, 1};
        } else if (option == "--quality" && level != std::end(kQualities)) {
            quality = level->second;
        } else if (option != "--size" || std::sscanf(argv[i + 1], "%4dx%4d", &size.x, &size.y) != 2) {
            return Usage();
        }
    }

    for (const Chapter& chapter : chapters) {
        try {
            // A new Tour for each chapter, gone before the next is made, as there can be only one
            // run at a time.
            Tour tour(argv[1], size, quality);
            chapter.play(tour);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}: {}\n", chapter.name, failure.what());
            return 1;
        }
    }
}
