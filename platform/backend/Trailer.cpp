/*
 * Turns a storyboard into a video, one picture for each call to Advance. The same easel is painted
 * over and over, so the wipe's disc lands on the play painted just before it in that call. Advance
 * has to be called until it returns the file.
 */
#include "platform/backend/Trailer.h"

#include "engine/animation/Tween.h"

namespace platform {
namespace {

constexpr int kPicturesPerSecond = 24;
constexpr float kPlaySeconds = 4.5f, kWipeSeconds = 0.4f, kTotalSeconds = 6.5f;

}  // namespace

Trailer::Trailer(const Storyboard& shown)
    : storyboard(shown), writer(Easel::kWidth, Easel::kHeight, kPicturesPerSecond) {}

std::optional<std::string> Trailer::Advance() {
    const float seconds = float(pictures++) / kPicturesPerSecond;
    if (seconds < kPlaySeconds + kWipeSeconds) storyboard.play(easel, seconds);
    if (seconds > kPlaySeconds) PaintCard(seconds - kPlaySeconds);
    writer.Add(easel.Picture());
    // The count already includes this picture, so 6.5 s at 24 a second ends with the 156th call.
    return pictures < kTotalSeconds * kPicturesPerSecond ? std::nullopt : std::optional(writer.Finish());
}

void Trailer::PaintCard(float seconds) {
    constexpr Vec2 kMiddle{Easel::kWidth / 2, Easel::kHeight / 2};
    const Color card = storyboard.cardColor, shadow = card.Shaded(0.5f);
    if (seconds < kWipeSeconds) return easel.Disc(kMiddle, 2.2f * glm::length(kMiddle) * seconds / kWipeSeconds, card);

    const float shown = seconds - kWipeSeconds;
    easel.Sky(card, card.Shaded(1 - 0.3f * Clamp01(shown * 3)));
    for (int star = 0; star < 16; ++star) {
        // Turning 2.4 radians per star spreads them around without lining up. They burst outwards,
        // about 7/8 of the way after half a second, and then only drift.
        const float angle = star * 2.4f, flown = (1 - std::exp2(-6 * shown) + shown / 30) * (128 + star % 3 * 12);
        const Vec2 place = kMiddle + Vec2(std::cos(angle) * 1.3f, std::sin(angle) * 0.66f) * flown;
        easel.Symbol(Icon("star"), place, 12.f + star % 3 * 6, storyboard.titleColor.WithAlpha(Clamp01(shown) * 0.8f));
    }
    easel.Caption(storyboard.title, kMiddle - Vec2(0, 18), 46 * Spring(shown / 0.4f), storyboard.titleColor, shadow);
    easel.Caption(storyboard.slogan, kMiddle + Vec2(0, 30), 23 * Spring((shown - 0.25f) / 0.35f), kWhite, shadow);
}

float Spring(float progress) { return Eased(Ease::OutBack, Clamp01(progress)); }

}  // namespace platform
