/*
 * Sells the listed items for coins or gems. A click on an item's button goes through
 * QueuePurchaseVirtualItem, which checks the balance, to an alert that asks for confirmation; its
 * answer sets tempID and runs the purchase. The balances live in SaveData, and the two labels are
 * only text written from it, so they are refreshed when the store is built, opened or closed and
 * after a purchase.
 */
#include "kit/store/LMF_StoreManager.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"
#include "platform/native/NativeDialogs.h"

namespace {

// Gives a reference into the save data, not a copy, so that a purchase can change the stored
// balance through it. A value other than Gems selects coins.
int& Balance(CurrencyTypes currency) {
    return currency == CurrencyTypes::Gems ? SaveData::Instance().Gems : SaveData::Instance().Coins;
}

// A balance equal to the price is enough: 50 gems pay for a price of 50, and 49 do not.
bool CurrencyCheck(int amount, CurrencyTypes currency) { return Balance(currency) >= amount; }

void ShowDismissPrompt(std::string title, std::string message) {
    platform::ShowAlert({std::move(title), std::move(message)});
}

// Tells the player when they cannot.
bool CanPay(CurrencyData price) {
    if (CurrencyCheck(price.Amount, price.Currency)) return true;
    ShowDismissPrompt("Uhh Ohh !", fmt::format("You don't have enough {}.", NameOf(price.Currency)));
    return false;
}

std::string Spelled(CurrencyData sum) { return fmt::format("{} {}", sum.Amount, NameOf(sum.Currency)); }

}  // namespace

void LMF_StoreManager::OnCreate() {
    SingletonPersistent::OnCreate();
    if (IsInstance()) Hide(StorePanel);
}

void LMF_StoreManager::Initialize() {
    // The exchange sets the flag and returns its old value, so a later call stops here and no
    // button is built twice.
    if (std::exchange(isInitialized, true)) return;
    UpdateCurrency();
    for (int id = 0; id < std::ssize(VirtualItems); ++id) {
        Object& copy = Instantiate(*VirtualButtonTemplate, *VirtualButtonContainer);
        VirtualButtons.emplace_back(copy.Get<LMF_StoreButton>())->Initialize(VirtualItems[id]);
        // The id is captured by value, so each button keeps its own index after the loop has moved
        // on.
        copy.GetInChildren<Button>()->onClick.AddListener(*this, [this, id] { QueuePurchaseVirtualItem(id); });
        copy.SetActive(true);
    }
}

void LMF_StoreManager::OpenStore(bool stopTime) {
    Initialize();
    UpdateCurrency();
    Show(StorePanel);
    ButtonPressed();
    if (stopTime) hold.Hold(LMFSettings::GetPauseTimeScale());
}

void LMF_StoreManager::CloseStore() {
    UpdateCurrency();
    Hide(StorePanel);
    hold.Release();
    ButtonPressed();
}

void LMF_StoreManager::QueuePurchaseVirtualItem(int id) {
    // An id outside the list makes at() throw here, before the prompt indexes the list without a
    // check.
    if (CanPay(VirtualItems.at(id).ItemToUse)) ShowItemPurchasePrompt(id);
}

void LMF_StoreManager::ShowItemPurchasePrompt(int id) {
    // The alert carries its own item, as another may be asked for before this one is answered.
    const auto purchase = [store = Ref(*this), id] {
        // The store may be gone by the time the player answers.
        if (!store) return;
        store->tempID = id;
        store->PurchaseVirtualItem();
    };
    const VirtualItem& item = VirtualItems[id];
    platform::ShowAlert({.title = "Confirm your purchase",
                         .message = fmt::format("Do you want to buy {} for {}?", item.Name, Spelled(item.ItemToUse)),
                         .confirm = platform::Alert::Button{"Purchase", purchase},
                         .cancel = {"Cancel"}});
}

void LMF_StoreManager::PurchaseVirtualItem() {
    const VirtualItem& item = VirtualItems[tempID];
    const CurrencyData price = item.ItemToUse, goods = item.ItemToGive;
    // The balance may have fallen while the alert was up.
    if (!CanPay(price)) return;

    // One write for both, so that no moment on the disk has the price paid and nothing given, or the reverse.
    SaveData::Debit(Balance(price.Currency), price.Amount);
    // If 100 coins buy 5 gems, a player with 850 coins and 2 gems stands at 750 and 7 when the
    // save below is made.
    SaveData::Credit(Balance(goods.Currency), goods.Amount);
    LMF_SaveSystem::SaveProgress();
    LMF_SFXController::Play(SoundType::VirtualItemPurchased);
    ShowDismissPrompt("Item Purchased", fmt::format("{} has been purchased and {} have been to your inventory.",
                                                    item.Name, Spelled(goods)));
    UpdateCurrency();
}

void LMF_StoreManager::UpdateCurrency() {
    Coins->SetText(std::to_string(SaveData::Instance().Coins));
    Gems->SetText(std::to_string(SaveData::Instance().Gems));
}

void LMF_StoreManager::ButtonPressed() { LMF_SFXController::Play(SoundType::ButtonPressed); }
