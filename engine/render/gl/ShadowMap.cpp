/*
 * Keeps two depth textures of the same size: scenery holds the static casters alone, and whole is
 * a copy of it with the moving casters drawn on top, which is the one left bound for shaders. Draw
 * renews scenery when the sun's view or the scenery's revision changes, then repairs whole, draws
 * the moving casters and marks the texels they may have touched. Those marks, kept per band of
 * rows in stains, tell the next call what to repair.
 */
#include "engine/render/gl/ShadowMap.h"

namespace {

constexpr const char* kVertexShader = R"(
void main() { gl_Position = vec4((worldToShadowMap * (model * vec4(position, 1))).xyz * 2. - 1., 1); })";

}  // namespace

ShadowMap::ShadowMap() : program(kVertexShader, "void main() {}") {}

void ShadowMap::Draw(const SunView& sun, const DrawList& list) {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    if (!drawnFor || drawnFor->size != sun.size) {
        scenery.Allocate(sun.size);
        whole.Allocate(sun.size);
    }

    // An empty drawnFor differs from any sun, so the first call always draws the scenery.
    if (drawnFor != sun || sceneryRevision != list.SceneryRevision()) {
        // Set before anything is drawn, because DrawCasters, RowsPerBand and MarkStain read the
        // size from it.
        drawnFor = sun;
        sceneryRevision = list.SceneryRevision();
        glBindFramebuffer(GL_FRAMEBUFFER, scenery.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(scenery, list, list.staticCasters);
        // Marks the full width of each band, so that RestoreStains copies the whole new scenery.
        stains.fill({0, sun.size.x});
    }

    RestoreStains();
    DrawCasters(whole, list, list.movingCasters);
    for (const DrawItem& caster : list.movingCasters) MarkStain(caster.bounds.Transformed(sun.worldToClip));

    glBindTexture(GL_TEXTURE_2D, whole.depths);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::Layer::Allocate(glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // The default filter wants mipmaps, which this texture lacks. Together with the compare mode
    // below, a linear one blends the results of neighbouring depth comparisons.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowMap::DrawCasters(const Layer& layer, const DrawList& list, const std::vector<DrawItem>& casters) const {
    const glm::ivec2 size = drawnFor->size;
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDepthRangef(0, 1);
    // The rim stays clear, so everything outside the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size.x - 2, size.y - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    // Scenery has walls and awnings with only one side.
    if (&layer == &scenery) glDisable(GL_CULL_FACE);

    program.Use();
    for (const DrawItem& caster : casters) {
        // Mirroring reverses the winding, so the setting flips with it and the same side is
        // culled.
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
    for (int bottom = 0; Stain & stain : stains) {
        // The default Stain runs from INT32_MAX to 0, so a band that nothing marks again fails the
        // test below and is not copied.
        const auto [from, to] = std::exchange(stain, {});
        // With 1024 rows a band has 1024 / 16 + 1 = 65, and the last one is cut short to 49.
        const int top = std::min(bottom + RowsPerBand(), drawnFor->size.y);
        if (from < to) glBlitFramebuffer(from, bottom, to, top, from, bottom, to, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        bottom = top;
    }
}

void ShadowMap::MarkStain(const Bounds& inClipSpace) {
    const Vec2 size = drawnFor->size;
    // Maps -1..1 to texels and clamps to the map, which keeps the band index within stains even
    // for a caster that sticks out.
    const auto texel = [&](Vec2 clip) { return glm::ivec2(glm::clamp((clip + 1.f) / 2.f * size, Vec2(), size - 1.f)); };
    const glm::ivec2 min = texel(inClipSpace.min), max = texel(inClipSpace.max);
    for (int band = min.y / RowsPerBand(); band <= max.y / RowsPerBand(); ++band) {
        stains[band] = {std::min(stains[band].from, min.x), std::max(stains[band].to, max.x + 1)};
    }
}
