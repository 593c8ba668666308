#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

// A framebuffer with colour, depth and stencil, multisampled or not, that is drawn into and then copied to its place.
class Offscreen {
public:
    struct Format {
        glm::ivec2 size;
        int samples = 0;
        // A multisampled picture can only be copied to a framebuffer of its own colour format.
        GLenum color = GL_RGB8;
    };

    explicit Offscreen(Format wanted);

    // A smaller picture may use a corner of it.
    bool Suits(Format wanted) const;
    void CopyTo(GLuint destination, glm::ivec2 size) const;

    GlFramebuffer framebuffer;

private:
    Format format;
    GlRenderbuffer colors, depths;
};
