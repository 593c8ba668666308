#pragma once

namespace scenes {

// "MediationDemo": a button for each ad operation. It is no part of the game's flow.
void RegisterMediationDemo();

}  // namespace scenes
