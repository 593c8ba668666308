#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr const char* kVertexShader = R"(
void main() { gl_Position = vec4((worldToShadowMap * (model * vec4(position, 1))).xyz * 2. - 1., 1); })";

// How far towards the sun from the shadow area things still cast shadows into it, in metres.
constexpr float kCasterRange = 60;

}  // namespace

ShadowMap::ShadowMap() : program(kVertexShader, "void main() {}") {}

Mat4 ShadowMap::Projection(const Lighting& lighting) {
    // With the world's z as its up, the map wastes little on an area that is long in that direction.
    const Mat4 fromSun = glm::mat4_cast(glm::inverse(LookRotation(-lighting.toSun, kForward)));
    const auto [min, max] = lighting.shadowArea.Transformed(fromSun);
    return glm::ortho(min.x, max.x, min.y, max.y, min.z - kCasterRange, max.z + kCasterRange) * fromSun;
}

void ShadowMap::Draw(const View& view, const DrawList& list, const Mat4& projection) {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    const bool resized = std::exchange(size, view.detail.shadowMapSize) != view.detail.shadowMapSize;
    if (resized) {
        scenery.Allocate(size);
        whole.Allocate(size);
    }

    if (resized || sceneryRevision != list.SceneryRevision() || drawnProjection != projection) {
        sceneryRevision = list.SceneryRevision();
        drawnProjection = projection;
        glBindFramebuffer(GL_FRAMEBUFFER, scenery.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(scenery, list, list.staticCasters);
        stains.fill({0, size});
    }

    RestoreStains();
    DrawCasters(whole, list, list.movingCasters);
    for (const DrawItem& caster : list.movingCasters) MarkStain(caster.bounds.Transformed(projection));

    glBindTexture(GL_TEXTURE_2D, whole.depths);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::Layer::Allocate(int size) {
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowMap::DrawCasters(const Layer& layer, const DrawList& list, const std::vector<DrawItem>& casters) const {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, size, size);
    glDepthRangef(0, 1);
    // The rim stays clear, so everything outside the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    // Scenery has walls and awnings with only one side.
    if (&layer == &scenery) glDisable(GL_CULL_FACE);

    program.Use();
    for (const DrawItem& caster : casters) {
        glFrontFace(caster.mirrored ? GL_CCW : GL_CW);
        list.Draw(caster, program);
    }

    glEnable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::RestoreStains() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole.framebuffer);
    const int rows = size / static_cast<int>(stains.size());
    for (int bottom = 0; Stain & stain : stains) {
        const auto [from, to] = std::exchange(stain, {});
        const int top = bottom + rows;
        if (from < to) glBlitFramebuffer(from, bottom, to, top, from, bottom, to, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        bottom = top;
    }
}

void ShadowMap::MarkStain(const Bounds& inClipSpace) {
    const auto texel = [this](Vec2 clip) {
        return glm::ivec2(glm::clamp((clip + 1.f) / 2.f * Vec2(size), 0.f, size - 1.f));
    };
    const glm::ivec2 min = texel(inClipSpace.min), max = texel(inClipSpace.max);
    const int rows = size / static_cast<int>(stains.size());
    for (int band = min.y / rows; band <= max.y / rows; ++band) {
        stains[band] = {std::min(stains[band].from, min.x), std::max(stains[band].to, max.x + 1)};
    }
}
