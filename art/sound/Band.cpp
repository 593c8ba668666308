/*
 * Turns a lead sheet into a piece that is written out one bar at a time. Arrange flattens the
 * sections into one list of bars and returns a closure that makes a BarWriter for the bar asked
 * for. The writer's four parts turn rhythms and chords into notes and put them into one score
 * through Add. It also looks ahead to the following bar for ties, anticipated chords and the bass
 * line, and after the last bar comes the first.
 */
#include "art/sound/Band.h"

#include "art/sound/Instruments.h"

namespace art::synth {
namespace {

constexpr int kQuavers = 8;
constexpr int kLowestBassRoot = 34, kLowestChordTone = 55;
constexpr float kSwungShare = 0.64f;  // Of a beat, taken by its first quaver.

struct ArrangedBar {
    Bar written;
    Instrument lead;
    Feel feel;
    bool endsSection;
};

// Rhythms are two bars of quavers: "x" strikes, "o" strikes softly, "." holds and "-" rests.
struct Drum {
    Score (*hit)();
    std::string_view rhythm;
    float level, pan;
};

struct Groove {
    Instrument chordInstrument;
    std::string_view chordRhythm, bassRhythm;
    std::vector<Drum> drums;
};

// The table is indexed by the value of Feel, so its rows must stay in the order of that enum.
const Groove& GrooveOf(Feel feel) {
    static const Groove kGrooves[] = {
        {ElectricPiano,
         "x...o..-x..o...-",
         "x...x...x...x..o",
         {{BrushTap, "--x---xo--x---x-", 0.3f, -0.1f}, {HiHat, "--x---x---x---x-", 0.2f, 0.35f}}},
        {ElectricPiano,
         "x.-o-----o--x.--",
         "x.x.x.x.x.x.x.x.",
         {{Ride, "o-xoo-xoo-xoo-xo", 0.3f, 0.4f},
          {BrushTap, "--x---x---x--ox-", 0.3f, -0.1f},
          {HiHat, "--x---x---x---x-", 0.2f, -0.35f},
          {Kick, "x---o---x---o---", 0.25f, 0}}},
        {Guitar,
         "x.o.-x.o.x.-o.x-",
         "x..ox..ox..ox..o",
         {{Shaker, "xoxoxoxoxoxoxoxo", 0.22f, 0.45f},
          {RimClick, "x--x--x---x--x--", 0.25f, -0.2f},
          {Kick, "x--ox--ox--ox--o", 0.25f, 0}}},
    };
    return kGrooves[static_cast<int>(feel)];
}

// Writes out one bar for all the players.
class BarWriter {
public:
    // `number` must be an index into `bars`. It also seeds `touch`, so a bar gets the same touch
    // whenever it is written again. Pairs are counted from the start of the form, so a section
    // after an odd number of bars begins with the second half of its rhythms.
    BarWriter(const std::vector<ArrangedBar>& bars, int number, float secondsPerBeat)
        : bar(bars[number]),
          next(bars[(number + 1) % bars.size()].written),
          groove(GrooveOf(bar.feel)),
          chords(ReadChords(bar.written.chords)),
          beatSeconds(secondsPerBeat),
          secondOfPair(number % 2 == 1),
          touch(number) {}

    Score Write() {
        Melody();
        Chords();
        Bass();
        Drums();
        return std::move(score);
    }

private:
    struct Stroke {
        int step, steps;
        float weight;
    };

    void Melody() {
        for (Note note : ReadLine(bar.written.melody)) {
            // A note that reaches the bar's end takes in the steps tied over from the next bar: 2
            // steps from step 6 with 2 more tied last from Start(6) to Start(10), two beats.
            if (note.step + note.steps == kQuavers) note.steps += StepsTiedOver(next.melody);
            Add(note.step, bar.lead(Hertz(note.pitch), Length(note.step, note.steps)), 0.5f, 0.15f);
        }
    }

    void Chords() {
        for (const auto [step, steps, weight] : Strokes(groove.chordRhythm)) {
            // A chord struck just before a change anticipates it.
            const Chord chord = ChordAt(step + step % 2);
            for (const int tone : chord.tones) {
                const float hertz = Hertz(InOctaveFrom(kLowestChordTone, chord.root + tone));
                Add(step, groove.chordInstrument(hertz, Length(step, steps)), 0.17f * weight, -0.35f);
            }
        }
    }

    void Bass() {
        for (const auto [step, steps, weight] : Strokes(groove.bassRhythm)) {
            Add(step, UprightBass(Hertz(BassPitch(step)), Length(step, steps)), 0.5f * weight, 0);
        }
    }

    // With one chord, a walking bar is root, third, fifth and a step towards the next root; with
    // two, it is root, step, root, step. Coming down from root 40 with a third of 4 and a fifth of
    // 7 begins 40, 35, 32.
    int BassPitch(int step) const {
        const auto rootAt = [this](int at) { return InOctaveFrom(kLowestBassRoot, ChordAt(at).root); };
        const int chordSteps = kQuavers / static_cast<int>(chords.size());
        const int intoChord = step % chordSteps, stepsToChange = chordSteps - intoChord;
        const int root = rootAt(step), nextRoot = rootAt(step + stepsToChange);
        const int third = root + ChordAt(step).tones[0], fifth = root + ChordAt(step).tones[1];

        if (intoChord == 0) return root;
        if (bar.feel != Feel::Walking) return stepsToChange == 1 ? nextRoot : InOctaveFrom(kLowestBassRoot, fifth);
        // A walk climbs the chord or comes down it, then steps into the next root from a semitone away.
        if (stepsToChange == 2) return nextRoot + (nextRoot > root ? -1 : 1);
        if (secondOfPair && root >= kLowestBassRoot + 6) return (intoChord == 2 ? fifth : third) - 12;
        return intoChord == 2 ? third : fifth;
    }

    void Drums() {
        for (const Drum& drum : groove.drums) {
            for (const Stroke& stroke : Strokes(drum.rhythm)) {
                Add(stroke.step, drum.hit(), drum.level * stroke.weight, drum.pan);
            }
        }
        if (bar.feel != Feel::Bossa) {
            for (int step = 0; step < kQuavers; step += 2) Add(step, BrushSweep(beatSeconds), 0.045f, -0.2f);
        }
        if (bar.endsSection) {
            for (const int step : {3, 5, 7}) Add(step, BrushTap(), 0.12f + 0.03f * step, 0.1f);
            // The swell starts on the last beat and rises for one beat, so it crests as the next
            // bar begins.
            Add(6, CymbalSwell(beatSeconds), 0.09f, 0.3f);
        }
    }

    std::vector<Stroke> Strokes(std::string_view rhythm) const {
        // A rhythm needs 16 characters. Its halves are read separately, so a "." that opens the
        // second has no stroke to lengthen and adds nothing.
        const std::string_view mine = rhythm.substr(secondOfPair ? kQuavers : 0, kQuavers);
        std::vector<Stroke> strokes;
        for (int step = 0; step < kQuavers; ++step) {
            if (mine[step] == 'x' || mine[step] == 'o') strokes.push_back({step, 1, mine[step] == 'x' ? 1 : 0.65f});
            if (mine[step] == '.' && !strokes.empty()) ++strokes.back().steps;
        }
        return strokes;
    }

    Chord ChordAt(int step) const {
        // With two chords, step 3 gives 3 * 2 / 8 = 0 and step 4 gives 1.
        return step < kQuavers ? chords[step * chords.size() / kQuavers] : ReadChords(next.chords).front();
    }

    float Start(int step) const {
        // At half a second a beat, step 3 starts at 1.64 * 0.5 = 0.82 s swung, or 0.75 s straight.
        // Steps past the bar's end work too, which Length relies on.
        return (step / 2 + step % 2 * (bar.feel == Feel::Bossa ? 0.5f : kSwungShare)) * beatSeconds;
    }

    float Length(int step, int steps) const { return Start(step + steps) - Start(step); }

    // No two notes are played quite alike, or quite on time.
    void Add(int step, Score note, float level, float pan) {
        const float late = touch.Range(0.f, 0.009f);
        score += At(Start(step) + late, std::move(note), level * touch.Range(0.86f, 1.f), pan);
    }

    // `bar` must stay declared ahead of `groove` and `chords`, which are initialised from it.
    const ArrangedBar& bar;
    const Bar& next;
    const Groove& groove;
    std::vector<Chord> chords;
    float beatSeconds;
    bool secondOfPair;
    Rng touch;
    Score score;
};

}  // namespace

// The closure keeps its own copy of the bars, but their text is held as string views, so the
// characters must outlive the piece.
Piece Arrange(float beatsPerMinute, const std::vector<Section>& form) {
    std::vector<ArrangedBar> bars;
    for (const Section& section : form) {
        for (const Bar& bar : section.bars)
            bars.push_back({bar, section.lead, section.feel, &bar == &section.bars.back()});
    }
    const float beatSeconds = 60 / beatsPerMinute;
    return {.write = [=](int number) { return BarWriter(bars, number, beatSeconds).Write(); },
            .barSeconds = 4 * beatSeconds,
            .bars = static_cast<int>(bars.size()),
            .room = 0.3f};
}

}  // namespace art::synth
