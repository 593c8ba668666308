/*
 * Plays sounds and instruments without an audio device, by rendering their streams into a buffer
 * and measuring the samples. Listen collects the left channel, and Levels reduces it to peak, mean
 * and power for the checks on loudness, offset and loop seams. Pitch is checked separately, by
 * correlating the samples with sine waves near the written note.
 */
#include "art/sound/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <numbers>

#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

using namespace art;
using namespace art::synth;

namespace {

// The left channel, until the stream ends or the time is up.
std::vector<float> Listen(AudioStream& stream, double seconds) {
    std::vector<float> heard;
    std::array<StereoSample, 256> block;
    // The block for which Render returns false is still kept, and blocks are appended whole, so
    // the result can run up to 255 samples past the time asked for.
    for (bool more = true; more && heard.size() < seconds * kSampleRate;) {
        more = stream.Render(block);
        for (const StereoSample sample : block) heard.push_back(sample.left);
    }
    return heard;
}

struct Levels {
    explicit Levels(std::span<const float> samples) {
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            mean += sample / samples.size();
            // Power is the mean square, not its root, so stretches of different length can be
            // compared.
            power += sample * sample / samples.size();
        }
    }

    float peak = 0, mean = 0, power = 0;
};

TEST(Sounds, EveryOneIsHeardWithoutClippingOffsetOrClick) {
    for (int index = 0; index < static_cast<int>(Sound::Count); ++index) {
        const AudioClipPtr& clip = ClipOf(static_cast<Sound>(index));
        ASSERT_TRUE(clip) << index;
        SCOPED_TRACE(clip->name);
        const std::vector<float> heard = Listen(*clip->open(false), clip->seconds + 5);
        const Levels levels(heard);
        EXPECT_GT(levels.peak, 0.05f);
        EXPECT_LT(levels.peak, 0.8f);
        EXPECT_NEAR(levels.mean, 0, 0.001f);
        EXPECT_NEAR(heard.front(), 0, 0.001f);
        EXPECT_NEAR(heard.back(), 0, 0.001f);
        // The length must lie between 0.1 s less and 3.1 s more than the stated seconds. Listen
        // gives up only at 5 s more, so a stream that never ends fails here.
        EXPECT_NEAR(double(heard.size()) / kSampleRate, clip->seconds + 1.5, 1.6);
    }
}

TEST(Sounds, ALoopHasNoGapWhereItBeginsAgain) {
    for (const Sound sound : {Sound::SprayLoop, Sound::BeeBuzzLoop}) {
        const AudioClipPtr& clip = ClipOf(sound);
        const std::vector<float> heard = Listen(*clip->open(true), 2 * clip->seconds);
        // The 40 ms that follow the first pass; silence there would pull the power well below that
        // of the whole.
        const auto seam = std::span(heard).subspan(std::size_t(clip->seconds * kSampleRate), kSampleRate / 25);
        EXPECT_GT(Levels(seam).power, 0.4f * Levels(heard).power) << clip->name;
    }
}

TEST(Sounds, EveryInstrumentPlaysTheWrittenNote) {
    for (const Instrument instrument :
         {Vibes, Marimba, Chime, ElectricPiano, Guitar, UprightBass, Flute, MutedTrumpet}) {
        Performance performance(Once(Play(instrument, "Bb4 . .", 0.3f)), false);
        const std::vector<float> heard = Listen(performance, 1);
        const auto strengthAt = [&](double cents) {
            // Bb4 is 466.16 Hz and 1200 cents make an octave, so -100 cents asks about 440 Hz.
            const double radians = 2 * std::numbers::pi * 466.16 * std::exp2(cents / 1200) / kSampleRate;
            std::complex<double> sum;
            for (std::size_t i = 0; i < heard.size(); ++i) sum += double(heard[i]) * std::polar(1.0, radians * i);
            return std::abs(sum);
        };
        // The note must beat its neighbours 3 cents away and be over three times as strong as a
        // semitone to either side.
        EXPECT_GT(strengthAt(0), std::max({strengthAt(-3), strengthAt(3), 3 * strengthAt(-100), 3 * strengthAt(100)}));
    }
}

}  // namespace
