/*
 * Draws outlines in two rounds over the same items. The first marks every silhouette in the
 * stencil without colour, and the second draws the swollen meshes outside those marks. All marks
 * come before any line, so one object's line does not cross another outlined object.
 */
#include "engine/render/gl/OutlinePass.h"

#include "engine/render/gl/Stencil.h"

namespace {

// Uses `normal` as it is, in the world, since outlined items are always posed. Multiplying by
// place.w cancels the perspective division, so the line is equally wide at any distance.
constexpr const char* kVertexShader = R"(
uniform float width;  // In clip space, upwards.

void main() {
    // Nearer than the mesh, so that the line is not lost in the table that the mesh lies on.
    vec4 place = worldToClip * vec4(mix((model * vec4(position, 1)).xyz, eye, .03), 1);
    vec4 outward = worldToClip * vec4(normal, 0);
    vec2 onScreen = (outward.xy - place.xy / place.w * outward.w) * vec2(aspect, 1);
    place.xy += onScreen / max(length(onScreen), 1e-4) / vec2(aspect, 1) * width * place.w;
    gl_Position = place;
})";

constexpr const char* kFragmentShader = R"(
uniform vec4 tint;
out vec4 pixel;

void main() { pixel = tint; })";

// Clip space is 2 high. A width of 3 becomes about 0.0083, which is 3 pixels on a picture 720 high
// and 6 on one of 1440.
constexpr float kClipUnitsPerPixel = 2.f / 720;

}  // namespace

OutlinePass::OutlinePass() : program(kVertexShader, kFragmentShader), width(program.Uniform("width")) {}

void OutlinePass::Draw(View& view, const DrawList& list) const {
    program.Use();
    {
        const Stencil stencil(Stencil::kNone, Stencil::kOutlined);
        SetColorWrites(false);
        glUniform1f(width, 0);
        for (const auto& [item, profile] : list.outlined) list.Draw(item, program, view);
        SetColorWrites(true);
    }

    // Marking the line too keeps it from being blended twice where the swollen mesh overlaps itself.
    const Stencil stencil(Stencil::kOutlined, Stencil::kOutlined | Stencil::kRevealed);

    for (const auto& [item, profile] : list.outlined) {
        program.SetTint(profile.color);
        glUniform1f(width, profile.width * kClipUnitsPerPixel);
        list.Draw(item, program, view);
    }
}
