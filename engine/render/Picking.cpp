#include "engine/render/Picking.h"

#include <glm/gtx/intersect.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Posing.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

bool NeedsPosing(const MeshRenderer& renderer, const Mesh& mesh) {
    return !mesh.skin.empty() || dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

// The nearest front face that the ray meets between the two distances, in the ray's units. `corner` gives a vertex's
// place in the ray's space; `mirrored` says that the faces are drawn the other way round there.
template <class Corner>
std::optional<float> NearestFace(const Mesh& mesh, Corner&& corner, const Ray& ray, bool mirrored, float from,
                                 float to) {
    std::optional<float> nearest;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const Vec3 a = corner(mesh.indices[first]);
        Vec3 b = corner(mesh.indices[first + 1]), c = corner(mesh.indices[first + 2]);
        if (mirrored) std::swap(b, c);
        // A face seen from behind is not drawn.
        if (glm::dot(glm::cross(b - a, c - a), ray.direction) >= 0) continue;
        Vec2 where;
        float distance = 0;
        if (glm::intersectRayTriangle(ray.origin, ray.direction, a, b, c, where, distance) && distance > from &&
            distance < nearest.value_or(to)) {
            nearest = distance;
        }
    }
    return nearest;
}

}  // namespace

std::optional<DrawnHit> NearestDrawn(const Camera& camera, const Ray& ray) {
    const Vec3 eye = camera.Owner().Position();
    std::optional<DrawnHit> nearest;
    std::vector<PosedVertex> posed;
    MeshRenderer::Enabled().ForEach([&](MeshRenderer& renderer) {
        if (!renderer.IsShownBy(camera) || !renderer.material.IsSolid()) return;
        const Mesh& mesh = *renderer.MeshSeenFrom(eye);
        const float to = nearest ? nearest->distance : camera.farClip;
        const Mat4& world = renderer.Owner().WorldMatrix();
        std::optional<float> distance;
        if (NeedsPosing(renderer, mesh)) {
            posed.clear();
            AppendPose(posed, renderer, mesh);
            const auto at = [&](std::uint32_t index) { return posed[index].position; };
            distance = NearestFace(mesh, at, ray, glm::determinant(world) < 0, camera.nearClip, to);
        } else {
            // In the mesh's own space, where a face is drawn from the side that it faces, however it is placed. A
            // distance along the ray is the same there as in the world: metres.
            const Mat4 toLocal = glm::inverse(world);
            const Ray local{toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)};
            const auto at = [&](std::uint32_t index) { return mesh.vertices[index].position; };
            distance = NearestFace(mesh, at, local, false, camera.nearClip, to);
        }
        if (distance) nearest = DrawnHit{renderer, *distance};
    });
    return nearest;
}
