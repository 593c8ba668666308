/*
 * Picks the main camera and converts between the world and the picture. Rays, projected points and
 * ViewProjection all take their measures from PixelSize and HalfHeight, so they agree on the
 * aspect and the widened angle.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/render/gl/Painter.h"

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    Enabled().ForEach([&](Camera& camera) {
        if (!main && !camera.target) main = &camera;
    });
    if (main) return main;

    // While a scene is being created, its camera may not have had its OnEnable yet.
    const Ref<Object> holder = FindObject([](const Object& object) {
        const Ref<Camera> camera = object.Get<Camera>();
        return camera && camera->IsEnabled() && !camera->target;
    });
    return holder ? holder->Get<Camera>() : nullptr;
}

void Camera::Render() const {
    if (target && Host::Current().HasGraphics()) PerRun<Painter>().DrawIntoTarget(*this);
}

Bitmap Camera::ReadPixels() const {
    return Host::Current().HasGraphics() ? PerRun<Painter>().ReadTarget(*this) : target->Pixels();
}

glm::ivec2 Camera::PixelSize() const {
    if (target) return {target->Pixels().width, target->Pixels().height};
    // At least 1 by 1, because the methods below divide by the width and the height.
    return glm::max(Host::Current().ScreenSize(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 size = PixelSize();
    // Both axes are divided by the height, as pixels are square. On an 800 by 600 picture, (400,
    // 300) gives a slope of 0, and (400, 600) gives HalfHeight straight up.
    const Vec2 slope = (2.f * point - size) / size.y * HalfHeight();
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // Dividing by a negative w would mirror a point behind the camera into the picture.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(PixelSize());
}

Mat4 Camera::ViewProjection() const {
    const Vec2 size = PixelSize();
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
    return glm::perspective(2 * std::atan(HalfHeight()), size.x / size.y, nearClip, farClip) * view;
}

float Camera::HalfHeight() const {
    const Vec2 size = PixelSize();
    // With a narrowestAspect of 1.6, an 800 by 1000 picture gives a factor of 2: the sides then
    // lie at 2 * 0.8 = 1.6 tangents, just as at full width.
    return std::tan(glm::radians(fieldOfView) / 2) * std::max(narrowestAspect * size.y / size.x, 1.f);
}
