/*
 * Mixes voices in fixed blocks, while the device may ask Render for any number of samples. Orders
 * wait in a locked queue until the next Render takes them all. NextBlock mixes one block ahead of
 * the one it delivers, so the limiter can come down before a peak arrives, at the price of one
 * block's delay.
 */
#include "engine/audio/VoiceMix.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"

namespace {

// Per block: a full fade takes 15 ms, and the limiter lets go at about 25 dB a second.
constexpr float kGainStep = 0.2f;
constexpr float kLimiterRecovery = 1.008f;

float GainThatFits(std::span<const StereoSample> block) {
    // Starting at the ceiling caps the result at 1 and avoids dividing by zero in silence. A peak
    // of 1.9 gives 0.95 / 1.9 = 0.5.
    float peak = VoiceMix::kCeiling;
    for (const StereoSample sample : block) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return VoiceMix::kCeiling / peak;
}

void Ramp(std::span<StereoSample> block, float from, float to) {
    // The last sample gets exactly `to`, where the next block's ramp sets out.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = block[i] * Lerp(from, to, float(i + 1) / block.size());
}

}  // namespace

void VoiceMix::Start(VoiceId voice, AudioClipPtr clip, bool loop, VoiceState state) {
    Queue({voice, state, std::move(clip), loop});
}

void VoiceMix::Change(VoiceId voice, VoiceState state) { Queue({voice, state}); }

void VoiceMix::Stop(VoiceId voice) { Queue({voice}); }

void VoiceMix::Render(std::span<StereoSample> samples) {
    TakeOrders();
    for (StereoSample& sample : samples) {
        if (delivered == kBlockSize) NextBlock();
        sample = ready[delivered++];
    }
}

void VoiceMix::Queue(Order order) {
    const std::lock_guard lock(queueLock);
    queued.push_back(std::move(order));
}

void VoiceMix::TakeOrders() {
    {
        const std::lock_guard lock(queueLock);
        // Only the swap is done under the lock, so opening streams below cannot hold up the game's
        // thread.
        taken.swap(queued);
    }
    for (const Order& order : taken) {
        if (order.clip) {
            const float gain = order.state->paused ? 0 : order.state->gain;
            voices.push_back({order.id, order.clip->open(order.loop), order.state, gain});
        } else if (const auto voice = std::ranges::find(voices, order.id, &Voice::id); voice != voices.end()) {
            // A stop leaves the state empty, and the voice stays until AddTo has faded it out.
            voice->state = order.state;
        }
    }
    taken.clear();
}

void VoiceMix::NextBlock() {
    ready = std::exchange(ahead, {});
    for (auto voice = voices.begin(); voice != voices.end();) {
        voice = voice->AddTo(ahead) ? voice + 1 : voices.erase(voice);
    }

    // The old gain already fitted this block when it was `ahead`, and the new one fits it too, so
    // every step of the ramp between them does.
    const float gain = std::min({limiterGain * kLimiterRecovery, GainThatFits(ready), GainThatFits(ahead)});
    Ramp(ready, std::exchange(limiterGain, gain), gain);
    delivered = 0;
}

bool VoiceMix::Voice::AddTo(Block& sum) {
    const bool running = state && !state->paused;
    // A paused voice that has faded out is not rendered, so its stream keeps its place. A stopped
    // one is dropped here.
    if (!running && gain == 0) return state.has_value();

    Block block;
    const bool goesOn = stream->Render(block);
    const float next = std::clamp(running ? state->gain : 0, gain - kGainStep, gain + kGainStep);
    Ramp(block, std::exchange(gain, next), next);
    for (std::size_t i = 0; i < kBlockSize; ++i) sum[i] += block[i];
    return goesOn;
}
