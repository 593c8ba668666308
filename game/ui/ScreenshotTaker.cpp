#include "game/ui/ScreenshotTaker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderTexture.h"

namespace {

void Store(const std::string& key, const Camera& camera) {
    try {
        Bitmap photo = camera.ReadPixels();
        ScreenshotTaker::FlipTextureHorizontally(photo);
        Preferences::SetString(key, Base64::Encode(Png::Encode(photo)));
        // The photo stays readable in this run even when the disk refuses it.
        if (Preferences::Save()) Log::Info("Screenshot saved with key: {}", key);
    } catch (const std::exception& failure) {
        Log::Error("Error taking screenshot: {}", failure.what());
    }
}

}  // namespace

void ScreenshotTaker::TakeScreenshot(std::string key) {
    if (capture.IsRunning()) return;
    Owner().SetActive(true);
    capture = StartRoutine(CaptureScreenshot(std::move(key)));
}

Routine ScreenshotTaker::CaptureScreenshot(std::string key) {
    Preferences::DeleteKey(key);
    if (!targetCamera) {
        Log::Error("Target Camera is not set.");
        co_return;
    }
    const auto before =
        std::exchange(targetCamera->target, std::make_shared<RenderTexture>(resolutionWidth, resolutionHeight));
    targetCamera->Render();
    co_await EndOfFrame();
    Store(key, *targetCamera);
    targetCamera->target = before;
    Owner().SetActive(false);
}

TexturePtr ScreenshotTaker::LoadScreenshot(std::string_view key) {
    const std::optional<std::string> file = Base64::Decode(Preferences::GetString(key));
    std::optional<Bitmap> photo = file ? Png::Decode(*file) : std::nullopt;
    if (photo) return std::make_shared<Texture>(std::move(*photo));
    Log::Error("No screenshot found with key: {}", key);
    return nullptr;
}

void ScreenshotTaker::FlipTextureHorizontally(Bitmap& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int left = 0, right = picture.width - 1; left < right; ++left, --right) {
            std::swap_ranges(picture.At(left, y), picture.At(left, y) + picture.channels, picture.At(right, y));
        }
    }
}
