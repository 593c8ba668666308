#include "engine/render/gl/SurfacePass.h"

#include <utility>

#include <fmt/core.h>

#include <string>

#include "engine/core/PerRun.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/TextureCache.h"

namespace {

constexpr float kRimLight = 1.1f;
// About the depth of a head or a body, in metres.
constexpr float kOwnShadowDepth = 0.55f;
// Metres within which shading each pixel shows.
constexpr float kCloseRange = 4;
// Of a software rasteriser's work. Smaller steps hold less in memory and feed its threads sooner, but each is awaited.
constexpr int kTrianglesPerStep = 12500;

std::string Stage(const char* direction, const char* body) {
    return fmt::format("#define PASSED {}\n{}{}", direction, SurfaceShader::kPassed, body);
}

// A software rasteriser's other threads stand idle until a flush, and all that they have yet to draw is held in memory.
// So this stays one flush ahead of them, and no more. On a phone it would be very dear.
void FlushInStep(GLsync& latest) {
    constexpr GLuint64 kPatienceNanoseconds = 1'000'000'000;
    const GLsync previous = std::exchange(latest, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (previous) glClientWaitSync(previous, 0, kPatienceNanoseconds);
    glDeleteSync(previous);
}

}  // namespace

SurfacePass::SurfacePass()
    : inSoftware(std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {}

SurfacePass::Variant::Variant(Features features)
    : program(Stage("out", SurfaceShader::kVertex), Stage("in", SurfaceShader::kFragment),
              fmt::format("#define TEXTURED {:d}\n#define PER_PIXEL {:d}\n#define SHADOW_TAPS {}\n{}",
                          features.textured, features.lightsEachPixel, features.shadowTaps, SurfaceShader::kShared)),
      finish(program.Uniform("finish")),
      shadowLift(program.Uniform("shadowLift")) {
    program.Use();
    glUniform1i(program.Uniform("shadowMap"), ShadowMap::kTextureUnit);
}

// Small, far triangles cost the most pixels for what they show, since pixels are shaded in blocks, and need the least.
// A tap of the shadow map costs as much as all the lighting, and several only show on a wide surface close by.
SurfacePass::Features SurfacePass::FeaturesFor(const DrawItem& item, const View& view) {
    const float distance = glm::distance(view.eye, glm::clamp(view.eye, item.bounds.min, item.bounds.max));
    const bool isClose = distance < kCloseRange;
    const bool looksFine = item.grain == Grain::Fine || glm::length(item.bounds.Size()) < distance / 4;
    const bool isWideAndClose = isClose && item.isScenery && !looksFine;
    const int leastTaps = looksFine && !isClose ? 0 : 1;
    return {.textured = item.material->texture != nullptr,
            .lightsEachPixel = isClose && item.grain != Grain::Broad && view.detail.lightsEachPixel,
            .shadowTaps = isWideAndClose ? view.detail.shadowTaps : leastTaps};
}

void SurfacePass::Draw(View& view, const DrawList& list, const std::vector<DrawItem>& items) {
    int triangles = 0;
    GLsync previousFlush = nullptr;
    for (const DrawItem& item : items) {
        const Material& material = *item.material;
        const Features features = FeaturesFor(item, view);
        const Variant& variant = variants.try_emplace(features, features).first->second;
        variant.program.Use();
        if (features.textured) PerRun<TextureCache>().Bind(material.texture, Sampling::Tiled);

        // A wall or a road seen at a slant would be all rim.
        glUniform2f(variant.finish, material.shading == Shading::Glass, item.isScenery ? 0 : kRimLight);
        variant.program.SetTint(material.color);
        glUniform1f(variant.shadowLift, item.ignoresOwnShadow ? kOwnShadowDepth : 0);
        list.Draw(item, variant.program, view);

        if (!inSoftware) continue;
        const int before = std::exchange(triangles, triangles + item.mesh->triangles);
        const auto hasPassed = [&](int multipleOf) { return before / multipleOf != triangles / multipleOf; };
        if (hasPassed(kTrianglesPerStep)) {
            FlushInStep(previousFlush);
        } else if (view.detail.samples == 0 && hasPassed(kTrianglesPerStep / 2)) {
            // Without multisampling the threads run dry twice as soon.
            glFlush();
        }
    }
    glDeleteSync(previousFlush);
}
