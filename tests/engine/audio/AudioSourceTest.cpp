/*
 * Runs sources against the headless host, moving the clock with Step and RunFor, then compares
 * what the host reports as audible with what IsPlaying says. The two differ on purpose: a sound
 * that is held or muted is silent yet still playing. Clips are a second long in nearly every test,
 * so waits of 0.9 and then 0.2 seconds fall on either side of the end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/RunTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// It cannot be opened: a headless run must never ask for samples.
AudioClipPtr Clip(std::string name, double seconds) { return std::make_shared<AudioClip>(AudioClip{name, seconds}); }

class Audio : public RunTest {
protected:
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>(Clip("Bell", 1));
};

TEST_F(Audio, AClipLastsItsLengthInRealTimeAndALoopGoesOn) {
    Time::SetScale(0);
    source.Play();
    RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    // Five seconds of looping count as a single play, so the total below is 2: the earlier Play
    // and this one.
    source.loop = true;
    source.Play();
    RunFor(5);
    EXPECT_THAT(host->sounds.Audible(), ElementsAre("Bell"));
    EXPECT_EQ(host->sounds.TimesPlayed("Bell"), 2);
}

TEST_F(Audio, PlayCutsTheLastClipButNotTheOneShots) {
    source.Play();
    source.PlayOneShot(Clip("Coin", 1));
    source.clip = Clip("Horn", 1);
    source.Play();
    EXPECT_THAT(host->sounds.Audible(), ElementsAre("Coin", "Horn"));
    // Unlike Play, Stop ends the one-shots too.
    source.Stop();
    EXPECT_THAT(host->sounds.Audible(), IsEmpty());
}

TEST_F(Audio, EveryKindOfPauseHoldsASoundWhereItIs) {
    std::optional<Application::Suspension> ad;
    TimeHold panel;
    const std::pair<const char*, std::function<void(bool)>> pauses[] = {
        {"source", [&](bool on) { on ? source.Pause() : source.UnPause(); }},
        {"hold", [&](bool on) { on ? panel.Hold(0.01f) : panel.Release(); }},
        {"global", [](bool on) { AudioMixer::Current().SetPaused(on); }},
        {"background", [&](bool on) { host->inBackground = on; }},
        {"suspension", [&](bool on) { on ? void(ad.emplace()) : ad.reset(); }},
    };
    // Each round must undo its own pause, as the next one reuses the source. Bell sounds for 0.5
    // s, is held for 3 s, then has 0.5 s left: it is audible after 0.4 s more and over after
    // another 0.2 s. Had it run on during the hold, it would be gone by then.
    for (const auto& [kind, pause] : pauses) {
        SCOPED_TRACE(kind);
        source.Play();
        RunFor(0.5);
        pause(true);
        RunFor(3);
        EXPECT_THAT(host->sounds.Audible(), IsEmpty());
        // Only the source's own Pause makes IsPlaying false. The string_view makes this compare
        // text, not pointers.
        EXPECT_EQ(source.IsPlaying(), kind != std::string_view("source"));
        pause(false);
        RunFor(0.4);
        EXPECT_THAT(host->sounds.Audible(), ElementsAre("Bell"));
        RunFor(0.2);
        EXPECT_FALSE(source.IsPlaying());
    }
}

// Under a pause the shell's clicks are heard, and a sound that the world begins waits for the game to run.
TEST_F(Audio, WhileTheGameIsHeldOnlyTheShellsSoundsPlay) {
    AudioSource& panel =
        Object::Create("Panel").Add<AudioSource>(Clip("Click", 1), AudioGroup::Effects, AudioOwner::Shell);
    TimeHold pause;
    pause.Hold(0.01f);
    panel.Play();
    source.PlayOneShot(Clip("Sneeze", 1));
    Step();
    EXPECT_THAT(host->sounds.Audible(), ElementsAre("Click"));
    // Click runs out during the hold, while Sneeze keeps its full second for after the release.
    RunFor(3);
    EXPECT_THAT(host->sounds.Audible(), IsEmpty());
    EXPECT_TRUE(source.IsPlaying());

    pause.Release();
    RunFor(0.9);
    EXPECT_THAT(host->sounds.Audible(), ElementsAre("Sneeze"));
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ASwitchedOffGroupIsSilentAndPlaysOn) {
    AudioSource& music = Object::Create("Band").Add<AudioSource>(Clip("Tune", 60), AudioGroup::Music);
    music.Play();
    source.Play();
    AudioMixer::Current().SetDecibels("MusicVolume", -80);
    Step();
    EXPECT_THAT(host->sounds.Audible(), ElementsAre("Bell"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(AudioMixer::Current().Decibels("MusicVolume"), -80);
    EXPECT_EQ(AudioMixer::Current().Decibels("SFXVolume"), 0);
}

TEST_F(Audio, ASourceSoundsOnlyWhileItIsShown) {
    source.playWhenShown = true;
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_THAT(host->sounds.Audible(), IsEmpty());
    // Showing the owner makes Bell audible at once, with no Step between.
    source.Owner().SetActive(true);
    EXPECT_THAT(host->sounds.Audible(), ElementsAre("Bell"));
    source.Owner().Destroy();
    Step();
    EXPECT_THAT(host->sounds.Audible(), IsEmpty());
}

}  // namespace
