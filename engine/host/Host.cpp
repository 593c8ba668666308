/*
 * Locates the resources through SDL's base path, or the working directory when SDL gives none.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include <memory>

std::filesystem::path Host::ResourceFolder() const {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(programFolder ? programFolder.get() : ".") / "resources";
}
