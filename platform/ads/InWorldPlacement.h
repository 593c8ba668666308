#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"

class Camera;

namespace platform {

// A billboard's face, which the in-world ad service covers with an ad. The face is centred on the object and is read
// along its forward axis; put it just in front of whatever the scene shows there until then.
class InWorldPlacement : public Component {
public:
    InWorldPlacement(std::string placementId, Vec2 metres) : id(std::move(placementId)), size(metres) {}

    std::string id;
    Vec2 size;

    bool IsFilled() const { return static_cast<bool>(picture); }

private:
    void OnFrame() override;
    void Fill();
    bool IsInViewOf(const Camera& camera) const;
    // How far along the ray it meets the face, if it does.
    std::optional<float> FaceAlong(const Ray& ray) const;
    // As a real in-world ad does, it takes a tap only where it is seen: nothing drawn may lie in front of it.
    bool IsTappedThrough(const Camera& camera, const Ray& ray) const;

    Ref<Object> picture;
    bool requested = false, counted = false;
    float secondsInView = 0;
};

}  // namespace platform
