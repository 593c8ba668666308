/*
 * Works out once, in the constructor, what drawing one camera's picture needs, from the quality
 * level's detail to the matrices, and hands it to the shaders and to OpenGL. Upload sends the
 * values shared by the whole picture as one uniform block, while SetMirrored and SetLayer change
 * global OpenGL state that stays until the next call. The view keeps references to the camera and
 * the lighting, so both must outlive it.
 */
#include "engine/render/gl/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"

namespace {

// Indexed by Quality::Level(), so the order of the entries must follow the levels, the costliest
// first.
constexpr std::array<Detail, 3> kDetailByQuality{{
    {.samples = 4,
     .lightsEachPixel = true,
     .shadowTexelMetres = 0.026f,
     .shadowTaps = 3,
     .movingThingsCastShadows = true},
    {.samples = 2,
     .lightsEachPixel = false,
     .shadowTexelMetres = 0.034f,
     .shadowTaps = 1,
     .movingThingsCastShadows = true},
    {.samples = 0,
     .lightsEachPixel = false,
     .shadowTexelMetres = 0.05f,
     .shadowTaps = 1,
     .movingThingsCastShadows = false},
}};

// The nearest part of the depth range is left to the foreground.
constexpr float kForegroundDepth = 0.1f;

// kViewBlock as it lies in memory, where a number fills the gap behind a vec3.
struct alignas(16) Block {
    Mat4 worldToClip, worldToShadowMap;
    // In std140 a vec3 starts at a multiple of 16 bytes, so these are Vec4 here and the shaders
    // never see their w.
    Vec4 eye, toSun, sunLight, skyFill, groundFill, zenithColor, horizonColor;
    Vec3 sunGlowColor;
    float shadowTexelMetres;
    Vec2 shadowTexel;
    float hazeStart, hazePerMetre, aspect, seconds;
};

Vec4 Linear(Color color) { return glm::pow(ToVector(color), Vec4(2.2f)); }

// A texture's first row is its top and a framebuffer's is its bottom, so a target is drawn upside down.
Mat4 WorldToClip(const Camera& camera) {
    return glm::scale(Mat4(1), {1, camera.target ? -1 : 1, 1}) * camera.ViewProjection();
}

}  // namespace

// Members are initialised in the order the struct declares them: frustum reads worldToClip, and
// sun reads lighting and detail, so those must stay declared first.
View::View(const Camera& viewer)
    : camera(viewer),
      lighting(Lighting::Current()),
      detail(kDetailByQuality[Quality::Level()]),
      size(viewer.PixelSize()),
      eye(viewer.Owner().Position()),
      worldToClip(WorldToClip(viewer)),
      frustum(worldToClip),
      sun(lighting, detail.shadowTexelMetres) {}

void View::Upload(GLuint buffer) const {
    constexpr double kClockPeriod = 600;  // Keeps the shaders' clock precise.
    const Block block{
        .worldToClip = worldToClip,
        .worldToShadowMap = sun.WorldToMap(),
        .eye = {eye, 1},
        .toSun = {Normalized(lighting.toSun), 0},
        .sunLight = Linear(lighting.sunColor) * lighting.sunStrength,
        .skyFill = Linear(lighting.skyFill),
        .groundFill = Linear(lighting.groundFill),
        .zenithColor = ToVector(lighting.zenithColor),
        .horizonColor = ToVector(lighting.horizonColor),
        .sunGlowColor = ToVector(lighting.sunGlowColor),
        .shadowTexelMetres = sun.texelMetres,
        .shadowTexel = 1.f / Vec2(sun.size),
        .hazeStart = lighting.hazeStart,
        .hazePerMetre = 1 / (lighting.hazeEnd - lighting.hazeStart),
        .aspect = static_cast<float>(size.x) / size.y,
        .seconds = static_cast<float>(std::fmod(Time::Now(), kClockPeriod)),
    };
    // This also binds the buffer to the plain uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

// A mirrored model and an upside-down target each reverse the winding of triangles, so both
// together cancel out.
void View::SetMirrored(bool mirrored) const { glFrontFace(mirrored == (camera.target != nullptr) ? GL_CW : GL_CCW); }

// Foreground layers get depths 0 to 0.1 and the rest 0.1 to 1, so the world cannot cover the
// foreground however near it comes.
void View::SetLayer(int layer) const {
    const bool inForeground = camera.foregroundMask.Has(layer);
    glDepthRangef(inForeground ? 0 : kForegroundDepth, inForeground ? kForegroundDepth : 1);
}
