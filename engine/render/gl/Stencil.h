#pragma once

#include <GLES3/gl3.h>

// While one of these lives, draw calls skip the pixels that bear the marks `avoided`, and leave the marks `left`.
class Stencil {
public:
    static constexpr GLuint kNone = 0;
    // Within the silhouette of what is outlined.
    static constexpr GLuint kOutlined = 1;
    // A skinned hologram does not cover this.
    static constexpr GLuint kRevealed = 2;

    Stencil(GLuint avoided, GLuint left) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(avoided == kNone ? GL_ALWAYS : GL_NOTEQUAL, avoided | left, avoided);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(left);
    }
    ~Stencil() {
        glStencilMask(~0u);
        glDisable(GL_STENCIL_TEST);
    }
    Stencil(const Stencil&) = delete;
    Stencil& operator=(const Stencil&) = delete;
};

inline void SetColorWrites(bool on) { glColorMask(on, on, on, on); }
