/*
 * Opens the level selection screen with different progress and settings and checks which buttons
 * are open, which level is chosen and where the screen leads. Open builds the scene and lets the
 * test adjust the screen before it first runs. The choice is read in two places that must agree,
 * the GameManager's CurrentLevel and the button that holds the highlight.
 */
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/screens/LMF_LevelSelection.h"
#include "tests/kit/KitTest.h"

using Shared::PlacementNames;

namespace {

// Twelve buttons, for the settings' ten playable levels.
class LevelSelection : public KitTest {
protected:
    void Open(const std::function<void()>& adjust = [] {}) {
        Enter(Scenes::LevelSelection, [&](Object& scene) {
            selection = scene.Add<LMF_LevelSelection>();
            selection->LevelsPanel = scene.AddChild("Levels");
            selection->HighlightState = Child<RectTransform>(scene);
            selection->InfoText = Child<Label>(scene);
            // An inactive button comes first in the panel. It must not take a number, or the
            // levels after it would be off by one.
            Child<Button>(*selection->LevelsPanel).Owner().SetActive(false);
            for (int level = 1; level <= 12; ++level) Child<Label>(Child<Button>(*selection->LevelsPanel).Owner());
            adjust();
        });
    }
    // The buttons are created without numbers, so finding one by its number relies on the screen
    // having renamed it.
    static Button& ButtonOf(int level) { return *FindNamed(std::to_string(level))->Get<Button>(); }
    static Label& LabelOf(int level) { return *ButtonOf(level).Owner().GetInChildren<Label>(); }
    void ExpectChosen(int level) {
        EXPECT_EQ(GameManager::Instance().CurrentLevel, level);
        EXPECT_EQ(selection->HighlightState->Owner().Parent()->name, std::to_string(level));
    }

    Ref<LMF_LevelSelection> selection;
};

TEST_F(LevelSelection, ProgressOpensTheLevelsAndChoosesTheFirst) {
    GameManager::Instance().InitializeGame();
    // With locks, a stored level of 3 opens 1 to 3 and chooses 3, while 15 is cut to the ten
    // levels there are. Without locks the ten are open and the choice begins at 1.
    for (const auto& [locks, stored, open, chosen] :
         {std::tuple{true, 3, 3, 3}, {true, 15, 10, 10}, {false, 3, 10, 1}}) {
        LMFSettings::Instance().LockLevels = locks;
        SaveData::Instance().Level = stored;
        Open();
        for (int level = 1; level <= 12; ++level) {
            EXPECT_EQ(ButtonOf(level).interactable, level <= open) << level;
            EXPECT_EQ(LabelOf(level).IsEnabled(), level <= open) << level;
        }
        ExpectChosen(chosen);
        // Level 11 has a button but no level behind it, so the click on it does nothing and the
        // choice stays at 2.
        for (const int level : {2, 11}) Click(ButtonOf(level));
        ExpectChosen(2);
        EXPECT_EQ(LabelOf(2).Text(), "2");
    }
}

TEST_F(LevelSelection, InfoTextsShowOnlyWhenEveryLevelHasOne) {
    for (const int count : {9, 10}) {
        Open([&] {
            selection->EnableDynamicLabels = false;
            selection->EnableLevelInfo = true;
            for (int level = 1; level <= count; ++level) selection->LevelInfo.push_back(fmt::format("About {}", level));
        });
        EXPECT_EQ(selection->InfoText->Text(), count == 10 ? "About 1" : "");
        // The count runs through both rounds, so the second round, with its ten texts, must add
        // nothing to the 13 of the first.
        EXPECT_EQ(TimesLogged("LevelInfo text string must be equal to the number of levels defined."), 13);
        EXPECT_FALSE(LabelOf(1).IsEnabled());
    }
}

TEST_F(LevelSelection, ItAsksForItsAdsAndIsLeftOnceThroughTheLoadingScreen) {
    Open();
    selection->CallingAd();
    EXPECT_EQ(AdRequests(PlacementNames::ModeSelection), 1);
    EXPECT_EQ(AdRequests(PlacementNames::LevelSelection), 1);

    // Both buttons are pressed before a frame runs, and the screen must still be left just once.
    selection->NextButton();
    selection->BackButton();
    Step(2);
    EXPECT_TRUE(IsIn(Scenes::LoadingScreen));
    EXPECT_EQ(GameManager::Instance().NextSceneToLoad, Scenes::PlayerSelection);
    EXPECT_EQ(GameManager::Instance().SessionStartScene, Scenes::LevelSelection);
}

}  // namespace
