/*
 * Throws out particles and turns them into quads. Begin and OnLateFrame call Emit, which draws a
 * particle's random values once; after that only its age changes. AppendQuads works out place,
 * size, turn and colour from that age, so a particle's path does not depend on the frame rate.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SoftDot.h"

namespace {

float Draw(ParticleSystem::Range range) { return CosmeticRandom().Range(range.min, range.max); }

// Evenly spread over the directions within that many radians of the forward axis.
Vec3 DirectionWithin(float angle) {
    // Bands of equal height on a sphere have equal areas, so an even draw of the height spreads
    // directions evenly. An angle of pi covers the whole sphere.
    const float forward = Draw({std::cos(angle), 1}), around = Draw({0, 2 * kPi});
    const float sideways = std::sqrt(std::max(0.f, 1 - forward * forward));
    return {sideways * std::cos(around), sideways * std::sin(around), forward};
}

template <class Visit>
void ForEachSystemBelow(const Object& object, Visit visit) {
    for (const Object* child : object.Children()) {
        if (const Ref<ParticleSystem> system = child->Get<ParticleSystem>()) visit(*system);
        // Goes on below children that have no system of their own.
        ForEachSystemBelow(*child, visit);
    }
}

}  // namespace

void ParticleSystem::Play() {
    Begin();
    ForEachSystemBelow(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    emitting = false;
    ForEachSystemBelow(Owner(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::OnEnable() {
    QuadRenderer::OnEnable();
    // If a Play has already begun it, a second Begin would throw the burst twice.
    if (playWhenShown && !IsPlaying()) Begin();
}

void ParticleSystem::OnDisable() {
    QuadRenderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    for (Particle& particle : particles) particle.age += seconds;
    // Comes before emitting, so new particles start at age 0 and are not aged by the frame that
    // made them.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) return;
    // Fractions carry over: at a rate of 24 and frames of 0.0625 seconds, 1.5 are owed, so one
    // comes out now and two in the next frame.
    for (particlesOwed += rate * seconds; particlesOwed >= 1; --particlesOwed) Emit();
    secondsEmitting += seconds;
    emitting = looping || secondsEmitting < duration;
}

void ParticleSystem::Begin() {
    // Another component's OnEnable may play this one before its own has run.
    if (!Owner().IsActive() || !IsEnabled()) return;
    particles.reserve(burst + static_cast<std::size_t>(rate * lifetime.max) + 2);
    // A system with only a burst never emits; its live particles alone keep IsPlaying true.
    emitting = rate > 0;
    secondsEmitting = 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Emit() {
    const bool isCone = shape == Shape::Cone;
    const Vec3 direction = DirectionWithin(isCone ? glm::radians(coneAngle) : kPi);
    // A cone flattens a random direction onto its disc. In a ball, volume grows with the cube of
    // the radius, so the cube root keeps the filling even: half the particles start beyond 0.79 of
    // the radius.
    Vec3 origin = radius * (isCone ? DirectionWithin(kPi) * Vec3(1, 1, 0) : direction * std::cbrt(Draw({0, 1})));
    Vec3 velocity = direction * Draw(speed);
    if (worldSpace) {
        origin = Owner().ToWorld(origin);
        // The zero leaves out the object's position but keeps its rotation and scale.
        velocity = Owner().WorldMatrix() * Vec4(velocity, 0);
    }
    const float angle = spin.min != 0 || spin.max != 0 ? Draw({0, 360}) : 0;
    particles.push_back({origin, velocity, 0, Draw(lifetime), Draw(size), angle, Draw(spin)});
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, float scale) const {
    const float age = particle.age;
    const bool drags = drag > 0.01f;
    // The integral of a speed that decays by exp(-drag * age). With a drag of 2, a particle thrown
    // at 3 metres a second never gets further than 1.5 metres. Near zero drag the division would
    // lose its precision, so the plain formulas take over.
    const float coasted = drags ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = gravity * (drags ? (age - coasted) / drag : age * age / 2);
    const Vec3 thrown = particle.origin + particle.velocity * coasted;
    // The fall is subtracted in world space, so it points straight down however the object is
    // turned.
    return (worldSpace ? thrown : Owner().ToWorld(thrown)) - kUp * fallen * scale;
}

QuadStyle ParticleSystem::AppendQuads(std::vector<WorldQuad>& quads, Quat cameraRotation) {
    // The length of the object's up axis stands for its whole scale.
    const float scale = glm::length(Vec3(Owner().WorldMatrix()[1]));
    const Vec3 right = cameraRotation * kRight, up = cameraRotation * kUp;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float halfSize = particle.size * Lerp(1.f, endSizeFactor, life) * scale / 2;
        const float angle = glm::radians(particle.angle + particle.spin * particle.age);
        const float cosine = std::cos(angle) * halfSize, sine = std::sin(angle) * halfSize;
        Color color = Lerp(startColor, endColor, life);
        // A fadeIn of 0 never gets here, so nothing is divided by zero.
        if (life < fadeIn) color.a *= life / fadeIn;
        quads.push_back({PositionOf(particle, scale), right * cosine + up * sine, up * cosine - right * sine, color});
    }
    return {.texture = texture ? texture : SoftDot(), .facesCamera = true};
}
