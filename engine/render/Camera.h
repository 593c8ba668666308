#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Rostered.h"
#include "engine/render/RenderTexture.h"

// Looks along its object's forward axis. The main camera is drawn to the screen; any other draws only when asked to.
class Camera : public Rostered<Camera> {
public:
    // Of the enabled cameras without a target, the one that was enabled first.
    static Ref<Camera> Main();

    float fieldOfView = 70;  // Vertical, in degrees.
    // On a picture narrower than this width over height, the view grows taller and so keeps its sides.
    float narrowestAspect = 0;
    float nearClip = 0.1f, farClip = 300;
    LayerMask cullingMask = kAllLayers;
    // Drawn over everything else however close that is, as a tool in the hand should be.
    LayerMask foregroundMask;
    // A plain backdrop in place of the sky.
    std::optional<Color> background;
    std::shared_ptr<RenderTexture> target;

    // Draws into the target now, even while disabled.
    void Render() const;
    // What the target shows, as RGB. There must be a target.
    Bitmap ReadPixels() const;

    // Of the target, or else of the screen.
    glm::ivec2 PixelSize() const;
    Ray ScreenPointToRay(Vec2 point) const;
    // Empty for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    // From the world to clip space.
    Mat4 ViewProjection() const;

private:
    // The tangent of half the vertical angle that is really shown.
    float HalfHeight() const;
};
