#include "game/player/PlayerMovement.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/player/PlayerController.h"
#include "game/tools/TollmereGameManager.h"

namespace {

// A gently pushed stick moves the player at fixed low speeds.
constexpr float kFirmTilt = 0.5f, kGentleTilt = 0.2f;
constexpr float kGentleSpeed = 1, kCreepSpeed = 0.5f, kAirSpeed = 3;
// Keeps a standing player pressed to the ground.
constexpr float kGroundStickVelocity = -2;

}  // namespace

void PlayerMovement::OnFirstFrame() {
    _controller = Owner().Get<CharacterController>();
    PlayerController& input = *PlayerController::Instance();
    input.Init();
    Owner().tag = "Player";
    characterRotation->Initialize(Owner());

    input.OnMoveEvent.Subscribe(*this, [this](Vec2 value) { _moveInput = value; });
    input.OnSprintEvent.Subscribe(*this, [this] { _sprint = true; });
    input.OnSprintCancelledEvent.Subscribe(*this, [this] { _sprint = false; });
    input.OnJumpEvent.Subscribe(*this, [this] { _jump = true; });
    input.OnJumpCancelledEvent.Subscribe(*this, [this] { _jump = false; });
    // Tools subscribe only when they are taken, so the desk is tidied before a tool throws its copy.
    input.OnThrowEvent.Subscribe(*this, [] {
        if (const auto hub = TollmereGameManager::Instance()) hub->ResetTableAndHandObjects(true);
    });
}

void PlayerMovement::OnFrame() {
    const float seconds = Time::Delta();
    CheckGround();
    Walk(seconds);

    _velocity.y += Gravity * seconds;
    _controller->Move(_velocity * seconds);
    if (_jump && _isGrounded) {
        _jump = false;
        _velocity.y = std::sqrt(JumpHeight * -2 * Gravity);
    }
    if (_controller->IsGrounded() && _velocity.y < 0) _velocity.y = kGroundStickVelocity;
}

// Finds ground up to half a metre below the feet.
void PlayerMovement::CheckGround() {
    _isGrounded = Physics::SphereCast({Owner().Position() + kUp, -kUp}, 0.5f, 1, kAllLayers).has_value();
}

void PlayerMovement::Walk(float seconds) {
    const float blend = Clamp01(SpeedChangeRate * seconds);
    _targetSpeed = _moveInput == Vec2() ? 0 : _sprint ? SprintSpeed : MoveSpeed;
    _currentSpeed = Lerp(_currentSpeed, _targetSpeed, blend);
    _inputDir = Lerp(_inputDir, Normalized(Owner().Rotation() * Vec3(_moveInput.x, 0, _moveInput.y)), blend);
    _controller->Move(_inputDir * StepSpeed() * seconds);
}

float PlayerMovement::StepSpeed() const {
    if (!_isGrounded) return kAirSpeed;
    const float tilt = std::max(std::abs(_moveInput.x), std::abs(_moveInput.y));
    return tilt > kFirmTilt ? _currentSpeed : tilt > kGentleTilt ? kGentleSpeed : kCreepSpeed;
}
