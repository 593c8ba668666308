/*
 * Turns the command line into a LaunchOptions value, or into an exit status when there is nothing
 * to run. CLI11 writes each option straight into the result while it parses, and checks the scene,
 * size and address at the same time, so a failed check reaches the same handler as an unknown
 * option. The scene names are fetched first, as both the check and the footer of the help use
 * them.
 */
#include "app/LaunchOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/host/WindowHost.h"
#include "scenes/Catalogue.h"

namespace {

constexpr glm::ivec2 kSmallestWindow = WindowHost::kSmallestSize;
constexpr int kLongestSide = 8192;
constexpr int kUsageStatus = 2;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char excess = 0;
    // A count of exactly 2 means two numbers and nothing after them: 1280x720p would fill the
    // excess too and give 3. Five characters a side cannot overflow an int. The count is tested
    // first, as the sides hold nothing defined until both are read.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &excess) != 2 || size.x < kSmallestWindow.x ||
        size.y < kSmallestWindow.y || std::max(size.x, size.y) > kLongestSide) {
        throw CLI::ValidationError("--size", fmt::format("{} is no WxH from {}x{} to {}x{}", text, kSmallestWindow.x,
                                                         kSmallestWindow.y, kLongestSide, kLongestSide));
    }
    return size;
}

std::string CheckWebAddress(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    return isWeb ? "" : address + " is no http or https address";
}

}  // namespace

std::variant<LaunchOptions, int> ParseLaunchOptions(int argc, char** argv) {
    const std::vector<std::string> sceneNames = scenes::StartableScenes();
    LaunchOptions options;

    CLI::App app("Hotel Tollmere: inspect the guests, and admit or refuse them.", "tollmere");
    app.set_version_flag("--version", fmt::format("Hotel Tollmere {}", Application::Version()));
    app.add_option("--data-dir", options.dataFolder, "Where the save file and caches live")->option_text("DIR");
    app.add_option("--scene", options.scene, "The scene to start in")
        ->check(CLI::IsMember(sceneNames))
        ->option_text("NAME");
    app.add_option("--seed", options.seed, "Makes the guests the same every time")->option_text("N");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size (1280x720)")
        ->option_text("WxH");
    app.add_option("--backend", options.backend, "A server to ask in place of the built-in backend")
        ->check(CheckWebAddress)
        ->option_text("URL");
    app.footer(fmt::format("Scenes: {}", fmt::join(sceneNames, ", ")));

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests are a CLI::Success, which is itself a ParseError, so this
        // handler must stay ahead of the other.
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{} (see --help)\n", mistake.what());
        return kUsageStatus;
    }
    return options;
}
