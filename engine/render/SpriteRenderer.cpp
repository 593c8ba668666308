#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"

QuadStyle SpriteRenderer::AppendQuads(std::vector<WorldQuad>& quads, Quat cameraRotation) {
    const Mat4& world = Owner().WorldMatrix();
    WorldQuad quad{world[3], world[0] * size.x / 2.f, world[1] * size.y / 2.f, color};
    if (facesCamera) {
        quad.right = cameraRotation * kRight * glm::length(quad.right);
        quad.up = cameraRotation * kUp * glm::length(quad.up);
    }
    quads.push_back(quad);
    return {texture, additive, facesCamera};
}
