#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// After a stall the video carries on where it was, and one that is too dense runs slow: neither may hold up a frame.
constexpr float kLongestStepSeconds = 0.1f;
constexpr int kMostPicturesAFrame = 4;

}  // namespace

void VideoPlayer::Play() {
    reader = std::make_unique<VideoReader>(file);
    seconds = 0;
    ShowDuePicture();
}

void VideoPlayer::ReleaseTarget() {
    if (target) target->EditPixels() = Bitmap(1, 1);
}

void VideoPlayer::OnFrame() {
    if (!reader) return;
    seconds += std::min(Time::RealDelta(), kLongestStepSeconds);
    ShowDuePicture();
}

void VideoPlayer::ShowDuePicture() {
    int decoded = 0;
    for (; decoded < kMostPicturesAFrame && reader->EndSeconds() <= seconds; ++decoded) {
        if (!reader->Next()) return Finish();
    }
    if (decoded > 0 && target) reader->CopyTo(target->EditPixels());
}

void VideoPlayer::Finish() {
    if (!reader->Error().empty()) {
        Log::Error("Cannot play the video {}: {}", file.string(), reader->Error());
        ReleaseTarget();
        return Stop();
    }
    seconds = 0;
    loop ? reader->Rewind() : Stop();
    loopPointReached.Raise();
}
