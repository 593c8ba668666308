/*
 * Holds a framebuffer of renderbuffers, says whether it can serve another format, and copies its
 * corner elsewhere.
 */
#include "engine/render/gl/Offscreen.h"

Offscreen::Offscreen(Format wanted) : format(wanted) {
    const auto attach = [this](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(colors, format.color, GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

// One of 1920 by 1080 serves 1280 by 720, but not 720 by 1280, which is too tall for it.
bool Offscreen::Suits(Format wanted) const {
    return wanted.size.x <= format.size.x && wanted.size.y <= format.size.y && wanted.samples == format.samples &&
           wanted.color == format.color;
}

void Offscreen::CopyTo(GLuint destination, glm::ivec2 size) const {
    // Spares a phone's tiled renderer from writing out what nobody reads.
    constexpr GLenum kUnwanted = GL_DEPTH_STENCIL_ATTACHMENT;
    // Binds it for reading and drawing alike. Only the drawing side is changed below, so the copy
    // still reads from here.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kUnwanted);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles are the same, because a multisampled picture cannot be moved or scaled as it
    // is copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}
