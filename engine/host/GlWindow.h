#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

// An SDL window with a current OpenGL ES 3 context. Throws std::runtime_error when there is none to be had.
class GlWindow {
public:
    enum class Place { OnScreen, OffScreen };

    GlWindow(const std::string& title, glm::ivec2 size, Place place);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Get() const { return window; }

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
