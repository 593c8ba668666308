/*
 * Makes one clip for each recipe and hands them out by Sound. Once and Every turn a score into a
 * piece, MakeClip wraps that in a clip that opens a Performance on demand, and ClipOf builds the
 * whole table on its first call.
 */
#include "art/sound/Sounds.h"

#include <algorithm>

#include "art/sound/Recipes.h"
#include "engine/core/EnumNames.h"

namespace art {

using namespace synth;

// An empty score gives a length of 0.
Piece synth::Once(Score score, float room) {
    float seconds = 0;
    for (const Layer& layer : score) seconds = std::max(seconds, layer.at + layer.shape.seconds);
    Piece piece = Every(seconds, std::move(score));
    piece.room = room;
    return piece;
}

Piece synth::Every(float seconds, Score score) {
    return {.write = [score = std::move(score)](int) { return score; }, .barSeconds = seconds};
}

namespace {

AudioClipPtr MakeClip(Recipe recipe) {
    recipe.piece.decibels = recipe.decibels;
    return std::make_shared<AudioClip>(AudioClip{
        .name = std::string(NameOf(recipe.sound)),
        .seconds = recipe.piece.bars * recipe.piece.barSeconds,
        .open = [piece = std::move(recipe.piece)](bool loop) { return std::make_unique<Performance>(piece, loop); }});
}

}  // namespace

const AudioClipPtr& ClipOf(Sound sound) {
    static const auto kClips = [] {
        std::array<AudioClipPtr, static_cast<std::size_t>(Sound::Count)> clips;
        // A Sound that no family lists keeps a null pointer.
        for (const auto family : {Tunes, InterfaceSounds, DeskSounds, GuestSounds, ToolSounds}) {
            for (const Recipe& recipe : family()) clips[static_cast<std::size_t>(recipe.sound)] = MakeClip(recipe);
        }
        return clips;
    }();
    return kClips.at(static_cast<std::size_t>(sound));
}

}  // namespace art
