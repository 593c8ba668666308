#pragma once

#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/QueueManager.h"
#include "game/player/InteractableMaker.h"
#include "game/player/InteractionHandler.h"
#include "game/player/PlayerMovement.h"
#include "game/tools/TollmereGameManager.h"
#include "game/ui/UIManager.h"

namespace scenes {

// The guest stands on the origin, and the player behind the desk looks along +z.
inline constexpr Vec3 kPlayerSpot{0, 0, -2.4f};
inline constexpr Vec3 kDeskSpot{0, 0, -0.95f};
inline constexpr Vec3 kDeskTop{0, 1, -0.95f};

// What the pieces of the gameplay scene are wired to.
struct Stage {
    PlayerMovement& player;
    // What the player holds hangs under the camera.
    Camera& camera;
    InteractionHandler& aim;
    UIManager& hud;
    TollmereGameManager& hub;
    QueueManager& line;
    // For sounds that must outlast what makes them.
    AudioSource& speaker;

    void PlayOn(SceneEvent<>& event, art::Sound sound) const;
    std::function<void()> Plays(art::Sound sound) const;
};

// What the HUD says of an object while it is aimed at, and while it is a tool that has been picked up.
class Caption final : public Component {
public:
    explicit Caption(std::string whenAimedAt, std::string whenHeld = {})
        : aimedAt(std::move(whenAimedAt)), held(std::move(whenHeld)) {}

    std::string aimedAt, held;
};

// A child that shows a mesh, on its parent's layer.
Object& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {}, Vec3 eulerDegrees = {});

// A soft patch under a thing that lies on the desk, for a footprint of that size. The sun's shadows are too coarse to
// hold it down, and the lowest quality has none.
void AddContactShadow(Object& thing, Vec2 footprint, float yaw = 0);

// Makes the object something to aim at within a box of its own space, outlined together with its children.
InteractableMaker& MakeInteractable(Object& object, Bounds box, Caption caption);
// The same without the box, for an object that is given colliders of its own.
InteractableMaker& MakeInteractable(Object& object, Caption caption);
// Gives the object a collider around each piece of its models, its children's included, so that the aim picks it where
// it shows and nowhere else. Hidden models count too: a control may swap its looks.
void FitCollidersToModels(Object& object);
// A box of that size that stands on the origin.
Bounds Standing(Vec3 size);

// The pieces, each in the source file of its name.
void BuildLine(const Stage& stage, Object& doorPartA, Object& doorPartB);
void BuildDesk(const Stage& stage);
void BuildRulesBoard(const Stage& stage);
void BuildScanner(const Stage& stage);
void BuildTools(const Stage& stage);
void BuildGuard(const Stage& stage);

}  // namespace scenes
