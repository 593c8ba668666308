#include "engine/host/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

#include "engine/host/Heap.h"

namespace {

// A graphics driver keeps tables in its globals and never frees them. Were it unloaded with the window, they would be
// lost, and made again for the next window.
void KeepLibrariesLoaded() {
    const link_map* library = nullptr;
    dlinfo(dlopen(nullptr, RTLD_LAZY), RTLD_DI_LINKMAP, &library);
    for (; library; library = library->l_next) dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, Place place) {
    Heap::KeepFreedMemory();

    if (place == Place::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would carry on unseen when there is no display, and Wayland would complain when it has
        // no runtime folder. SDL_VIDEODRIVER overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("There is no display: ") + SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Fail(const std::string& problem) {
    Close();
    throw std::runtime_error(problem);
}

void GlWindow::Close() {
    KeepLibrariesLoaded();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}
