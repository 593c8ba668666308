/*
 * Registers a template for each orientation that builds the same small video card, differing only
 * in scale and place. The template's root carries the VideoPlayer and the VT_SpotlightAd view. The
 * player and the card's image share one texture, and the view is given the glare, the title and
 * the button.
 */
#include "scenes/mediation/Spotlight.h"

#include "engine/core/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/crosspromo/VT_SpotlightAd.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace TamselGames::Vantorra;
using TamselGames::Shared::Orientation;

namespace {

// The video is the card less a rim on each side: 280 - 2 * 8 = 264. In height, 148 for the video,
// 42 for the footer and three rims of 8 make 214, which fits into 218.
constexpr Vec2 kSize{280, 218}, kVideoSize{264, 148};
constexpr float kRim = 8, kFooterHeight = 42, kVideoRadius = theme::kCardRadius - kRim / 2;

struct Framing {
    Orientation orientation;
    float scale;
    Vec2 anchor, offset;
};

// A portrait window is as many units wide as a landscape one, so its units are much smaller.
constexpr Framing kFramings[] = {
    {Orientation::Landscape, 1, Anchor::kBottomRight, {-theme::kMargin, theme::kMargin}},
    {Orientation::Portrait, 2, Anchor::kBottom, {0, 3 * theme::kBannerHeight}},
};

void AddVideo(Object& frame, VideoPlayer& player, VT_SpotlightAd& view) {
    const auto screen = Box(frame, kVideoSize, theme::kNight, kVideoRadius);
    // Shows through while there is no picture.
    Picture(screen, {Icon("gamepad-variant"), theme::kTeal}, 64);

    const auto video = Box(screen, {}, kWhite, kVideoRadius).Stretch().Named("Video");
    video->sprite = TexturePtr(player.target);
    // Fills the box and crops what sticks out, so a video of another shape is not distorted.
    video->fit = Image::Fit::Cover;

    const auto glare =
        Box(screen, {kVideoSize.x, 56}, kWhite.WithAlpha(0.16f), kVideoRadius).Pin(Anchor::kTop).Named("Glare");
    glare->bottomColor = kWhite.WithAlpha(0);
    view.glareObject = glare;

    const auto tag = Box(screen, {34, 22}, theme::kGlass, 8).Pin(Anchor::kTopRight, {-6, -6});
    Text(tag, "Ad", {.size = 15, .bold = true});
}

void BuildSpotlight(Object& root, const Framing& framing) {
    VideoPlayer& player = root.Add<VideoPlayer>();
    player.loop = true;
    // A single pixel stands in until there is a picture. It must be set before AddVideo, which
    // hands the same texture to the image; replacing the pointer afterwards would leave the image
    // with the old one.
    player.target = std::make_shared<Texture>(Bitmap(1, 1));
    VT_SpotlightAd& view = root.Add<VT_SpotlightAd>();

    Object& screen = Screen(root, "Screen", theme::kDialogOrder - 1);
    Object& place = Area(screen, "Place", kSize).Pin(framing.anchor, framing.offset);
    // Scaling this outer area enlarges the whole card: in portrait, the 280 units become 560.
    place.SetLocalScale(Vec3(framing.scale));
    const auto frame = Column(place, kRim).Size(kSize).Named("Spotlight");
    Image& ground = Ground(frame, theme::kDeepTeal, theme::kCardRadius, Vec2(kRim));
    ground.borderWidth = 2;
    ground.borderColor = theme::kLightTeal;
    ground.shadow = {theme::kNight.WithAlpha(0.5f), {0, -6}, 16};
    PopIn(frame);
    AddVideo(frame, player, view);

    const auto footer = Row(frame, kRim);
    footer->padding = {kRim / 2, 0};
    // No width of its own, but it grows into what the button leaves, so a long title cannot push
    // the button out.
    const auto title =
        Text(footer, "", {.size = 20, .bold = true, .align = Align::Start}).Size({0, kFooterHeight}).Grow();
    // The title is shown literally: a tag such as <b> in it would appear as text and not change
    // the style.
    title->style.richText = false;
    view.gameTitleText = title;
    view.playButton = TextButton(footer, "Get", {.style = Style::Good, .icon = Icon("play"), .height = kFooterHeight});
}

}  // namespace

void RegisterSpotlightTemplates() {
    for (const Framing& framing : kFramings) {
        // Capturing by reference is sound because kFramings has static storage and outlives the
        // registered function.
        Resources::RegisterTemplate(VT_DoveduRuv::TemplatePath(framing.orientation),
                                    [&framing](Object& root) { BuildSpotlight(root, framing); });
    }
}

}  // namespace scenes
