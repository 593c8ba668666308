/*
 * Ties a face to the function that adds its hair, and holds the colours that such faces share.
 */
#pragma once

#include <span>

#include "art/people/Face.h"

namespace art {

// A face and the hair that goes with it.
struct Persona {
    const char* style;
    Face face;
    // Gets the persona's own face, since hair colour and beard come from it. A plain function
    // pointer lets the tables be constexpr.
    void (*addHair)(Figure& figure, const Face& face);
    // A factor about 1; the men range from 0.96 to 1.03.
    float stature = 1;
};

std::span<const Persona> Men();
std::span<const Persona> Women();

namespace complexions {
inline constexpr Color kPale = Rgb(0xffdcc6), kFair = Rgb(0xfccaa6), kGolden = Rgb(0xf2bf8e), kOlive = Rgb(0xe0a674),
                       kTan = Rgb(0xc98a5a), kBrown = Rgb(0xa86c44), kDeep = Rgb(0x855236);
inline constexpr Color kJet = Rgb(0x2e2a36), kCoffee = Rgb(0x4e3226), kChestnut = Rgb(0x84492a),
                       kGinger = Rgb(0xde6a28), kBlond = Rgb(0xf0c25a), kSilver = Rgb(0xdcdce4);
inline constexpr Color kBlueEyes = Rgb(0x3f8fd8), kGreenEyes = Rgb(0x4fa060), kHazelEyes = Rgb(0xa0722e);
}  // namespace complexions

}  // namespace art
