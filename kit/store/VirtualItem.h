#pragma once

#include <string>

#include "engine/ui/Sprite.h"

enum class CurrencyTypes { Coins, Gems };

struct CurrencyData {
    CurrencyTypes Currency = CurrencyTypes::Coins;
    int Amount = 0;
};

// An offer of the store: so much of one currency for so much of another.
struct VirtualItem {
    std::string Name;
    std::string Description;
    Sprite Icon;
    CurrencyData ItemToUse;  // The price.
    CurrencyData ItemToGive;
};
