/*
 * Shows one player at a time with attributes and lock state, takes coins for closed ones, and
 * passes the choice on when the scene is left. currentPlayer is the shared state: Select moves it,
 * and GetPlayerInfo redraws everything from it and the save. The same index is used for Players
 * and for the save's PlayersData, so the two must line up. A purchase changes the save first and
 * then redraws, so the screen shows the new state.
 */
#include "kit/screens/LMF_PlayerSelection.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"
#include "platform/native/NativeDialogs.h"

using namespace TamselGames::Vantorra;

void LMF_PlayerSelection::InitializeController() {
    UpdateCoinsAmount();
    // Must come before GetPlayerInfo, whose unlock check indexes PlayersData and needs an entry
    // for each player.
    InitializePlayers();
    GetPlayerInfo();
}

void LMF_PlayerSelection::OnFirstFrame() {
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::PlayerSelection);
    LMF_SFXController::IfAvailable(&LMF_SFXController::PlayMusicLoop, SoundType::MenusMusic);
}

void LMF_PlayerSelection::UpdateCoinsAmount() {
    SelectionUI.CoinsAmount->SetText(std::to_string(SaveData::Instance().Coins));
}

void LMF_PlayerSelection::InitializePlayers() {
    LMFSettings::SetTotalPlayers(static_cast<int>(Players.size()));
    SaveData::Instance().EnsurePlayers(LMFSettings::GetTotalPlayers());
    LMF_SaveSystem::SaveProgress();
}

void LMF_PlayerSelection::GetPlayerInfo() {
    Show(SelectionUI.PlayerInfoObject, EnablePlayerInfo);
    // Hidden on every redraw; ShowLock brings it back only for a closed player that is sold for
    // coins.
    Hide(SelectionUI.PurchaseButton_Virtual);
    // Done before the empty check, so that with no players both arrows are switched off.
    SetSelectionButtonsState();
    if (Players.empty()) return;

    const PlayerAttributes& player = Players[currentPlayer];
    // Compares addresses, not contents, so two entries with the same values are not both shown.
    for (const PlayerAttributes& each : Players) Show(each.PlayerObject, &each == &player);
    SelectionUI.PlayerName->SetText(player.PlayerName);
    ShowAttributes(player);
    if (LMFSettings::GetLockPlayers()) ShowLock(player);
}

void LMF_PlayerSelection::ShowAttributes(const PlayerAttributes& player) {
    const std::vector<Ref<Image>>& bars = SelectionUI.AtrributeFillBars;
    // On a mismatch the bars keep their old fill, because a loop over the bars could run past the
    // attributes.
    if (bars.size() != player.Attributes.size()) {
        return Log::Error("Quanitity of UI attribute fillbars and Player # {} atrributes do not match !",
                          currentPlayer + 1);
    }
    // The cast comes before the division: 75 gives 0.75, where whole numbers would give 0.
    for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->fillAmount = static_cast<float>(player.Attributes[i]) / 100;
}

void LMF_PlayerSelection::ShowLock(const PlayerAttributes& player) {
    const bool open = IsPlayerUnlocked();
    // Overrides EnablePlayerInfo while players are locked: the panel then shows only for a closed
    // player.
    Show(SelectionUI.PlayerInfoObject, !open);
    SelectionUI.PlayLevel->interactable = open;
    if (open) return;

    SelectionUI.PlayerInfoText->SetText(player.PlayerInfo);
    if (!player.VirtualItemBasedUnlock()) return;
    SceneEvent<>& purchase = SelectionUI.PurchaseButton_Virtual->onClick;
    // This runs each time a closed player comes on show. Without the removal the listeners would
    // pile up, and one press would buy several times.
    purchase.RemoveAllListeners();
    purchase.AddListener(*this, &LMF_PlayerSelection::PurchasePlayerVirtual);
    Show(SelectionUI.PurchaseButton_Virtual);
    SelectionUI.PurchaseAmount_Virtual->SetText(std::to_string(player.VirtualItemPrice));
}

void LMF_PlayerSelection::SetSelectionButtonsState() {
    SelectionUI.PreviousPlayer->interactable = currentPlayer > 0;
    // With 3 players, index 1 allows both arrows and index 2 only the previous one.
    SelectionUI.NextPlayer->interactable = currentPlayer + 1 < std::ssize(Players);
}

bool LMF_PlayerSelection::IsPlayerUnlocked() const {
    if (Players.empty()) return false;
    const PlayerAttributes& player = Players[currentPlayer];
    const SaveData& record = SaveData::Instance();
    // Coin players depend on the saved flag alone, whatever the level reached. Level players are
    // never stored as open but worked out from progress, and the rest are open.
    if (player.VirtualItemBasedUnlock()) return record.PlayersData[currentPlayer].isUnlocked;
    return !player.LevelBasedUnlock() || record.Level >= player.LevelRequired;
}

void LMF_PlayerSelection::PurchasePlayerVirtual() {
    if (Players.empty()) return;
    const PlayerAttributes& player = Players[currentPlayer];
    SaveData& record = SaveData::Instance();
    // Having exactly the price is enough: 100 coins buy a player for 100 and leave 0.
    if (record.Coins < player.VirtualItemPrice) {
        platform::ShowAlert(
            {"Purchase Failed", fmt::format("You need {} coins to buy this item.", player.VirtualItemPrice)});
    } else {
        record.Coins -= player.VirtualItemPrice;
        record.PlayersData[currentPlayer].isUnlocked = true;
        LMF_SFXController::Play(SoundType::VirtualItemPurchased);
        platform::ShowAlert({"Player Unlocked", fmt::format("You have unlocked {}.", player.PlayerName)});
    }
    LMF_SaveSystem::SaveProgress();
    UpdateCoinsAmount();
    // Follows the change to isUnlocked, since it decides from that flag whether the purchase
    // button stays hidden.
    GetPlayerInfo();
}

void LMF_PlayerSelection::Select(int index) {
    ButtonPressed();
    // An index outside the list leaves the player as it was, so browsing stops at both ends and
    // does not wrap.
    if (index >= 0 && index < std::ssize(Players)) currentPlayer = index;
    GetPlayerInfo();
}

void LMF_PlayerSelection::ClassicMode() { GameManager::Instance().CurrentGameMode = GameMode::ClassicMode; }

void LMF_PlayerSelection::ChallengingMode() { GameManager::Instance().CurrentGameMode = GameMode::ChallengingMode; }

void LMF_PlayerSelection::Leave(Scenes target) {
    if (!BeginLeaving()) return;
    // GameManager counts players from 1, so index 0 is stored as 1. Going back records the choice
    // too.
    GameManager::Instance().CurrentPlayer = currentPlayer + 1;
    GameManager::Instance().SessionStartScene = CurrentScene;
    LeaveFor(target);
}
