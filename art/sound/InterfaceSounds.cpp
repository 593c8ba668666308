/*
 * Builds the sounds of buttons, panels, money and results, mostly by playing short phrases on the
 * band's instruments over small noises. Each function returns one score, and InterfaceSounds wraps
 * these with Once and gives them their trims.
 */
#include "art/sound/Foley.h"
#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace art::synth {
namespace {

Score Button() { return Pop(520, 880, 0.07f) + At(0, Click(2800), 0.25f); }

// PanelClose is the mirror of this: its whoosh falls and it plays the same two notes the other way
// round.
Score PanelOpen() { return At(0, Whoosh({600, 2600}, 0.18f), 0.5f) + At(0.05f, Play(Marimba, "G4 D5", 0.06f), 0.6f); }

Score PanelClose() { return At(0, Whoosh({2200, 500}, 0.16f), 0.5f) + At(0.02f, Play(Marimba, "D5 G4", 0.06f), 0.6f); }

Score Fanfare() {
    // Everything in the fanfare hangs on this step. The top C6 is at position 6 of the melody, so
    // the cymbal crests and the chimes enter at 6 * 0.11 = 0.66 s.
    constexpr float kStep = 0.11f;
    return Play(MutedTrumpet, "G4 C5 E5 G5 . E5 C6 . . . . . . .", kStep) +
           At(0, Play(MutedTrumpet, "E4 G4 C5 E5 . C5 E5 . . . . . . .", kStep), 0.6f, -0.3f) +
           At(0, Play(UprightBass, "C3 . . G2 . . C2 . . . . . . .", kStep), 0.8f) +
           At(0, CymbalSwell(6 * kStep), 0.25f) + At(6 * kStep, Play(Chime, "C6 E6 G6 C7 . . .", 0.07f), 0.35f, 0.3f);
}

// Three steps down and a long wobble, with the mute opening and closing on each.
Score SadTrombone() {
    const auto wah = [](float hertz, float seconds) -> Score {
        // The last note is known by its length: B3 is held for three steps, 1.08 s, while the
        // others last 0.36 s. A step of more than 0.5 s would make them all count as last.
        const bool last = seconds > 0.5f;
        return {{.wave = Wave::Saw,
                 .pitch = {hertz, hertz, hertz * (last ? 0.94f : 0.98f)},
                 .shape = {seconds, 0.03f, INFINITY, seconds / 3},
                 .filters = {LowPass({380, 1500, 1000, 420}, 2.5f)},
                 .vibrato = {6, last ? 0.45f : 0}}};
    };
    return Play(wah, "D4 Db4 C4 B3 . .", 0.36f);
}

Score CoinShower() {
    Score score;
    // The fixed seed gives the same scatter whenever the score is built. Each coin draws its delay
    // first and then its pitch.
    Rng scatter(5);
    for (int coin = 0; coin < 7; ++coin) {
        const float late = scatter.Range(0.f, 0.02f), hertz = scatter.Range(2300.f, 3500.f);
        score += At(coin * 0.055f + late, Coin(hertz), 1 - coin * 0.08f, coin % 2 ? 0.3f : -0.3f);
    }
    return score;
}

Score CashRegister() {
    return Click(1500) + At(0.05f, Click(2100)) + At(0.02f, Rustle({1800, 3000}, 0.1f, 60), 0.4f) +
           At(0.13f, Strike(Chime, "E6 C7", 0.5f), 0.7f) + At(0.25f, CoinShower(), 0.25f);
}

Score Reward() {
    // The vibes enter at 0.3 s, together with the A6 at position 4 of the chimes.
    return Play(Chime, "F5 A5 C6 F6 A6 . C7 . . . . .", 0.075f) + At(0.3f, Strike(Vibes, "F4 C5 A5", 0.8f), 0.45f) +
           At(0, CymbalSwell(0.35f), 0.12f);
}

}  // namespace

std::vector<Recipe> InterfaceSounds() {
    return {
        {Sound::Button, -15, Once(Button())},
        {Sound::PanelOpen, -17, Once(PanelOpen())},
        {Sound::PanelClose, -17, Once(PanelClose())},
        {Sound::LevelComplete, -15, Once(Fanfare(), 0.3f)},
        {Sound::LevelFailed, -17, Once(SadTrombone(), 0.2f)},
        {Sound::CountDown, -14, Once(Play(Beep, "A5", 0.09f) + At(0, RimClick(), 0.6f))},
        {Sound::Purchase, -13, Once(CashRegister(), 0.15f)},
        {Sound::Coins, -16, Once(CoinShower(), 0.1f)},
        {Sound::Reward, -16, Once(Reward(), 0.35f)},
    };
}

}  // namespace art::synth
