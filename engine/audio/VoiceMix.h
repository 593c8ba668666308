#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

// Adds up the voices for a sound device. Every change of gain is a short ramp, so nothing clicks, and a limiter that
// looks one block ahead keeps the sum from clipping. The game's thread only queues orders: it never waits for
// synthesis.
class VoiceMix : public AudioOutput {
public:
    static constexpr float kCeiling = 0.95f;

    void Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) override;
    void Change(VoiceId voice, VoiceState state) override;
    void Stop(VoiceId voice) override;

    // Called on the device's thread.
    void Render(std::span<StereoSample> samples);

private:
    static constexpr std::size_t kBlockSize = 128;
    using Block = std::array<StereoSample, kBlockSize>;

    struct Order {
        VoiceId id;
        std::optional<VoiceState> state;  // None stops the voice.
        AudioClipPtr clip;                // Set to start it.
        bool loop = false;
    };

    struct Voice {
        VoiceId id;
        std::unique_ptr<AudioStream> stream;
        std::optional<VoiceState> state;
        float gain = 0;

        // Tells whether the voice goes on.
        bool AddTo(Block& sum);
    };

    void Queue(Order order);
    void TakeOrders();
    void NextBlock();

    std::mutex queueLock;
    std::vector<Order> queued;

    std::vector<Order> taken;
    std::vector<Voice> voices;
    Block ready, ahead;
    std::size_t delivered = kBlockSize;
    float limiterGain = 1;
};
