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

        friend bool operator==(const Format&, const Format&) = default;
    };

    explicit Offscreen(Format wanted);

    void CopyTo(GLuint destination) const;

    const Format format;
    GlFramebuffer framebuffer;

private:
    GlRenderbuffer colors, depths;
};
