#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "platform/ads/TestProduct.h"

// The pictures of the test ads. Each fills the rectangle of `frame`, and adds a button named "AdAction".
namespace platform::TestAdArt {

inline constexpr Vec2 kBannerSize{420, 50};
inline constexpr Vec2 kRectangleSize{300, 250};

struct Creative {
    const TestProduct& product;
    // Who serves it and as what, for its tag: "AdMob · Interstitial".
    std::string_view source;
    std::function<void()> onClick;
};

void Banner(Object& frame, const Creative& creative);
void Rectangle(Object& frame, const Creative& creative);
void NativeOverlay(Object& frame, const Creative& creative, Vec2 size);
void FullScreen(Object& frame, const Creative& creative);

// For a surface in the world, of any shape. `aspect` is its width over its height.
TexturePtr Poster(const TestProduct& product, float aspect);

}  // namespace platform::TestAdArt
