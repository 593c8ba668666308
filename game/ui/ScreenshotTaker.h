#pragma once

#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

// Takes a guest's passport photo and keeps it in the preferences, as a PNG in Base64. Its object is active only
// during a capture.
class ScreenshotTaker final : public Component {
public:
    static constexpr int resolutionWidth = 480, resolutionHeight = 640;

    Ref<Camera> targetCamera;

    // The photo is stored at the end of this frame.
    void TakeScreenshot(std::string key);
    // Null, with an error in the log, when the key holds no photo.
    static TexturePtr LoadScreenshot(std::string_view key);
    static void FlipTextureHorizontally(Bitmap& picture);

private:
    Routine CaptureScreenshot(std::string key);

    Job capture;
};
