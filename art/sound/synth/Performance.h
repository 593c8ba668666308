#pragma once

#include <functional>

#include "art/sound/synth/LayerPlayer.h"
#include "art/sound/synth/Room.h"

namespace art::synth {

// What a clip plays: bars of equal length, each written out only when its turn comes. A short sound is one bar.
struct Piece {
    std::function<Score(int bar)> write;
    double barSeconds = 0;
    int bars = 1;
    float decibels = 0;
    float room = 0;  // How much reverberation is added.
};

// Plays a piece. Notes ring on across bar lines, and across the loop point too, which is why a loop has no seam.
class Performance : public AudioStream {
public:
    Performance(Piece played, bool looped);

    bool Render(std::span<StereoSample> block) override;

private:
    void NextStep();
    bool HasBarsLeft() const { return loop || barsBegun < piece.bars; }

    Piece piece;
    bool loop;
    std::vector<LayerPlayer> players;
    Room room;
    std::array<StereoSample, LayerPlayer::kStep> step;
    std::size_t delivered = step.size();
    double now = 0, lastSounded = 0;
    int barsBegun = 0;
    std::uint64_t layersBegun = 0;
};

}  // namespace art::synth
