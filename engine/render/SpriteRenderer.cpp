/*
 * Makes one quad from the object's matrix, whose axes carry its rotation and scale into the half
 * edges.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"

QuadStyle SpriteRenderer::AppendQuads(std::vector<WorldQuad>& quads, Quat /*cameraRotation*/) {
    const Mat4& world = Owner().WorldMatrix();
    quads.push_back({world[3], world[0] * size.x / 2.f, world[1] * size.y / 2.f, color});
    return {texture};
}
