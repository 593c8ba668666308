#pragma once

#include "engine/physics/CharacterController.h"
#include "game/player/CharacterControllerRotation.h"

// Walks, sprints and jumps the player's body, and has the desk tidied on a throw. Its object needs a
// CharacterController, and its scene a PlayerController.
class PlayerMovement final : public Component {
public:
    float MoveSpeed = 4;
    float SprintSpeed = 8;
    float SpeedChangeRate = 10;  // Per second, for both speed and direction.
    float JumpHeight = 2;
    float Gravity = -9.8f;
    Ref<CharacterControllerRotation> characterRotation;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void CheckGround();
    void Walk(float seconds);
    float StepSpeed() const;

    Ref<CharacterController> _controller;
    Vec2 _moveInput;
    bool _sprint = false;
    bool _jump = false;
    bool _isGrounded = false;
    Vec3 _inputDir;
    Vec3 _velocity;  // Only ever vertical.
    float _currentSpeed = 0, _targetSpeed = 0;
};
