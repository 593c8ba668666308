/*
 * Builds a test scene with a button for each ad operation. Build creates the VT_Demo component
 * first, and the Add functions then lay out the screen and store their widgets in its fields. Few
 * clicks are wired here: the Load buttons, the two consent buttons and the reward's close button.
 * Line and Section give the rows and panels a common look.
 */
#include "scenes/mediation/MediationDemo.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "mediation/Vantorra.h"
#include "mediation/demo/VT_Demo.h"
#include "platform/backend/BuiltInBackend.h"
#include "scenes/ui/Builders.h"
#include "shared/SharedUtils.h"

namespace scenes {

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using namespace theme;

namespace {

constexpr float kButtonHeight = 48;
constexpr float kNetworkPanelWidth = 608;

// One line of a panel: what it is about, and then its buttons, which are named "<prefix> <caption>".
class Line {
public:
    // A line is 48 + 14 = 62 units high, which leaves some ground visible around its buttons. The
    // spacer comes last, so whatever is added later lines up at the right end.
    Line(Object& panel, Icon icon, std::string_view caption, std::string namePrefix)
        : row(Row(panel, 6).Height(kButtonHeight + 14)), prefix(std::move(namePrefix)) {
        Ground(row, kSunken, kCardRadius, {14, 0});
        Picture(row, {icon, kGold}, 30);
        Text(row, caption, {.size = 22, .bold = true});
        Spacer(row);
    }

    // The prefix keeps names apart where captions repeat: the two rectangles get "LevelPlay
    // Rectangle Show" and "AdMob Rectangle Show".
    Widget<Button> Add(std::string_view caption, Style style = Style::Primary) const {
        return TextButton(row, caption, {.style = style, .height = kButtonHeight})
            .Named(fmt::format("{} {}", prefix, caption));
    }

    // Nothing reloads a view that has been used up, so a Load button appears for it.
    void AddViewButtons(AdType adType, Ref<Button>& show, Ref<Button>& hide, Ref<Button>& destroy) const {
        // Load starts hidden and hides itself again when clicked, before a new view can be used
        // up. The handlers hold the button's object and a copy of the ad type but nothing of this
        // Line, which is often a temporary that is gone after the statement.
        const auto load = Add("Load", Style::Good).Hidden();
        load->onClick.Wire(load.Owner(), &Object::SetActive, false).Wire([adType] {
            // The overlay's placement. The other views come from LevelPlay whichever is named.
            Vantorra::Instance().RequestAd(adType, PlacementNames::PauseScreen);
        });
        // These three go out through the reference parameters into the demo's fields. Load has no
        // field, as its whole behaviour is wired here.
        show = Add("Show");
        hide = Add("Hide", Style::Secondary);
        destroy = Add("Destroy", Style::Bad);
        destroy->onClick.Wire(load.Owner(), &Object::SetActive, true);
        // A native overlay counts as used up as soon as it is hidden, so Hide brings up Load as
        // well. For a banner or a rectangle, only Destroy does.
        if (adType == AdType::NativeOverlay) hide->onClick.Wire(load.Owner(), &Object::SetActive, true);
    }

    // Open to callers, who put notes, labels and a toggle in the row besides the buttons.
    const Widget<Layout> row;

private:
    std::string prefix;
};

Widget<Layout> Section(Object& parent, std::string_view title, float width) {
    const auto panel = Panel(parent, width);
    panel->padding = {16, 14};
    panel->spacing = 6;
    Text(panel, title, {.size = kButtonText, .bold = true});
    return panel;
}

void AddHeader(Object& screen, VT_Demo& demo) {
    // As wide as the two network panels and the gap between them, so that its ends line up with
    // theirs: 2 * 608 = 1216, plus kGap.
    const auto header = Row(screen, 14).Pin(Anchor::kTop, {0, -14}).Size({2 * kNetworkPanelWidth + kGap, 60});
    Title(header, "Vantorra");
    demo.ProductVersion = Text(header, "", {.color = kGold, .bold = true});
    demo.BundleId = Note(header, "");
    Spacer(header);

    const auto add = [header](std::string_view caption, Style style, Icon icon) {
        return TextButton(header, caption, {.style = style, .icon = icon, .height = 54});
    };
    demo.ResetConsent = add("Reset consent", Style::Secondary, Icon("refresh"));
    demo.PrivacyButton = add("Privacy", Style::Secondary, Icon("security"));
    demo.InitializeButton = add("Initialize", Style::Good, Icon("power"));
    // An answer is never taken back, only replaced, so both ask again.
    for (const Ref<Button>& button : {demo.PrivacyButton, demo.ResetConsent}) {
        button->onClick.Wire([] { Vantorra::Instance().ShowConsentDialogue(); });
    }
}

void AddLevelPlay(Object& parent, VT_Demo& demo) {
    const auto panel = Section(parent, "LevelPlay", kNetworkPanelWidth);
    Line(panel, Icon("view-day"), "Banner", "Banner")
        .AddViewButtons(AdType::Banner, demo.ShowBannerLevelPlayButton, demo.HideBannerLevelPlayButton,
                        demo.DestroyBannerLevelPlayButton);
    Line(panel, Icon("crop-landscape"), "Rectangle", "LevelPlay Rectangle")
        .AddViewButtons(AdType::MediumRectangle, demo.ShowMrecLevelPlayButton, demo.HideMrecLevelPlayButton,
                        demo.DestroyMrecLevelPlayButton);
    demo.ShowInterstitialLevelPlayButton =
        Line(panel, Icon("fullscreen"), "Interstitial", "LevelPlay Interstitial").Add("Show");
    demo.ShowRewardedLevelPlayButton = Line(panel, Icon("gift"), "Rewarded", "LevelPlay Rewarded").Add("Show");
}

void AddAdMob(Object& parent, VT_Demo& demo) {
    const auto panel = Section(parent, "AdMob", kNetworkPanelWidth);
    // First, because the overlay covers the lower half of the screen.
    Line(panel, Icon("layers"), "Native", "Native")
        .AddViewButtons(AdType::NativeOverlay, demo.ShowNativeAdMobButton, demo.HideNativeAdMobButton,
                        demo.DestroyNativeAdMobButton);
    Line(panel, Icon("crop-landscape"), "Rectangle", "AdMob Rectangle")
        .AddViewButtons(AdType::MediumRectangle, demo.ShowMrecAdMobButton, demo.HideMrecAdMobButton,
                        demo.DestroyMrecAdMobButton);
    demo.ShowInterstitialAdMobButton =
        Line(panel, Icon("fullscreen"), "Interstitial", "AdMob Interstitial").Add("Show");

    // Kept in a variable because the row takes a note before its buttons, and then two buttons
    // that go to different fields.
    const Line rewarded(panel, Icon("gift"), "Rewarded", "AdMob Rewarded");
    Note(rewarded.row, "not wired");
    demo.ShowRewardedAdMobButton = rewarded.Add("Video");
    demo.ShowRewardedInterstitialAdMobButton = rewarded.Add("Interstitial");
}

// Narrow, to leave the corners to the rectangle and the spotlight.
void AddOthers(Object& screen, VT_Demo& demo) {
    // Has to clear the network panels, which start at 88. Each has four lines of 62, four spacings
    // of 6 and 28 of padding, so it ends at 388 plus the height of its title, and 60 units remain
    // for that. A fifth line would take 68 more and run into this column.
    const auto column = Column(screen, 6).Pin(Anchor::kTop, {0, -448}).Width(580);
    column->stretch = true;

    const Line spotlight(column, Icon("filmstrip"), "Spotlight", "Spotlight");
    demo.ShowSpotlightButton = spotlight.Add("Show");
    demo.HideSpotlightButton = spotlight.Add("Hide", Style::Secondary);

    // The prefix is empty because this line gets no buttons to name.
    const Line appOpen(column, Icon("timer"), "App-open ad came after", "");
    demo.RequestDuration = Text(appOpen.row, "-", {.color = kGold, .bold = true}).Named("RequestDuration");

    const Line failure(column, Icon("alert"), "Fail mediation", "");
    Note(failure.row, "not wired");
    demo.FailMediationToggle = ToggleSwitch(failure.row, "Fail mediation");
    // Sets the starting state without raising the toggle's change event.
    demo.FailMediationToggle->SetOnWithoutNotify(false);
    demo.FailMediationToggle->interactable = false;
}

void AddOverlays(Object& screen, VT_Demo& demo) {
    const Dialog reward = Modal(screen, "RewardPanel", "Reward", {.icon = Icon("gift")});
    Picture(reward.body, kCoinSprite, 96);
    demo.RewardAmount = Text(reward.body, "").Named("RewardAmount");
    // Closing only deactivates the panel, so the reference in RewardPanel stays good for the next
    // reward.
    reward.close->onClick.Wire(reward.root, &Object::SetActive, false);
    demo.RewardPanel = reward.root;

    demo.Loader = Backdrop(screen, "Loader");
    Spinner(*demo.Loader, 88);
}

void Build() {
    // An upright window tries out the other set of templates.
    const bool isUpright = Canvas::Size().y > Canvas::Size().x;
    // Decided once, when the scene is built, so resizing the window later changes nothing until
    // the scene is loaded again. A square canvas counts as landscape, because the comparison is
    // strict.
    SharedUtils::GameOrientation() = isUpright ? Orientation::Portrait : Orientation::Landscape;

    // Has to exist before the Add functions run, since they write straight into its fields.
    VT_Demo& demo = Object::Create("VT_Demo").Add<VT_Demo>();
    demo.ProjectId = platform::BuiltInBackend::kDemoProjectId;
    demo.Version = Application::Version();

    Object& screen = Screen("Demo");
    Backdrop(screen, "Ground", kNight)->bottomColor = kTeal;
    AddHeader(screen, demo);
    // The header is 60 high and hangs 14 below the top, so it ends at 74. Starting at 88 leaves
    // the same 14 between the two.
    const auto networks = Row(screen).Pin(Anchor::kTop, {0, -88});
    AddLevelPlay(networks, demo);
    AddAdMob(networks, demo);
    AddOthers(screen, demo);
    // A canvas of its own at the dialogs' order, so that the reward and the loader cover the
    // demo's buttons.
    AddOverlays(Screen("Overlays", kDialogOrder), demo);
}

}  // namespace

void RegisterMediationDemo() { SceneManager::Register({"MediationDemo", Build}); }

}  // namespace scenes
