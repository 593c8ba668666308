/*
 * Holds the GLSL text from which each variant of the surface program is put together. The defines
 * choose among three routes: Light runs for each pixel, or for each vertex with the shadow still
 * looked up per pixel, or everything including the shadow is settled per vertex. In all of them
 * Develop turns linear light into display colour, and the fragment shader then applies the texture
 * and the haze. kPassed is compiled into both stages, so what one writes matches what the other
 * reads.
 */
#pragma once

// The shader of lit and glass meshes. It is compiled with TEXTURED, PER_PIXEL and SHADOW_TAPS defined, since a
// software rasteriser runs both sides of every branch.
namespace SurfaceShader {

// In Light, mirrorHeight is the upward part of the mirrored view direction. At full gloss the fill
// is scaled by 0.55 where that points well down, by about 1.71 at 0.15, just above the horizon,
// and by 1.2 straight up. The sun's wrap lights surfaces until the dot product falls to about
// -0.15, and its curve lifts 0.5 to 0.625 but leaves 1 alone. In Develop, light up to 0.7 passes
// the knee unchanged, while 1.1 becomes 0.7 + 0.4 / 2 = 0.9 before the root.
inline constexpr const char* kShared = R"(
// The least gloss of any vertex, and the strength of the rim light.
uniform vec2 finish;
uniform highp sampler2DShadow shadowMap;

struct Shade {
    vec3 fill, sun;  // Linear light, the second of which a shadow takes away.
    float alpha;
};

Shade Light(vec4 albedo, float gloss, vec3 normal, vec3 toEye) {
    float facing = dot(normal, toEye);
    float grazing = 1. - clamp(facing, 0., 1.);
    float fresnel = grazing * grazing * grazing;

    // Gloss mirrors a sky that is bright just above the horizon and a dark ground, which is what makes brass look like metal.
    float mirrorHeight = 2. * facing * normal.y - toEye.y;
    float mirrored = smoothstep(-.25, .15, mirrorHeight) * (1.25 - .6 * mirrorHeight) - .45;
    vec3 fill = mix(groundFill, skyFill, normal.y * .5 + .5) * (1. + gloss * mirrored);
    vec3 rim = (albedo.rgb * .85 + .15) * skyFill * (fresnel * finish.y * (normal.y * .5 + .7));

    // The sun wraps a little round the form and soon reaches its strength, as a cartoon's does.
    float sun = clamp(dot(normal, toSun) * .87 + .13, 0., 1.);
    sun *= 1.5 - .5 * sun;
    float aligned = max(dot(normal, normalize(toSun + toEye)), 0.);
    float highlight = aligned / (mix(8., 40., gloss) * (1. - aligned) + aligned);
    highlight *= highlight * gloss;

    return Shade(albedo.rgb * fill + rim, sunLight * sun * (albedo.rgb + highlight),
                 mix(albedo.a, 1., min(gloss * (fresnel * .6 + highlight * .5), 1.)));
}

// From linear light to sRGB. The brightest light rolls off instead of clipping, so that cream stays cream.
vec3 Develop(vec3 light) {
    const float kKnee = .7;
    vec3 excess = max(light - kKnee, 0.);
    vec3 root = sqrt(min(light, kKnee) + excess / (1. + excess / (1.1 - kKnee)));
    return mix(root, sqrt(root), .15);  // Within a hundredth of a gamma of 2.2.
}
)";

// What the vertex shader hands on; PASSED is `out` there and `in` in the fragment shader.
inline constexpr const char* kPassed = R"(
#if SHADOW_TAPS > 0
PASSED vec3 shadowPlace;
#endif
#if TEXTURED
PASSED vec2 texturePlace;
#endif
#if PER_PIXEL
PASSED vec4 albedo, normalAndGloss, toEyeAndGlow;
#elif SHADOW_TAPS > 0
PASSED vec4 inShade;
PASSED vec3 inSun;
#else
PASSED vec4 shaded;
#endif
)";

// The shadow is looked up 1.6 texels out along the normal, so that a surface does not shade itself
// through the map's coarseness. A glow of 1 replaces the light with the plain paint, in sun and
// shade alike, so shadows no longer show on it. On the middle route both ends are developed here,
// and the fragment shader only has to mix two finished colours.
inline constexpr const char* kVertex = R"(
uniform vec4 tint;
uniform float shadowLift;  // Metres towards the sun from which the shadow is looked up.

void main() {
    vec3 place = (model * vec4(position, 1)).xyz;
    vec3 outward = normalize(normalMatrix * normal);
    vec4 paint = color * tint;
    vec4 linearPaint = vec4(pow(paint.rgb, vec3(2.2)), paint.a);
    vec2 look = vec2(glowAndGloss.x, max(glowAndGloss.y, finish.x));

    gl_Position = worldToClip * vec4(place, 1);
    vec3 inShadowMap = (worldToShadowMap * vec4(place + outward * (1.6 * shadowTexelMetres) + toSun * shadowLift, 1)).xyz;
#if SHADOW_TAPS > 0
    shadowPlace = inShadowMap;
#endif
#if TEXTURED
    texturePlace = uv;
#endif
#if PER_PIXEL
    albedo = linearPaint;
    normalAndGloss = vec4(outward, look.y);
    toEyeAndGlow = vec4(eye - place, look.x);
#else
    Shade shade = Light(linearPaint, look.y, outward, normalize(eye - place));
#if SHADOW_TAPS > 0
    inShade = vec4(Develop(mix(shade.fill, linearPaint.rgb, look.x)), shade.alpha);
    inSun = Develop(mix(shade.fill + shade.sun, linearPaint.rgb, look.x));
#else
    vec3 light = shade.fill + shade.sun * texture(shadowMap, inShadowMap);
    shaded = vec4(Develop(mix(light, linearPaint.rgb, look.x)), shade.alpha);
#endif
#endif
}
)";

// PER_PIXEL needs SHADOW_TAPS to be 1 or 3, because sun is declared for those values only. The
// three offsets add up to zero, so the softer shadow stays where a single tap would put it. The
// texture multiplies the colour after Develop, and its alpha only decides whether the pixel is
// dropped. The inverse of gl_FragCoord.w is the clip-space w, which serves as the distance for the
// haze.
inline constexpr const char* kFragment = R"(
uniform sampler2D picture;

out vec4 pixel;

float SunAt(vec3 place, float x, float y) { return texture(shadowMap, place + vec3(vec2(x, y) * shadowTexel, 0)); }

void main() {
#if SHADOW_TAPS == 3
    float sun = (SunAt(shadowPlace, -.8, -.2) + SunAt(shadowPlace, .6, -.6) + SunAt(shadowPlace, .2, .8)) / 3.;
#elif SHADOW_TAPS == 1
    float sun = texture(shadowMap, shadowPlace);
#endif
#if PER_PIXEL
    Shade shade = Light(albedo, normalAndGloss.w, normalize(normalAndGloss.xyz), normalize(toEyeAndGlow.xyz));
    // At a multisampled edge the inputs are extrapolated, and may leave their range.
    vec3 light = mix(shade.fill + shade.sun * sun, albedo.rgb, clamp(toEyeAndGlow.w, 0., 1.));
    pixel = vec4(Develop(max(light, 0.)), shade.alpha);
#elif SHADOW_TAPS > 0
    pixel = vec4(mix(inShade.rgb, inSun, sun), inShade.a);
#else
    pixel = shaded;
#endif
#if TEXTURED
    vec4 texel = texture(picture, texturePlace);
    if (texel.a < .5) discard;
    pixel.rgb *= texel.rgb;
#endif
    pixel.rgb = mix(pixel.rgb, horizonColor, Haze(1. / gl_FragCoord.w));
}
)";

}  // namespace SurfaceShader
