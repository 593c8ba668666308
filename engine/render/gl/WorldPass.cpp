#include "engine/render/gl/WorldPass.h"

void WorldPass::Draw(View& view, GLuint framebuffer) {
    view.Upload(viewBlock);
    list.Collect(view);

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    shadows.Draw(view.sun, list);

    const Color background = view.camera.background.value_or(view.lighting.horizonColor);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, view.size.x, view.size.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Near to far and the sky last, so that few pixels are shaded twice.
    surfaces.Draw(view, list, list.solid);
    glDepthMask(GL_FALSE);
    if (!view.camera.background) sky.Draw(view);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    surfaces.Draw(view, list, list.seeThrough);
    // The outline of a carried item belongs with the item, inside the figure.
    holograms.DrawRigid(view, list);
    outlines.Draw(view, list);
    holograms.DrawSkinned(view, list);
    quads.Draw(view, list.blobCasters);

    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}
