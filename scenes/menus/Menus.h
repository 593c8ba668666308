#pragma once

namespace scenes {

inline constexpr const char* kOfficerNames[] = {"Sergeant Pike", "Captain Adair", "Major Bellamy"};

// The scenes on the way from the launch to the desk, and the brand's logo.
void RegisterMenus();

void BuildSplashScreen();
void BuildMainMenu();
void BuildPlayerSelection();
void BuildLoadingScreen();

}  // namespace scenes
