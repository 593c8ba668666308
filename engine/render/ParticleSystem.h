#pragma once

#include <vector>

#include "engine/core/Transient.h"
#include "engine/render/QuadRenderer.h"

// Throws out small pictures that face the camera, on game time. The whole effect grows and shrinks with its object's
// scale, and ends when the object is hidden.
class ParticleSystem : public QuadRenderer {
public:
    // Each particle draws its own value from between the two.
    struct Range {
        float min = 0, max = 0;
    };

    enum class Shape {
        // From a disc, along the object's forward axis.
        Cone,
        // From within a ball, outwards.
        Sphere,
    };

    bool playWhenShown = false;
    // Playing throws the burst at once, then `rate` particles a second for `duration` seconds, or until Stop if
    // looping.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool looping = false;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 20;  // Degrees from the axis.
    // Particles stay behind when the object moves, as a trail does.
    bool worldSpace = false;

    Range lifetime{1, 1};
    Range speed{1, 1};
    float gravity = 0;  // Metres a second squared, downwards in the world; fumes have less than none.
    float drag = 0;     // Per second.
    // Degrees a second. Particles that spin also start at a random angle.
    Range spin;

    Range size{0.1f, 0.1f};
    float endSizeFactor = 1;
    Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
    // The share of its life over which a particle appears.
    float fadeIn = 0;
    // Without one, a soft dot.
    TexturePtr texture;

    // Both also reach the systems on the object's descendants. Particles that are already out live on.
    void Play();
    void Stop();
    // While it emits or has particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    QuadStyle AppendQuads(std::vector<WorldQuad>& quads, Quat cameraRotation) override;

private:
    // Only how it started is kept: where it is now follows from its age, and is worked out when it is drawn.
    struct Particle {
        Vec3 origin, velocity;
        float age, lifetime, size, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void Emit();
    Vec3 PositionOf(const Particle& particle, float scale) const;

    Transient<std::vector<Particle>> particles;
    bool emitting = false;
    float secondsEmitting = 0, particlesOwed = 0;
};
