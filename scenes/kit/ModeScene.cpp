/*
 * Builds what the kit's three modes have in common: the game controller, the set, the officers,
 * the head-up display, the briefing and the pause dialog. BuildModeScene returns references to
 * these parts as a ModeScene, and each mode then adds its levels, its buttons and its results.
 * Nothing starts during the build: the Director fires the begin event on the first frame, by which
 * time the modes have wired their own steps to it. Afterwards the interface mostly follows the
 * controller's state by watching it.
 */
#include "scenes/kit/ModeScene.h"

#include "art/effects/Effects.h"
#include "art/people/Staff.h"
#include "art/sound/Sounds.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/Show.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"
#include "scenes/kit/Patrol.h"
#include "scenes/kit/Set.h"
#include "scenes/menus/Menus.h"
#include "scenes/menus/Poster.h"
#include "scenes/shell/GameShell.h"

namespace scenes {

using namespace theme;

namespace {

// Where a level's first officer stands, and where the others step in.
constexpr Vec2 kPrimarySpot{-2.45f, -0.75f}, kSecondarySpot{-0.4f, -1.2f};
// Leaves room for the captions under the round buttons.
constexpr float kControlsHeight = kBannerHeight + 40;

// Begins the mode, and lends the audio controller a tune for as long as the scene lasts: it has none for gameplay,
// because the hotel's shift plays its own.
class Director final : public Component {
public:
    explicit Director(GameMode played) : mode(played) {}

    SceneEvent<> begin;

private:
    // The clip that was there is kept in the same step that replaces it, so that OnDestroy can put
    // it back.
    void OnCreate() override {
        GameManager::Instance().CurrentGameMode = mode;
        const art::Sound tune = mode == GameMode::SandboxMode ? art::Sound::ShiftBossa : art::Sound::ShiftSwing;
        hotelTune = std::exchange(LMF_SFXController::Instance()->GamePlayMusic, art::ClipOf(tune));
    }
    // No sooner: the mediation resets the time scale as a scene comes in, which would undo the brief's pause.
    void OnFirstFrame() override { begin.Invoke(); }
    void OnDestroy() override {
        const Ref<LMF_SFXController> audio = LMF_SFXController::Instance();
        // The audio controller may be gone before this component, for instance when everything is
        // torn down. There is nothing to give back then.
        if (!audio) return;
        // The loop is stopped first, or the borrowed tune would play on into the next scene.
        audio->StopMusicLoop();
        audio->GamePlayMusic = hotelTune;
    }

    GameMode mode;
    // What the audio controller held before this scene, possibly nothing. It is put back as it
    // was.
    AudioClipPtr hotelTune;
};

// Opaque, because the hotel's front is too busy to read over.
Widget<Layout> SolidPlate(Object& parent, Color color = kDeepTeal) {
    // Restyles the image that Plate has put on its object, and so relies on there being one.
    const auto plate = Plate(parent);
    Image& ground = *plate.Owner().Get<Image>();
    ground.color = color;
    ground.borderColor = kCream.WithAlpha(0.4f);
    ground.shadow = {kNight.WithAlpha(0.45f), {0, -5}, 14};
    return plate;
}

// The text starts empty and is handed to the controller's interface, which is how the modes and
// the kit reach it.
void AddObjective(Object& mission, GamePlayUI& ui) {
    const auto objective = Row(mission, 12).Named("Objective");
    objective->alignX = Align::Start;
    Badge(objective, Icon("flag"), kLightTeal, 40);
    ui.ObjectiveText = Text(objective, "", {.bold = true, .align = Align::Start});
}

// Light, so that the last seconds can be read in red.
Widget<Layout> AddTimer(Object& hud, GamePlayUI& ui, Icon icon) {
    const auto timer = SolidPlate(hud, kCream).Named("Timer").Pin(Anchor::kTop, {0, -kMargin}).Height(kFinger);
    timer->kind = Layout::Kind::Row;
    timer->stretch = false;
    timer->padding = {20, 0};
    Picture(timer, {icon, kTeal}, 38);
    // The fixed width keeps the plate from growing and shrinking as the digits change.
    ui.TimerText = Text(timer, "", {.size = 42, .color = kDeepTeal, .bold = true}).Width(116);
    ui.GameTimer = timer;
    return timer;
}

void AddPurse(Object& hud, LMF_GameController& controller, LMF_Demo& demo) {
    const auto corner = Row(hud, 12).Pin(Anchor::kTopRight, Vec2(-kMargin));
    BalanceChip(corner, kCoinSprite, &SaveData::Coins);
    BalanceChip(corner, kGemSprite, &SaveData::Gems);
    // The click sound is wired before the action, as on the other buttons of this scene.
    IconButton(corner, "Store", Icon("cart"))
        ->onClick.Wire(controller, &LMF_GameController::ButtonPressedSFX)
        .Wire(demo, &LMF_Demo::OpenStore);
    PauseButton(corner, controller);
}

// Each officer's controls are a name plate, and a button that sends in the next.
void AddOfficers(Object& hud, LMF_GameController& controller, LMF_Demo& demo) {
    // One poof and one sound serve every officer. They hang on the common parent and not on the
    // officer who leaves, because hiding that officer would cut them off.
    Object& staff = Object::Create("Officers");
    const Ref<ParticleSystem> poof = art::AddPoof(staff.AddChild("Poof"));
    const Ref<AudioSource> sound = staff.Add<AudioSource>(art::ClipOf(art::Sound::GuardVanish));
    poof->Owner().SetLocalScale(Vec3(2.5f));

    for (int index = 0; index < art::kOfficerCount; ++index) {
        // Everyone is placed on the secondary spot and hidden. Who really stands where is decided
        // by the level's spawn points.
        Object& officer = AddMark(staff, kOfficerNames[index], kSecondarySpot);
        art::BuildOfficer(officer, index);
        officer.Add<Patrol>();
        officer.SetActive(false);

        const auto controls = Row(hud).Named("Controls").Pin(Anchor::kBottomLeft, {kMargin + 8, kControlsHeight});
        // The poof is moved to the leaving officer and played before SwitchPlayer runs, while that
        // officer's position still counts. The switch takes the next officer's number, counted
        // from 1 and wrapping round: with three officers, the indices 0, 1 and 2 would lead to 2,
        // 3 and 1.
        IconButton(controls, "Switch", Icon("account-switch"), {.caption = "Switch"})
            ->onClick
            .Wire([poof, sound, leaving = Ref(officer)] {
                poof->Owner().SetPosition(leaving->Position() + kUp);
                poof->Play();
                sound->Play();
            })
            .Wire(demo, &LMF_Demo::SwitchPlayer, (index + 1) % art::kOfficerCount + 1);
        const auto plate = SolidPlate(controls);
        plate->spacing = 0;
        plate->padding.y = 8;
        Note(plate, "On duty")->style.align = Align::Start;
        Text(plate, kOfficerNames[index], {.bold = true, .align = Align::Start});
        // Added in the order of the index, because a PlayerSpawn names its officer by that same
        // index.
        controller.Players.push_back({officer, controls.Owner().Add<CanvasGroup>()});
    }
    controller.DeactivateOnStart = true;
}

// Every mode asks the current level for its primary player, so there has to be one.
void SpawnWithoutLevels(LMF_GameController& controller, SceneEvent<>& begin) {
    // Adds one level that holds nothing but spawn points, and makes it and the first player
    // current. Both numbers count from 1. The level mode must not come through here, as it would
    // get an extra level in front of its own.
    AddSpawns(controller.Levels.emplace_back(), 0);
    controller.currentLevel = controller.currentPlayer = 1;
    begin.Wire(controller, &LMF_GameController::InitializePlayers).Wire(controller, &LMF_GameController::SpawnPlayers);
}

// Clears the stage for the officer's cheer, or sigh.
void AddCurtainCall(Object& hud, Ref<Object> mission, Ref<Object> actions, LMF_GameController& controller) {
    // Acts once, at the moment the game ends, and not for as long as it stays ended.
    OnRise(
        hud, [game = Ref(controller)] { return game->HasEnded(); },
        [game = Ref(controller), mission, actions] {
            Hide(mission, actions);
            // Hides the controls of every officer, not just of the one on duty, so it need not
            // know who that is.
            for (const PlayerAttributesGameplay& player : game->Players) Hide(player.PlayerControls);
            const bool lost = GameManager::Instance().CurrentGameState == GameState::GameLoose;
            // Relies on each player having a Patrol, which AddOfficers sees to. The gesture goes
            // by the game state, so a win and a loss share this one path.
            game->MainPlayer->Get<Patrol>()->Act(lost ? "Sad" : "Victory1");
        });
}

}  // namespace

// The caption is also the object's name. The click sound is already wired when the event is
// returned, so it comes ahead of whatever the caller chains on.
SceneEvent<>& ModeScene::AddAction(std::string_view caption, Icon icon, Style style) const {
    return IconButton(actions, std::string(caption), icon, {.style = style, .caption = caption})
        ->onClick.Wire(controller, &LMF_GameController::ButtonPressedSFX);
}

// The one large button of the row, which also answers to the E key. A scene should add just one,
// or two buttons would share the key.
SceneEvent<>& ModeScene::AddMainAction(std::string_view caption, Icon icon) const {
    const auto button = IconButton(actions, std::string(caption), icon,
                                   {.style = Style::Good, .size = 108, .caption = caption, .keyHint = "E"});
    button->shortcut = Key::E;
    return button->onClick.Wire(controller, &LMF_GameController::ButtonPressedSFX);
}

void ModeScene::AddTimerActions() const {
    AddAction("Hold", Icon("timer-off")).Wire(demo, &LMF_Demo::PauseTimer);
    // AddAction returns the event and not the button, so the button is picked up as the newest
    // child. This has to happen before another one is added.
    const Ref<Object> hold = actions.Owner().Children().back();
    AddAction("Run", Icon("timer"), Style::Primary).Wire(demo, &LMF_Demo::ResumeTimer);
    const Ref<Object> run = actions.Owner().Children().back();
    // The dialogs stop the timer in the same way, but they slow the whole game too.
    Follow(
        actions, [] { return GameManager::Instance().CurrentGameState.IsPaused() && !Time::IsHeld(); },
        [hold, run](bool isHeld) {
            // Exactly one of the two is on show: Hold while the timer runs, Run while it is held
            // by hand. Under a dialog the game counts as running here, so the buttons don't swap
            // behind it.
            Show(hold, !isHeld);
            Show(run, isHeld);
        });
}

// Gives the level one spawn for each officer. With 1 as the primary player, officer 1 gets the
// front spot, and the others go to the secondary list in order, all on the same spot. The number
// has to be a valid index from 0; any other would leave the level without a primary player.
void AddSpawns(LevelData& level, int primaryPlayer) {
    Object& points = Object::Create("Spawn points");
    level.EnableSecondaryPlayers = true;
    for (int index = 0; index < art::kOfficerCount; ++index) {
        // The choice below yields a place to write to, and a secondary entry is added only when
        // that branch is taken. The primary player therefore leaves no blank entry in the list.
        const PlayerSpawn spawn{index,
                                AddMark(points, "Spawn point", index == primaryPlayer ? kPrimarySpot : kSecondarySpot)};
        (index == primaryPlayer ? level.PrimaryPlayer : level.SecondaryPlayers.emplace_back()) = spawn;
    }
}

// The Director comes early because the spawning steps are wired to its event, and the officers
// come before the return because the level mode deals its levels out among them. The curtain call
// needs the finished mission plate and action row, which it hides at the end.
ModeScene BuildModeScene(std::string sceneName, GameMode mode, Icon icon) {
    LMF_GameController& controller = BuildGameController();
    controller.GamePlayScene = std::move(sceneName);
    controller.PreviousScene = Scenes::LevelSelection;
    controller.ModeType = mode;
    controller.GameWinDelay = controller.GameLooseDelay = 1.6f;
    auto& demo = controller.Owner().Add<LMF_Demo>();
    auto& director = controller.Owner().Add<Director>(mode);
    // Wired ahead of anything the calling scene adds to the same event, so the players are there
    // when the mode is activated.
    if (mode != GameMode::LevelMode) SpawnWithoutLevels(controller, director.begin);
    GamePlayUI& ui = controller.Interface;
    BuildSet();

    Object& hud = Screen("Hud");
    const auto mission = SolidPlate(hud).Named("Mission").Pin(Anchor::kTopLeft, {kMargin, -kMargin});
    mission->padding.x = 18;
    // Left empty for the modes, which either set it once or keep it up to date by watching the
    // controller.
    const auto heading =
        Text(mission, "", {.size = kSmallText + 2, .color = kGold, .bold = true, .align = Align::Start});
    AddObjective(mission, ui);
    const auto timer = AddTimer(hud, ui, icon);
    AddPurse(hud, controller, demo);
    AddOfficers(hud, controller, demo);
    const auto actions = Row(hud, 30).Named("Actions").Pin(Anchor::kBottomRight, {-kMargin - 12, kControlsHeight});
    actions->alignY = Align::End;
    AddCurtainCall(hud, mission, actions, controller);

    Object& dialogs = Screen("Dialogs", kDialogOrder);
    const Dialog brief = Modal(dialogs, "LevelBrief", "", {.width = 600, .closable = false, .icon = icon});
    brief.body->spacing = kButtonGap;
    const auto card = Card(brief.body);
    card->padding = Vec2(24);
    // Has to stay a direct child of the card, because the level mode finds the card through this
    // text to add the time and the rewards.
    ui.BriefingText = Text(card, "", {.size = 27});
    const auto start = TextButton(brief.body, "Start", {.icon = Icon("play"), .keyHint = "Enter", .height = 84});
    // Start goes through the controller instead of just hiding the dialog, so that the kit learns
    // that the brief is over.
    start->onClick.Wire(controller, &LMF_GameController::HideLevelBrief);
    start->shortcut = Key::Enter;
    ui.LevelBrief = brief.root;
    AddPauseDialog(dialogs, controller, "Leave");
    // The parts are listed in the order of ModeScene's fields, so a new field has to be added at
    // the same place in both.
    return {controller, demo, director.begin, dialogs, mission, timer, actions, heading, brief, start};
}

}  // namespace scenes
