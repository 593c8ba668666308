#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"

// What the command line asks for.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::string scene = "SplashScreen";
    std::optional<std::uint64_t> seed;
    glm::ivec2 size{1280, 720};
    std::string backend;
};

// The options, or the exit status when there is nothing to run: help, the version or a mistake has been printed.
std::variant<LaunchOptions, int> ParseLaunchOptions(int argc, char** argv);
