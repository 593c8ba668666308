#pragma once

namespace TamselGames::Lumenfold::Generic {

enum class GameState { None, GamePaused, GameResumed, GameWin, GameLoose };

// The first three are the kit's own modes. The inspection game runs the last two.
enum class GameMode { LevelMode, SurvivalMode, SandboxMode, ClassicMode, ChallengingMode };

// The members' names are the scenes' names.
enum class Scenes { SplashScreen, LoadingScreen, MainMenu, LevelSelection, PlayerSelection, GamePlay };

}  // namespace TamselGames::Lumenfold::Generic

// The kit's classes, and the game's, are in the global namespace.
using TamselGames::Lumenfold::Generic::GameMode;
using TamselGames::Lumenfold::Generic::GameState;
using TamselGames::Lumenfold::Generic::Scenes;
