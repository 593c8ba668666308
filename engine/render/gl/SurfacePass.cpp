#include "engine/render/gl/SurfacePass.h"

#include "engine/core/PerRun.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/TextureCache.h"

namespace {

constexpr float kRimLight = 1.1f;
// About the depth of a head or a body, in metres.
constexpr float kOwnShadowDepth = 0.55f;

std::string Prelude(const Detail& detail, bool textured) {
    return fmt::format("#define TEXTURED {:d}\n#define PER_PIXEL {:d}\n#define SHADOW_TAPS {}\n{}", textured,
                       detail.lightsEachPixel, detail.shadowTaps, SurfaceShader::kShared);
}

}  // namespace

SurfacePass::Variant::Variant(const Detail& detail, bool textured)
    : program(SurfaceShader::kVertex, SurfaceShader::kFragment, Prelude(detail, textured)),
      finish(program.Uniform("finish")),
      shadowLift(program.Uniform("shadowLift")) {
    program.Use();
    glUniform1i(program.Uniform("shadowMap"), ShadowMap::kTextureUnit);
}

void SurfacePass::Draw(View& view, const DrawList& list, const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        const Material& material = *item.material;
        const bool textured = material.texture != nullptr;
        const Variant& variant = variants.try_emplace({view.quality, textured}, view.detail, textured).first->second;
        variant.program.Use();
        if (textured) PerRun<TextureCache>().Bind(material.texture, Sampling::Tiled);

        // A wall or a road seen at a slant would be all rim.
        glUniform3f(variant.finish, material.shading == Shading::Unlit, material.shading == Shading::Glass,
                    item.isScenery ? 0 : kRimLight);
        variant.program.SetTint(material.color);
        glUniform1f(variant.shadowLift, item.ignoresOwnShadow ? kOwnShadowDepth : 0);
        list.Draw(item, variant.program, view);
    }
}
