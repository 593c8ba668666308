#pragma once

#include <string>
#include <vector>

#include "kit/screens/SceneController.h"

class Button;
class Image;
class Label;

// How a player is opened: always, by reaching a level, or with coins.
enum class ItemPurchaseTypes { None, LevelBased, VirtualItem };

struct PlayerAttributes {
    const std::string& GetPlayerName() const { return PlayerName; }
    bool LevelBasedUnlock() const { return PurchaseType == ItemPurchaseTypes::LevelBased; }
    bool VirtualItemBasedUnlock() const { return PurchaseType == ItemPurchaseTypes::VirtualItem; }

    std::string PlayerName;
    Ref<Object> PlayerObject;
    std::string PlayerInfo;       // Shown while the player is closed.
    std::vector<int> Attributes;  // From 0 to 100, one for each bar.
    ItemPurchaseTypes PurchaseType = ItemPurchaseTypes::None;
    int VirtualItemPrice = 0;
    int LevelRequired = 0;
};

struct Selection_UI {
    Ref<Label> PlayerName, PlayerInfoText;
    Ref<Object> PlayerInfoObject;
    Ref<Label> CoinsAmount;
    Ref<Button> PurchaseButton_Virtual;  // The controller wires this one itself.
    Ref<Label> PurchaseAmount_Virtual;
    std::vector<Ref<Image>> AtrributeFillBars;
    Ref<Button> PlayLevel, NextPlayer, PreviousPlayer;
};

// Shows the players one at a time, sells the closed ones, and records the choice of player and mode.
class LMF_PlayerSelection : public SceneController {
public:
    LMF_PlayerSelection() : SceneController(Scenes::PlayerSelection) {}

    Scenes PreviousScene{}, NextScene{};
    // Shows the info panel when players are not locked.
    bool EnablePlayerInfo = false;
    std::vector<PlayerAttributes> Players;
    Selection_UI SelectionUI;

    void InitializeScene() { UpdateCoinsAmount(); }
    void UpdateCoinsAmount();
    // Of the player on show.
    bool IsPlayerUnlocked() const;
    void PurchasePlayerVirtual();

    void SelectPrevious() { Select(currentPlayer - 1); }
    void SelectNext() { Select(currentPlayer + 1); }
    // These two only set the mode.
    void ClassicMode();
    void ChallengingMode();
    void NextButton() { Leave(NextScene); }
    void BackButton() { Leave(PreviousScene); }

private:
    void OnCreate() override { InitializeWithGame(); }
    void OnFirstFrame() override;
    void InitializeController() override;

    void InitializePlayers();
    void GetPlayerInfo();
    void ShowAttributes(const PlayerAttributes& player);
    void ShowLock(const PlayerAttributes& player);
    void SetSelectionButtonsState();
    void Select(int index);
    void Leave(Scenes target);

    int currentPlayer = 0;
};
