/*
 * Draws holograms with one shader that lights up their edges and sends lines up their height. The
 * stencil links the two public steps: DrawRigid marks its pixels as revealed, and DrawSkinned
 * leaves marked pixels alone, so it has to run second.
 */
#include "engine/render/gl/HologramPass.h"

#include "engine/render/gl/Stencil.h"

namespace {

// Black paint gives a tone of 0.7 and white one of 1.2.
constexpr const char* kVertexShader = R"(
out vec3 outward, toEye;
out float tone;

void main() {
    vec4 place = model * vec4(position, 1);
    outward = normalize(normalMatrix * normal);
    toEye = eye - place.xyz;
    // A trace of the paint keeps a face a face.
    tone = .7 + .5 * dot(color.rgb, vec3(.3, .5, .2));
    gl_Position = worldToClip * place;
})";

// `grazing` runs from 0 where the surface faces the eye to 1 at its edge, and `rim` moves the look
// from `core` towards bright and opaque. `height` is the pixel's height in the world: 36 lines to
// the metre climb about 4 cm a second, and a brighter sweep climbs about 1.1 m a second, repeating
// every 2.5 m.
constexpr const char* kFragmentShader = R"(
uniform vec4 tint;
uniform vec2 core;  // Brightness and opacity where the surface faces the eye.
in vec3 outward, toEye;
in float tone;
out vec4 pixel;

void main() {
    float grazing = 1. - clamp(dot(normalize(outward), normalize(toEye)), 0., 1.);
    float rim = grazing * (.35 + .65 * grazing);
    float height = eye.y - toEye.y;
    float line = abs(fract(height * 36. - seconds * 1.5) * 2. - 1.);
    float sweep = max(1. - 12. * fract(seconds * .45 - height * .4), 0.);

    float brightness = mix(core.x * tone, 1.25, rim) * (.85 + .25 * line) + .3 * sweep;
    pixel = vec4(tint.rgb * brightness + rim * rim * .45, mix(core.y, 1., min(rim + sweep * .3, 1.)));
})";

// Brightness and opacity: a figure is dim and thin inside, so that its bright, solid items stand out.
constexpr Vec2 kRigidCore{1, 1}, kSkinnedCore{0.42f, 0.82f};

}  // namespace

HologramPass::HologramPass() : program(kVertexShader, kFragmentShader), core(program.Uniform("core")) {}

void HologramPass::DrawRigid(View& view, const DrawList& list) const {
    const Stencil stencil(Stencil::kNone, Stencil::kRevealed);
    glDepthMask(GL_TRUE);
    Draw(view, list, list.rigidHolograms, kRigidCore);
    glDepthMask(GL_FALSE);
}

void HologramPass::DrawSkinned(View& view, const DrawList& list) const {
    const Stencil stencil(Stencil::kRevealed, Stencil::kNone);
    // Depths first, so that only the outermost layer of clothes and limbs is blended.
    glDepthMask(GL_TRUE);
    // Both rounds use the same program and vertices, so that the second meets the very depths that
    // the first has left.
    SetColorWrites(false);
    Draw(view, list, list.skinnedHolograms, kSkinnedCore);
    SetColorWrites(true);
    glDepthMask(GL_FALSE);
    Draw(view, list, list.skinnedHolograms, kSkinnedCore);
}

void HologramPass::Draw(View& view, const DrawList& list, const std::vector<DrawItem>& items, Vec2 coreLook) const {
    // Must come before the uniforms, which are set on the program in use.
    program.Use();
    glUniform2fv(core, 1, &coreLook.x);
    for (const DrawItem& item : items) {
        program.SetTint(item.material->color);
        list.Draw(item, program, view);
    }
}
