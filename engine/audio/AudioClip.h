#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

inline constexpr int kSampleRate = 44'100;

struct StereoSample {
    float left = 0, right = 0;

    StereoSample operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(StereoSample other) {
        left += other.left;
        right += other.right;
    }
};

// One performance of a clip, made a block at a time. It runs on the sound device's thread, so it must touch nothing
// that the game can change.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    // Overwrites the block with the next samples, and tells whether more will follow.
    virtual bool Render(std::span<StereoSample> block) = 0;
};

// A sound or a tune. It holds no samples: they are made only while a device plays it.
struct AudioClip {
    std::string name;
    // A loop's period. The last notes of a tune may ring on beyond it.
    double seconds = 0;
    std::function<std::unique_ptr<AudioStream>(bool loop)> open;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
