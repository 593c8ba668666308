#pragma once

#include <vector>

#include "engine/core/Time.h"
#include "kit/store/LMF_StoreButton.h"
#include "shared/SingletonPersistent.h"

// The store, in which coins and gems buy each other.
class LMF_StoreManager : public SingletonPersistent<LMF_StoreManager> {
public:
    // An item's id is its index.
    std::vector<VirtualItem> VirtualItems;
    // It must last as long as the store: an inactive child will do, as the copies are switched on.
    Ref<Object> VirtualButtonTemplate;
    Ref<Object> VirtualButtonContainer;
    Ref<Object> StorePanel;
    Ref<Label> Coins, Gems;

    // Builds the item buttons, once.
    void Initialize();
    void OpenStore(bool stopTime);
    // Restores the default time scale, however the store was opened.
    void CloseStore();
    // Asks the player to confirm.
    void QueuePurchaseVirtualItem(int id);
    void UpdateCurrency();
    void ButtonPressed();

private:
    void OnCreate() override;

    void ShowItemPurchasePrompt(int id);
    void PurchaseVirtualItem();

    bool isInitialized = false;
    TimeHold hold;  // While the panel, opened to stop time, shows.
    std::vector<Ref<LMF_StoreButton>> VirtualButtons;
    int tempID = -1;
};
