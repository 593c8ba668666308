/*
 * Mixes the layers of a piece in steps of 32 samples, beginning each bar once the clock has
 * reached it, and deals the steps out sample by sample, so a block may have any length.
 */
#include "art/sound/synth/Performance.h"

namespace art::synth {

Performance::Performance(Piece played, bool looped) : piece(std::move(played)), loop(looped) {}

bool Performance::Render(std::span<StereoSample> block) {
    for (StereoSample& sample : block) {
        if (delivered == step.size()) NextStep();
        sample = step[delivered++];
    }
    return HasBarsLeft() || now <= lastSounded + (piece.room > 0 ? Room::kRingSeconds : 0);
}

void Performance::NextStep() {
    if (HasBarsLeft() && now >= barsBegun * piece.barSeconds) {
        for (Layer& layer : piece.write(barsBegun++ % piece.bars))
            players.emplace_back(std::move(layer), ++layersBegun);
    }

    step = {};
    delivered = 0;
    now += double(step.size()) / kSampleRate;
    // Set before the ended players are erased, so the ring is counted from the end of the last
    // step that had a player.
    if (!players.empty()) lastSounded = now;
    for (LayerPlayer& player : players) player.AddStep(step);
    std::erase_if(players, std::mem_fn(&LayerPlayer::HasEnded));

    const float gain = std::pow(10.f, piece.decibels / 20);
    for (StereoSample& sample : step) {
        if (piece.room > 0) sample += room.Echo(sample) * piece.room;
        sample = sample * gain;
    }
}

}  // namespace art::synth
