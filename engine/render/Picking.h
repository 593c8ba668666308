#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

// The first thing drawn that a ray meets.
struct DrawnHit {
    Ref<MeshRenderer> renderer;
    float distance = 0;  // Metres along the ray.
};

// What a camera shows nearest along a ray, as the scene stands now: the solid meshes that it draws, each through the
// mesh that it draws at that distance and from the side that it draws, the figures as posed. What is see-through
// (glass, holograms, sprites, text, particles) hides nothing. It poses every figure on the way, so it is for a tap,
// not for every frame.
std::optional<DrawnHit> NearestDrawn(const Camera& camera, const Ray& ray);
