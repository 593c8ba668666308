#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoReader.h"

// Plays the pictures of a local video file into a texture, in real time and without sound. A file that cannot be
// played is logged and stops the player.
class VideoPlayer : public Component {
public:
    // Read by Play.
    std::filesystem::path file;
    bool loop = false;
    // It takes the video's size.
    std::shared_ptr<Texture> target;

    // Raised at the end of the video, each time round. A handler may start another.
    Event<> loopPointReached;

    // From the beginning. The first picture is in the target when it returns.
    void Play();
    // Leaves the last picture in the target.
    void Stop() { reader.reset(); }
    bool IsPlaying() const { return reader != nullptr; }
    // Empties the target and gives its memory back.
    void ReleaseTarget();

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void ShowDuePicture();
    void Finish();

    Transient<std::unique_ptr<VideoReader>> reader;
    double seconds = 0;
};
