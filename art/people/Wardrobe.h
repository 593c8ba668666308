#pragma once

#include <span>

#include "art/people/Figure.h"
#include "art/people/Guest.h"

namespace art {

struct Garment {
    const char* name;
    void (*make)(Figure& figure);
};

std::span<const Garment> Shirts(Build build);
std::span<const Garment> Trousers();
std::span<const Garment> Skirts(Build build);
std::span<const Garment> Shoes();
std::span<const Garment> Underwear(Build build);
// Two, and each goes with any hair and any shirt.
std::span<const Garment> Accessories(Build build);
// Whole bodies, on which the same clothes fit.
std::span<const Garment> NonHumanLooks();

void AddSunglasses(Figure& figure);

}  // namespace art
