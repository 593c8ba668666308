/*
 * Gathers blob shadows and the quads of enabled renderers, sorts them in groups and draws them
 * blended from one vertex buffer. AddBlobs and AddRenderer append to quads and note each range in
 * groups; Draw sorts the groups and expands their quads into corners, and DrawGroups issues the
 * calls. The blobs have to be added first, since their group takes in whatever quads holds from
 * index 0. All three lists are emptied again at the end of Draw.
 */
#include "engine/render/gl/QuadPass.h"

#include <tuple>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/render/SoftDot.h"
#include "engine/render/gl/TextureCache.h"

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texturePlace;
out vec4 tint;

void main() {
    gl_Position = worldToClip * vec4(position, 1);
    texturePlace = uv;
    tint = color * (1. - Haze(gl_Position.w));
})";

// The result is premultiplied, to suit the GL_ONE blending in DrawGroups. Haze has scaled the
// tint's alpha along with its colour, so a far picture fades out instead of turning the colour of
// the haze.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 texturePlace;
in vec4 tint;
out vec4 pixel;

void main() {
    vec4 texel = texture(picture, texturePlace);
    pixel = vec4(texel.rgb, 1) * tint * texel.a;
})";

constexpr int kCornersPerQuad = 6;

constexpr Color kBlobColor = Rgb(0x1a1630, 0.5f);
// Metres: clear of a carpet; wider than the caster; and the height at which the caster has no blob any more.
constexpr float kBlobLift = 0.04f, kBlobMargin = 0.25f, kBlobFadeHeight = 0.7f;

}  // namespace

QuadPass::QuadPass() : program(kVertexShader, kFragmentShader, kViewBlock) {
    glBindVertexArray(vertexArray);
    // The attribute calls below record the buffer that is bound at that moment, so this comes
    // first.
    buffer.Bind();
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetVertexAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
}

void QuadPass::Draw(View& view, const std::vector<Bounds>& blobCasters) {
    AddBlobs(view, blobCasters);
    QuadRenderer::Enabled().ForEach([&](QuadRenderer& renderer) { AddRenderer(view, renderer); });

    // Fixed pictures lie on things, so they come before what floats.
    std::ranges::sort(groups, {}, [](const Group& group) {
        return std::tuple(group.style.facesCamera, -group.distance, group.first);
    });
    for (const Group& group : groups) {
        for (std::size_t i = group.first; i < group.end; ++i) AppendCorners(quads[i]);
    }
    buffer.Fill(corners);
    DrawGroups(view);

    // Clearing keeps the capacity, from which Fill takes the size of its storage.
    quads.clear();
    groups.clear();
    corners.clear();
}

void QuadPass::AddBlobs(const View& view, const std::vector<Bounds>& casters) {
    const float ground = view.lighting.shadowArea.min.y;
    for (const Bounds& caster : casters) {
        // A caster 0.35 m above the ground gets 1 - 0.35 / 0.7 = 0.5, which halves the blob's
        // alpha to 0.25.
        const float strength = Clamp01(1 - (caster.min.y - ground) / kBlobFadeHeight);
        if (strength == 0) continue;
        // A quad's right and up are half extents, so a caster 1 m wide gets a blob that reaches
        // 0.6 + 0.25 = 0.85 m to each side.
        const Vec3 center = caster.Center(), reach = caster.Size() * 0.6f + kBlobMargin;
        quads.push_back({{center.x, ground + kBlobLift, center.z},
                         kRight * reach,
                         kForward * reach,
                         kBlobColor.WithAlpha(kBlobColor.a * strength)});
    }
    // Negated in the sort, INFINITY puts the blobs before all other groups with the same
    // facesCamera.
    if (!quads.empty()) groups.push_back({.style = {SoftDot()}, .end = quads.size(), .distance = INFINITY});
}

void QuadPass::AddRenderer(const View& view, QuadRenderer& renderer) {
    const int layer = renderer.Owner().layer;
    if (!view.camera.cullingMask.Has(layer)) return;
    const std::size_t first = quads.size();
    const QuadStyle style = renderer.AppendQuads(quads, view.camera.Owner().Rotation());

    Bounds bounds;
    for (const WorldQuad& quad : std::span(quads).subspan(first)) {
        const Vec3 reach = glm::abs(quad.right) + glm::abs(quad.up);
        bounds.Include(quad.center - reach);
        bounds.Include(quad.center + reach);
    }
    // A renderer that appended nothing leaves here, before quads[first] is read. The quads of one
    // that is out of sight stay in the list, but without a group they never become corners.
    if (bounds.IsEmpty() || !view.frustum.Touches(bounds)) return;

    // To the plane, not to the centre, so that the layers of a sign keep their order from every side. It is rounded to
    // leave pictures in one plane in the order in which they were shown.
    constexpr float kStepsPerMetre = 2000;
    const Vec3 normal = glm::cross(Normalized(quads[first].right), Normalized(quads[first].up));
    // The layers of an effect share a place, and so keep their order however their particles fly.
    const Vec3 place = style.facesCamera ? renderer.Owner().Position() : bounds.Center();
    // Distances of 3.0001 m and 3.0002 m both round to 6000 steps, and the sort then falls back on
    // first.
    const float distance = std::round(std::abs(glm::dot(place - view.eye, normal)) * kStepsPerMetre);
    groups.push_back({style, layer, first, quads.size(), distance});
}

void QuadPass::AppendCorners(const WorldQuad& quad) {
    const Vec4 color(Vec3(ToVector(quad.color)) * quad.color.a, quad.color.a);
    // Two triangles. Place (0, 0) is the corner at -right and +up and takes uv.min, so v grows
    // downwards.
    for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 position = quad.center + quad.right * (2 * at.x - 1) + quad.up * (1 - 2 * at.y);
        corners.push_back({position, quad.uv.min + quad.uv.Size() * at, color});
    }
}

void QuadPass::DrawGroups(View& view) const {
    program.Use();
    glBindVertexArray(vertexArray);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // A picture may lie right on a surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);

    int drawn = 0, waiting = 0;
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        waiting += static_cast<int>(group->end - group->first);
        const auto next = group + 1;
        // Only neighbours are joined, since blending depends on the sorted order. Matching groups
        // of 3 and 2 quads, then a different one of 4, give a call for 30 vertices from 0 and one
        // for 24 from 30.
        if (next != groups.end() && next->style.texture == group->style.texture && next->layer == group->layer)
            continue;

        PerRun<TextureCache>().Bind(group->style.texture, Sampling::Shrinkable);
        view.SetLayer(group->layer);
        glDrawArrays(GL_TRIANGLES, drawn * kCornersPerQuad, waiting * kCornersPerQuad);
        view.Count(2 * waiting);
        drawn += std::exchange(waiting, 0);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}
