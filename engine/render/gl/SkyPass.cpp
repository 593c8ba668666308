#include "engine/render/gl/SkyPass.h"

namespace {

// One triangle that covers the picture, at the far plane.
constexpr const char* kVertexShader = R"(
out vec3 sight;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 1, 1);
    vec4 place = clipToWorld * vec4(gl_Position.xy, 0, 1);
    sight = place.xyz / place.w - eye;
})";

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
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    view.Count(1);
}
