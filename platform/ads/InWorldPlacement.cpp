/*
 * Runs one placement frame by frame: it requests an ad once the service has a viewer, draws the
 * poster when the request is filled, then reports taps on it and a single impression. The request
 * is not repeated if it fails. Clicks go on being counted after the impression.
 */
#include "platform/ads/InWorldPlacement.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Picking.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/ads/GadsmeStandIn.h"
#include "platform/ads/TestAdArt.h"

namespace platform {
namespace {

// An ad counts once it has been in view this long without a break.
constexpr float kSecondsToCount = 1;

}  // namespace

void InWorldPlacement::OnFrame() {
    GadsmeStandIn& service = PerRun<GadsmeStandIn>();
    const Ref<Camera> camera = service.Viewer();
    if (!camera) return;
    if (!std::exchange(requested, true)) {
        service.fill.Answer([self = Ref(this)](bool filled) {
            if (self && filled) self->Fill();
        });
    }
    if (!picture) return;

    if (const auto tap = service.Tap(); tap && IsTappedThrough(*camera, camera->ScreenPointToRay(*tap)))
        service.CountClick(id);
    if (counted) return;
    // One frame out of view starts the count again from zero: 0.9 seconds seen, a glance away and
    // 0.9 more earn nothing.
    secondsInView = IsInViewOf(*camera) ? secondsInView + Time::RealDelta() : 0;
    counted = secondsInView >= kSecondsToCount;
    if (counted) service.CountImpression(id, "display");
}

void InWorldPlacement::Fill() {
    picture = Owner().AddChild("InWorldAd");
    SpriteRenderer& sprite = picture->Add<SpriteRenderer>();
    sprite.texture = TestAdArt::Poster(TestProduct::Next(), size.x / size.y);
    sprite.size = size;
}

bool InWorldPlacement::IsInViewOf(const Camera& camera) const {
    const Vec3 center = Owner().Position();
    // The camera must be behind the face to read it: from 5 metres straight behind, the dot
    // product is 5, and from in front it is negative. Only the centre is then tested against the
    // screen.
    if (glm::dot(center - camera.Owner().Position(), Owner().Forward()) <= 0) return false;
    const std::optional<Vec2> onScreen = camera.WorldToScreen(center);
    return onScreen && Rect{{}, camera.PixelSize()}.Contains(*onScreen);
}

std::optional<float> InWorldPlacement::FaceAlong(const Ray& ray) const {
    const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
    const Vec3 origin = toLocal * Vec4(ray.origin, 1), direction = toLocal * Vec4(ray.direction, 0);
    // The ray must start where local z is negative and head towards the face. With the object
    // scaled by 2, a start 4 metres away is at local z -2 and a straight direction has z 0.5,
    // which still gives 4.
    if (origin.z >= 0 || direction.z <= 0) return std::nullopt;
    // The same along the ray in the world, where its direction is of unit length: metres.
    const float distance = -origin.z / direction.z;
    if (!Rect{-size / 2.f, size / 2.f}.Contains(origin + direction * distance)) return std::nullopt;
    return distance;
}

bool InWorldPlacement::IsTappedThrough(const Camera& camera, const Ray& ray) const {
    const std::optional<float> face = FaceAlong(ray);
    if (!face) return false;
    const std::optional<DrawnHit> drawn = NearestDrawn(camera, ray);
    return !drawn || drawn->distance >= *face;
}

}  // namespace platform
