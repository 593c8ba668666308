/*
 * Builds the input asset from the embedded JSON and connects its actions to callback targets. Each
 * registered target gets one subscription per action, and the registration keeps these so that
 * they can be undone later. Actions are looked up by name when they are needed, so the names in
 * the text and in the code have to agree, and a missing one ends in Fatal.
 */
#include "game/player/PlayerInputs.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// The code looks up the map "PlayerInput", its actions and "New Control Scheme" by these names.
// Renaming one here alone breaks its lookup: for the map in the constructor, for an action when a
// target is added.
constexpr std::string_view kActionMap = R"({
  "name": "PlayerInputs",
  "controlSchemes": [{"name": "New Control Scheme", "bindingGroup": "New Control Scheme", "devices": []}],
  "maps": [{"id": "6935a9bc-ab74-4cca-95fe-45846b290451", "name": "PlayerInput", "actions": [
    {"id": "57bd3744-6371-4875-a4f0-d75cc43a796c", "name": "Move", "type": "PassThrough",
     "expectedControl": "Vector2", "initialStateCheck": true, "bindings": [
      {"id": "bb5ddbf3-2a3c-44b2-94cd-c93f96ec4242", "name": "WASD", "path": "2DVector", "parts": [
        {"id": "b1df875a-4a07-43e6-871a-76cef5ab4485", "name": "up", "path": "<Keyboard>/w"},
        {"id": "56aa7a70-8a48-4737-b4c5-f97b855f3334", "name": "down", "path": "<Keyboard>/s"},
        {"id": "6a992e31-bd76-4b06-9e42-21f6b159cf60", "name": "left", "path": "<Keyboard>/a"},
        {"id": "4f117d09-80a1-4219-9ba2-be3c12a389d9", "name": "right", "path": "<Keyboard>/d"}]},
      {"id": "5a820a56-c399-4df5-9161-dfc1e0729fa6", "path": "<Gamepad>/leftStick"}]},
    {"id": "13e5078a-5a9a-4059-ba95-60ba2a0ba1f0", "name": "Jump", "type": "Button", "bindings": [
      {"id": "c81f0a25-c6b8-4a76-b673-248049b465c1", "path": "<Keyboard>/space"},
      {"id": "261dca85-79eb-477a-afc6-6d083da76f91", "path": "<Gamepad>/buttonSouth"}]},
    {"id": "6395549a-3a2e-450c-99f2-5a23410c336a", "name": "Sprint", "type": "Button", "bindings": [
      {"id": "ec8cb77b-49ff-4967-a5cf-d4ae160f3f0b", "path": "<Keyboard>/leftShift"},
      {"id": "91c1005e-fd9d-4e9a-9f43-dce93b232860", "path": "<Gamepad>/rightTrigger"}]},
    {"id": "2aab0199-bc94-42b3-b26d-78ab37d9fa0d", "name": "Interact", "type": "Button", "bindings": [
      {"id": "cd50c8b7-7fdb-4194-8700-2a17846f47a9", "path": "<Keyboard>/f"}]},
    {"id": "82eb4505-fa7d-4b2d-af23-9c9b04c9cd59", "name": "Throw", "type": "Button", "bindings": [
      {"id": "f4fc9c56-2b85-4a9f-897f-84063dbd254a", "path": "<Keyboard>/e"}]},
    {"id": "0eb5cf43-7157-462c-9cea-cb156ee915c4", "name": "Use", "type": "Button", "bindings": [
      {"id": "ac449856-e194-485f-9638-e33b58696442", "path": "<Keyboard>/q"}]},
    {"id": "b5d99738-614f-420f-8469-6c6955f2f9b9", "name": "Tap", "type": "Value",
     "expectedControl": "Vector2", "initialStateCheck": true, "bindings": [
      {"id": "d90679a9-2dca-4d42-a810-f1b4bc73be2d", "path": "<Mouse>/position"},
      {"id": "008193a9-7205-4d7e-9615-7dddd4592db9", "path": "<Touchscreen>/position"}]},
    {"id": "27a39f17-58e6-4562-ad51-cca7a2ae3bfa", "name": "TapOnPosition", "type": "Button", "bindings": [
      {"id": "55b693e4-d096-446b-b02c-fc27b8149f81", "path": "<Mouse>/leftButton"},
      {"id": "ec55d1f4-d8cb-4dbf-ad60-d9855fd22e9f", "path": "<Touchscreen>/Press"}]}
  ]}]
})";

using Target = PlayerInputs::IPlayerInputActions;
using enum PlayerInputs::Action;

// AddCallbacks walks this table, so an action without an entry here would never reach a target.
constexpr std::pair<PlayerInputs::Action, void (Target::*)(const ActionContext&)> kCallbacks[] = {
    {Move, &Target::OnMove},     {Jump, &Target::OnJump},
    {Sprint, &Target::OnSprint}, {Interact, &Target::OnInteract},
    {Throw, &Target::OnThrow},   {Use, &Target::OnUse},
    {Tap, &Target::OnTap},       {TapOnPosition, &Target::OnTapOnPosition},
};

// Turns a lookup that may fail into a reference. The dereference relies on Fatal not returning.
template <class T>
T& Required(T* found, std::string_view name) {
    if (!found) Fatal(fmt::format("The player's input actions lack \"{}\"", name));
    return *found;
}

}  // namespace

// Members are built in the order of their declaration, so asset must stay declared before
// PlayerInput, which reads it here.
PlayerInputs::PlayerInputs()
    : asset(InputActionAsset::FromJson(kActionMap)), PlayerInput(Required(asset.get(), "PlayerInputs")) {}

const ControlScheme& PlayerInputs::NewControlSchemeScheme() {
    const std::vector<ControlScheme>& schemes = asset->controlSchemes;
    // -1 means not looked up yet. The position is kept after the first search; with the single
    // scheme of the text it is 0.
    if (newControlSchemeIndex == -1) {
        const auto found = std::ranges::find(schemes, "New Control Scheme", &ControlScheme::name);
        newControlSchemeIndex = static_cast<int>(found - schemes.begin());
    }
    // A scheme that was not found leaves the index equal to the size of the list, and at() then
    // throws std::out_of_range.
    return schemes.at(newControlSchemeIndex);
}

// Only a reference to the map is kept, so this object is usable no longer than the asset lives.
PlayerInputs::PlayerInputActions::PlayerInputActions(InputActionAsset& asset)
    : map(Required(asset.FindMap("PlayerInput"), "PlayerInput")) {}

InputAction& PlayerInputs::PlayerInputActions::operator[](Action action) const {
    return Required(map.FindAction(NameOf(action)), NameOf(action));
}

void PlayerInputs::PlayerInputActions::AddCallbacks(Ref<Target> target) {
    // A second registration of the same target would deliver each of its callbacks twice.
    if (!target || std::ranges::count(registrations, target, &Registration::target)) return;
    Registration& registration = registrations.emplace_back(Registration{target});
    for (const auto& [name, callback] : kCallbacks) {
        InputAction& action = (*this)[name];
        // Runs long after this call has returned, so it holds its own copies. The target is tested
        // on each call because its component may be gone by then.
        const auto forward = [target, callback = callback](const ActionContext& context) {
            if (target) (*target.*callback)(context);
        };
        // The action is stored beside its subscription, since unsubscribing needs both.
        registration.hooks.emplace_back(&action, action.changed.Subscribe(forward));
    }
}

void PlayerInputs::PlayerInputActions::RemoveCallbacks(Ref<Target> target) {
    const auto registration = std::ranges::find(registrations, target, &Registration::target);
    if (registration == registrations.end()) return;
    // Must come before the erase, which discards the only record of these subscriptions.
    for (const auto& [action, subscription] : registration->hooks) action->changed.Unsubscribe(subscription);
    registrations.erase(registration);
}

// An empty target simply clears all the others. One that is already registered is removed first,
// so AddCallbacks does not skip it as a duplicate but hooks it up anew.
void PlayerInputs::PlayerInputActions::SetCallbacks(Ref<Target> target) {
    while (!registrations.empty()) RemoveCallbacks(registrations.back().target);
    // Each pass above takes its target by value, so erasing the registration it came from does not
    // disturb the argument.
    AddCallbacks(target);
}
