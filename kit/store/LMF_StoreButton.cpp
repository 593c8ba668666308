/*
 * Fills a store button's name, icon and price from one item and keeps that item.
 */
#include "kit/store/LMF_StoreButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void LMF_StoreButton::Initialize(const VirtualItem& item) {
    virtualData = item;
    UIReferences.Name->SetText(item.Name);
    UIReferences.Icon->sprite = item.Icon;
    UIReferences.Price->SetText(std::to_string(item.ItemToUse.Amount));
}
