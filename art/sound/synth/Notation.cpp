/*
 * Reads text into notes and chords, and notes into layers. Words cuts a line at its spaces and
 * TakeNoteName eats the letter and accidental; what is left of the word is an octave to ReadLine
 * and a chord suffix to ReadChords. Play and Strike call the instrument for every note and use At
 * to place the result in time.
 */
#include "art/sound/synth/Notation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace art::synth {
namespace {

struct ChordKind {
    std::string_view suffix;
    std::array<int, 4> tones;
};

// The whole suffix has to match, and there is none for a bare triad, so "C" alone is fatal.
constexpr ChordKind kChordKinds[] = {
    {"maj7", {4, 7, 11, 12}}, {"maj9", {4, 7, 11, 14}}, {"6", {4, 7, 9, 12}},   {"69", {4, 7, 9, 14}},
    {"7", {4, 7, 10, 12}},    {"9", {4, 7, 10, 14}},    {"m7", {3, 7, 10, 12}}, {"m9", {3, 7, 10, 14}},
    {"m6", {3, 7, 9, 12}},    {"dim7", {3, 6, 9, 12}},
};

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

// Takes "F#" or "Bb" off the front of the word, and gives its semitones above C.
int TakeNoteName(std::string_view& word) {
    // The index in this string is the number of semitones: C is at 0, E at 4, F at 5 and B at 11.
    const std::size_t natural = std::string_view("C D EF G A B").find(word.front());
    if (natural == std::string_view::npos) Fatal(fmt::format("No such note: {}", word));
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(natural) + accidental;
}

}  // namespace

float Hertz(int pitch) { return 440 * std::exp2((pitch - 69) / 12.f); }

std::vector<Note> ReadLine(std::string_view line) {
    std::vector<Note> notes;
    int step = 0;
    for (std::string_view word : Words(line)) {
        if (word == ".") {
            if (!notes.empty()) ++notes.back().steps;
        } else if (word != "-") {
            const int name = TakeNoteName(word);
            // "C4" gives 0 + 12 * 5 = 60. The octave is a single digit, and at() throws if it is
            // missing.
            notes.push_back({name + 12 * (word.at(0) - '0' + 1), step});
        }
        ++step;
    }
    return notes;
}

// ".   .   A4" gives 2, and a line that opens with a note or a rest gives 0.
int StepsTiedOver(std::string_view line) {
    return static_cast<int>(std::ranges::count(line.substr(0, line.find_first_not_of(". ")), '.'));
}

std::vector<Chord> ReadChords(std::string_view symbols) {
    std::vector<Chord> chords;
    for (std::string_view word : Words(symbols)) {
        const int root = TakeNoteName(word);
        const auto kind = std::ranges::find(kChordKinds, word, &ChordKind::suffix);
        if (kind == std::end(kChordKinds)) Fatal(fmt::format("No such chord: {}", symbols));
        chords.push_back({root, kind->tones});
    }
    return chords;
}

// The remainder keeps the sign of its input, so 12 is added before the second one: from 60, pitch
// 50 gives -10, then 2, hence 62.
int InOctaveFrom(int lowest, int pitch) { return lowest + ((pitch - lowest) % 12 + 12) % 12; }

Score Play(Instrument instrument, std::string_view line, float stepSeconds) {
    Score score;
    for (const Note& note : ReadLine(line)) {
        score += At(note.step * stepSeconds, instrument(Hertz(note.pitch), note.steps * stepSeconds));
    }
    return score;
}

Score Strike(Instrument instrument, std::string_view line, float seconds) {
    // Steps only stagger the notes here: four in a row start at 0, 7, 14 and 21 milliseconds, and
    // each is held for the full time.
    constexpr float kRollSeconds = 0.007f;
    Score score;
    for (const Note& note : ReadLine(line))
        score += At(note.step * kRollSeconds, instrument(Hertz(note.pitch), seconds));
    return score;
}

}  // namespace art::synth
