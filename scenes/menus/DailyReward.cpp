/*
 * Builds the one daily reward system of a run: its seven rewards, the tile they are shown on, the
 * panel they are claimed from and the small notices about the connection. BringDailyReward makes
 * the screen and the system first, then hands that system to the helpers, which build the widgets
 * and store them in its fields for it to work with. Some rewards carry an action that credits the
 * save when they are claimed. The panel's watchers read the system's fields while the game runs,
 * so these must be filled before the building ends.
 */
#include "scenes/menus/DailyReward.h"

#include "art/sound/Sounds.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "kit/Generic.h"
#include "kit/rewards/DRSNotification.h"
#include "kit/rewards/DailyRewardSystem.h"
#include "kit/save/SaveData.h"
#include "scenes/Watch.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;
using art::Heap;

namespace {

constexpr Vec2 kTileSize{140, 220};
// Room for seven tiles and their gaps, one for each entry of dailyRewardList. A longer list has to
// be scrolled, or needs a larger number here.
constexpr float kListWidth = 7 * (kTileSize.x + kGap);

// Carries no action, unlike the gems and the promotion, which credit the save themselves. The type
// and the amount are what the system gets to go by.
DRSData Coins(int amount, Heap heap) {
    return {std::to_string(amount) + " Coins", DailyRewardType::Coins, art::CoinsPicture(heap), amount};
}

DRSData Gems(int amount, Heap heap) {
    // A claim is saved in one piece, after its action.
    const auto give = [amount] { SaveData::Credit(SaveData::Instance().Gems, amount); };
    return {std::to_string(amount) + " Gems", DailyRewardType::Collectible, art::GemsPicture(heap), amount, give};
}

// The endless shift has no levels to win, so this is how its players reach the officer who is opened by level.
DRSData Promotion() {
    // Adds one level to the save, so a player at level 1 reaches level 2, which the third officer
    // of the selection asks for.
    const auto give = [] { SaveData::Credit(SaveData::Instance().Level, 1); };
    return {"Level Up", DailyRewardType::Collectible, art::MedalPicture(), 1, give};
}

// The tile stays hidden, since it is the pattern that the system gets as rewardTemplate. The
// fields of RewardTile point at the parts that differ from day to day, which is why the two texts
// start empty.
Object& TileTemplate(Object& system) {
    const auto face = Tile(system, kTileSize).Named("Day").Hidden();
    face.Owner().Add<Button>().reacts = false;
    auto& tile = face.Owner().Add<RewardTile>();

    const auto current = Box(face, {}, Rgb(0xffdc66), kCardRadius).Stretch().Named("Current");
    current->bottomColor = Rgb(0xe8870f);
    current->borderWidth = 3;
    current->borderColor = kCream;
    tile.currentObj = current;
    Glow(face, 150, kCream.WithAlpha(0.34f));
    tile.icon = Picture(face, {}, 104);

    const auto band = [&](Vec2 anchor, float y) {
        return Box(face, {kTileSize.x - 16, 36}, kGlass, 12).Pin(anchor, {0, y});
    };
    tile.day = Text(band(Anchor::kTop, -8), "", {.size = kSmallText + 2, .bold = true});
    tile.title = Text(band(Anchor::kBottom, 8), "", {.size = kSmallText + 1, .color = kGold, .bold = true});

    tile.claimedObj = Box(face, {}, kNight.WithAlpha(0.55f), kCardRadius).Stretch().Named("Claimed");
    const auto tick = Badge(*tile.claimedObj, Icon("check"), kGood, 64);
    PopIn(tick);

    // Has the size and the place of the day's band, 124 by 36 at 8 below the top, so that it
    // covers the day's text while it shows.
    const auto today = Box(face, {kTileSize.x - 16, 36}, kBad, 12).Pin(Anchor::kTop, {0, -8}).Named("Offer");
    Text(today, "Today", {.size = kSmallText + 2, .color = kWhite, .bold = true});
    tile.claimHeader = today;
    return face;
}

// Runs before AddNotices, which sets waitPanel. So the last watcher here keeps the system and
// looks the panel up at each check: a copy of the field taken now would be empty.
void AddRewardPanel(Object& screen, DailyRewardSystem& system) {
    const Dialog dialog =
        Modal(screen, "RewardPanel", "Daily reward", {.width = kListWidth + 2 * kPadding, .icon = Icon("gift")});
    system.rewardPanel = dialog.root;
    system.rewardCloseBtn = dialog.close;
    Text(dialog.body, "Report for duty every day. Miss one, and the week starts again.", {.color = kMuted});
    system.rewardsParent = ScrollRow(dialog.body, {kListWidth, kTileSize.y + kGap}).content;

    // The countdown takes the place of the button.
    const auto footer = Area(dialog.body, "Footer", {0, 88});
    const auto claim = TextButton(footer, "Claim", {.style = Style::Good, .icon = Icon("gift"), .height = 84});
    system.quickClaimBtn = claim.Width(320);
    claim->shortcut = Key::Enter;
    system.timerTxt = Text(footer, "", {.size = kButtonText + 4, .color = kGold, .bold = true}).Named("Countdown");
    // IsActiveSelf asks for the countdown's own switch, whatever its parents do, so a closed panel
    // does not count as a countdown that has ended.
    ShowWhile(footer, claim, [timer = system.timerTxt] { return !timer->Owner().IsActiveSelf(); });

    // A retry may bring the time while the panel stands open.
    OnRise(
        dialog.root, [system = Ref(system)] { return !system->waitPanel->IsActiveSelf(); },
        [system = Ref(system)] { system->ShowRewardPanel(true, false, false); });
}

// Both notices are pinned to the same place in the corner, so they would cover each other if they
// were shown together.
Widget<Layout> Notice(Object& corner, std::string name) {
    const auto notice = Row(corner, 14).Named(std::move(name)).Pin(Anchor::kBottomRight).Height(84).Hidden();
    Image& ground = Ground(notice, kDeepTeal, kCardRadius, {18, 0});
    ground.borderWidth = 2;
    ground.borderColor = kLightTeal;
    PopIn(notice);
    return notice;
}

// These block nothing and keep out of the way to the desk: the game is whole without a connection.
void AddNotices(Object& screen, DailyRewardSystem& system) {
    Object& corner = Area(screen, "Notices", {}).Pin(Anchor::kBottomRight, {-kMargin, kBannerHeight + 4});
    // A name that is no known scene counts as the main menu and leaves the notices on. Switching
    // the corner, and not the notices in it, keeps the state of each: one that is open when the
    // player leaves the menu can be there again on the way back.
    const auto follow = [corner = Ref(corner)](const std::string& scene) {
        corner->SetActive(ParseEnum<Scenes>(scene).value_or(Scenes::MainMenu) == Scenes::MainMenu);
    };
    // The screen outlives the scene it was built in, so it has to follow the changes to know where
    // it stands.
    SceneManager::ActiveSceneChanged().Subscribe(system, follow);

    const auto offline = Notice(corner, "CheckInternetPanel");
    Picture(offline, {Icon("wifi-off"), kGold}, 40);
    Text(offline, "<b>No connection</b>\n<size=18>The daily reward needs one.</size>", {.align = Align::Start});
    system.checkInternetPanel = offline;
    system.retryInternetBtn = TextButton(offline, "Retry", {.height = 52});
    system.closeInternetBtn = IconButton(offline, "Dismiss", Icon("close"), {.size = 52});

    const auto wait = Notice(corner, "WaitPanel");
    Spinner(wait, 44);
    Text(wait, "Connecting...", {.bold = true});
    system.waitPanel = wait;
}

}  // namespace

// The main menu calls this each time it is built. The early return keeps a second system, with a
// second set of panels, from being added beside the first.
void BringDailyReward() {
    if (DailyRewardSystem::Instance()) return;
    Object& screen = Screen("DRS", kServiceOrder);
    auto& system = screen.Add<DailyRewardSystem>();
    // The place in the list is the day. The promotion stands third, and the selection screen tells
    // the player that day 3 brings the level, so moving it makes that text wrong.
    system.dailyRewardList = {Coins(200, Heap::Small), Gems(5, Heap::Small),  Promotion(),
                              Coins(400, Heap::Large), Gems(15, Heap::Large), Coins(1000, Heap::Chest),
                              Gems(60, Heap::Chest)};
    system.showDummyRewardImage = false;
    system.rewardTemplate = TileTemplate(screen);
    system.aSource = screen.Add<AudioSource>(nullptr, AudioGroup::Effects, AudioOwner::Shell);
    system.buttonSFX = art::ClipOf(art::Sound::Button);
    system.claimSFX = art::ClipOf(art::Sound::Reward);
    AddRewardPanel(screen, system);
    AddNotices(screen, system);

    screen.Add<DRSNotification>().notificationTxt = {
        {"Your daily reward is ready", "Report for duty and collect it."},
        {"Something came for you", "The front desk is holding today's reward."}};
}

}  // namespace scenes
