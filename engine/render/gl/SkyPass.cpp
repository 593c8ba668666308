/*
 * Draws the sky as a fan of four triangles whose corners come from gl_VertexID, and colours each
 * pixel by its direction alone. It belongs after the solid meshes, whose depths then hide it.
 */
#include "engine/render/gl/SkyPass.h"

namespace {

// A pyramid that stands on the horizon, infinitely far away. Below it the framebuffer keeps the horizon's colour.
constexpr int kSides = 4;
// A w of 0 drops the camera's position, so the sky never comes nearer. Taking w as z gives a depth
// of 1, and the factor pulls it just inside the far plane.
constexpr const char* kVertexShader = R"(
const vec3 kFan[] = vec3[](vec3(0, 1, 0), vec3(1, 0, 0), vec3(0, 0, 1), vec3(-1, 0, 0), vec3(0, 0, -1), vec3(1, 0, 0));
out vec3 sight;

void main() {
    sight = kFan[gl_VertexID];
    gl_Position = (worldToClip * vec4(sight, 0)).xyww;
    gl_Position.z *= .9999999;
})";

// The last term of sky is the sun's disc, which falls to half its brightness about 3.2 degrees
// from the centre.
constexpr const char* kFragmentShader = R"(
in vec3 sight;
out vec4 pixel;

void main() {
    vec3 direction = normalize(sight);
    float height = max(direction.y, 0.);
    // Red gives way first and green last, so that the way from a warm horizon to a blue zenith is not through grey.
    vec3 warmth = 1. / (1. + height * vec3(2.8, 1.5, 4.));
    vec3 sky = mix(zenithColor, horizonColor, warmth * warmth * (1. - height));

    float fromSun = 1. - dot(direction, toSun);
    // None at the horizon, which has to match the haze.
    float glow = min(height * 6., 1.) / (1. + 24. * fromSun);
    // Brightened first, since yellow mixed straight into blue is green.
    sky = mix(sky + (1. - sky) * glow * .6, sunGlowColor, glow * .85) + .5 / (1. + 4e5 * fromSun * fromSun);
    pixel = vec4(sky, 1);
})";

}  // namespace

SkyPass::SkyPass() : program(kVertexShader, kFragmentShader, kViewBlock) {}

void SkyPass::Draw(View& view) const {
    program.Use();
    glDepthRangef(0, 1);
    // The pyramid is seen from inside.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_FAN, 0, kSides + 2);
    glEnable(GL_CULL_FACE);
    view.Count(kSides);
}
