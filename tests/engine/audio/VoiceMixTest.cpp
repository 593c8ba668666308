/*
 * Feeds constant-level voices into a VoiceMix and inspects the rendered left channel, first for
 * peaks above the ceiling, then for jumps between samples. Successive Listen calls continue the
 * same output.
 */
#include "engine/audio/VoiceMix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// A level that never changes, so that any step in the output is the mix's own.
class Steady : public AudioStream {
    bool Render(std::span<StereoSample> block) override {
        std::ranges::fill(block, StereoSample{0.5f, -0.5f});
        return true;
    }
};

class Mix : public testing::Test {
protected:
    void Start(int voice) { mix.Start(VoiceId(voice), clip, true, {}); }

    // An odd length, as some devices ask for.
    std::vector<float> Listen(int count = 2001) {
        std::vector<StereoSample> samples(count);
        mix.Render(samples);
        std::vector<float> left;
        for (const StereoSample sample : samples) left.push_back(sample.left);
        return left;
    }

    const AudioClipPtr clip =
        std::make_shared<AudioClip>(AudioClip{"Steady", 1, [](bool) { return std::make_unique<Steady>(); }});
    VoiceMix mix;
};

TEST_F(Mix, ManySoundsAtOnceNeverClip) {
    // Twelve voices at 0.5 would add up to 6. Listening after each Start also covers the moment a
    // voice joins.
    for (int voice = 1; voice <= 12; ++voice) {
        Start(voice);
        EXPECT_LE(std::ranges::max(Listen(333)), VoiceMix::kCeiling + 1e-5f);
    }
    for (int voice = 2; voice <= 12; ++voice) mix.Stop(VoiceId(voice));
    EXPECT_FLOAT_EQ(Listen(2 * kSampleRate).back(), 0.5f);
}

TEST_F(Mix, PausingResumingAndStoppingDoNotClick) {
    // The captured last outlives each call, so a jump between two blocks is caught too. Falling
    // from 0.5 to 0 in steps under 0.002 takes more than 250 samples.
    auto expectGlideTo = [&, last = 0.5f](float level) mutable {
        for (const float sample : Listen()) ASSERT_LT(std::abs(sample - std::exchange(last, sample)), 0.002f);
        EXPECT_EQ(last, level);
    };
    Start(1);
    Listen();
    mix.Change(VoiceId(1), {.paused = true});
    expectGlideTo(0);
    // Leaving out paused resets it to its default, so this also resumes the voice, at 0.5 * 0.5 =
    // 0.25.
    mix.Change(VoiceId(1), {.gain = 0.5f});
    expectGlideTo(0.25f);
    mix.Stop(VoiceId(1));
    expectGlideTo(0);
}

}  // namespace
