#pragma once

// The backend and the resources use both the numbers and the member names of these.
namespace TamselGames::Shared {

enum class Platforms { Google, Apple, Amazon, UDP };

enum class Orientation { Landscape, Portrait };

enum class ProjectCategory {
    Action,
    Adventure,
    Arcade,
    Board,
    Card,
    Casino,
    Casual,
    Education,
    Music,
    Puzzle,
    Racing,
    RolePlaying,
    Simulation,
    Sports,
    Strategy,
    Trivia,
    Word
};

// The publisher's labels. A label in lower case names its logo resource.
enum class Brands {
    TamselGames,
    Pellmark,
    Quillhop,
    Brindlewick,
    Marrowtide,
    Fennelbox,
    Oxbowlark,
    Thimbleroot,
    Gildercove,
    Wrenfolly,
    Sorrelpeak,
    Tuckamoor,
    Zephwhistle
};

enum class PlacementNames {
    MainMenu,
    LevelSelection,
    PlayerSelection,
    LoadingScreen,
    PauseScreen,
    LevelComplete,
    LevelFailed,
    ModeSelection,
    AppOpen,
    MediumRectangle,
    Banner,
    FreeCoins,
    RevivePlayer,
    GameplayInterval,
    ChapterSelection
};

enum class Networks { ADMOB, LEVELPLAY_PRIMARY, LEVELPLAY_SECONDARY, AUTO = 10 };

// Where remote tuning comes from. NIMBRA is the project backend.
enum class RemoteNetworks { NIMBRA, FIREBASE };

}  // namespace TamselGames::Shared
