/*
 * Draws the main camera's view and then the interface to the screen, draws other cameras into
 * their textures, and reads either back as a bitmap. Multisampled views, and all views for
 * textures, are drawn into one shared offscreen framebuffer and copied from there. The passes live
 * as long as the Painter.
 */
#include "engine/render/gl/Painter.h"

#include <cstring>

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/WorldPass.h"

namespace {

constexpr GLuint kScreen = 0;
constexpr int kRehearsalSide = 12;

// The offscreen picture has to match the screen's colour format to be copied there, so the format
// is asked for rather than assumed.
GLenum ScreenColorFormat() {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

// The caller must hold on to the result while it is in use: deleting a bound framebuffer binds the
// screen in its place.
GlFramebuffer BindTexture(GLuint texture) {
    GlFramebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

GlFramebuffer BindTarget(const Camera& camera) { return BindTexture(PerRun<TextureCache>().Attachment(camera.target)); }

// A driver may compile a shader for the first copy of its kind. That is better done now than inside a photo's frame.
void RehearseCopyToTarget(const Offscreen& offscreen) {
    const GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGB8, kRehearsalSide, kRehearsalSide);
    offscreen.CopyTo(BindTexture(texture), glm::ivec2(kRehearsalSide));
}

// The bound framebuffer as RGB, although RGBA is all that OpenGL ES is sure to hand out.
Bitmap ReadFramebuffer(glm::ivec2 size, bool bottomFirst) {
    // OpenGL hands out the bottom row first. With `bottomFirst` and 720 rows, row 0 of the result
    // comes from row 719. Four bytes a pixel also keep each row a multiple of 4, so the default
    // packing adds no gaps.
    Bitmap rgba(size.x, size.y, 4), rgb(size.x, size.y, 3);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.bytes.data());
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = rgba.At(0, bottomFirst ? size.y - 1 - y : y);
        std::uint8_t* to = rgb.At(0, y);
        for (int x = 0; x < size.x; ++x) std::memcpy(to + 3 * x, from + 4 * x, 3);
    }
    return rgb;
}

}  // namespace

struct Painter::Passes {
    void DrawThroughOffscreen(View& view, GLuint destination, GLenum colorFormat) {
        const Offscreen::Format format{view.size, view.detail.samples, colorFormat};
        if (!offscreen || !offscreen->Suits(format)) {
            offscreen.emplace(format);
            // The rehearsal's texture is RGB8, and a multisampled picture of another format could
            // not be copied to it.
            if (colorFormat == GL_RGB8) RehearseCopyToTarget(*offscreen);
        }
        world.Draw(view, offscreen->framebuffer);
        offscreen->CopyTo(destination, view.size);
    }

    GLenum screenColorFormat = ScreenColorFormat();
    // Shared by the screen and the targets, because it is large.
    std::optional<Offscreen> offscreen;
    WorldPass world;
    OverlayPass overlay;
};

Painter::Painter() : passes(std::make_unique<Passes>()) {}

// Defined here because unique_ptr needs the complete Passes to delete it.
Painter::~Painter() = default;

void Painter::DrawScreen() {
    PerRun<TextureCache>().ReleaseUnused();
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawMainView(*camera);
    } else {
        const glm::ivec2 size = Host::Current().ScreenSize();
        glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        screenStatistics = {};
    }
    // The overlay draws into whatever is bound, so the screen is bound here whichever branch ran.
    // The interface is drawn even without a camera.
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
    passes->overlay.Draw();
}

void Painter::DrawMainView(const Camera& camera) {
    View view(camera);
    if (view.detail.samples == 0) {
        // The view goes straight to the screen, so the large framebuffer is given back.
        passes->offscreen.reset();
        passes->world.Draw(view, kScreen);
    } else {
        passes->DrawThroughOffscreen(view, kScreen, passes->screenColorFormat);
    }
    // Taken after drawing, because the view counts as it draws.
    screenStatistics = view.statistics;
}

Bitmap Painter::ReadScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
    return ReadFramebuffer(Host::Current().ScreenSize(), true);
}

void Painter::Finish() { glFinish(); }

void Painter::DrawIntoTarget(const Camera& camera) {
    PerRun<TextureCache>().ReleaseUnused();
    View view(camera);
    // The temporary framebuffer lives to the end of this statement, and so through the copy. The
    // screen's statistics are left as they were.
    passes->DrawThroughOffscreen(view, BindTarget(camera), GL_RGB8);
}

Bitmap Painter::ReadTarget(const Camera& camera) {
    const GlFramebuffer framebuffer = BindTarget(camera);
    // Unlike the screen, a target is read without turning its rows over.
    return ReadFramebuffer(camera.PixelSize(), false);
}
