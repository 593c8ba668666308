/*
 * Builds the scene of the level mode from the plans in kLevels. Each plan becomes a LevelData,
 * whose errands come from a Cast that the levels share; the briefing, the result panels and the
 * buttons are then laid over the scene that BuildModeScene provides. The steps depend on each
 * other: officers exist before the levels choose among them, and levels exist before the tutorial
 * takes the first. Play starts when the scene's begin event runs the chain wired at the end, and
 * the texts follow the controller's numbers from then on.
 */
#include <map>

#include "scenes/kit/KitScenes.h"
#include "scenes/kit/Levels.h"
#include "scenes/kit/Results.h"
#include "scenes/kit/Set.h"
#include "scenes/kit/Tutorial.h"

namespace scenes {

using namespace theme;

namespace {

// The least percentage of the time left for one, two and three stars. It has no top: time can be added.
constexpr float kStarsFrom[] = {0, 35, 65}, kNoLimit = INFINITY;
// The place, counted from 0, of "You left your post." among the reasons that AddResults lists. The
// two have to change together.
constexpr int kGaveUp = 1;

// Each errand is built once, out of sight, and the level that is played fetches those it needs.
class Cast {
public:
    // An errand that is already in the map is reused: the greeting occurs in seven plans, yet it
    // is built once. Each use still adds its own station, item and objective, with the shared root
    // and marker in them.
    void Add(LevelData& level, Errand errand, Vec2 station) {
        const auto [entry, isNew] = members.try_emplace(errand);
        auto& [root, parts] = entry->second;
        if (isNew) {
            root = Object::Create("Errand", kUp * -100.f);
            parts = BuildErrand(*root, errand);
        }
        // The station belongs to the level, the errand does not: the item pairs the two, so that
        // one errand can stand in a different place in each level.
        level.Items.push_back({root, AddMark(*level.LevelObject, "Station", station)});
        level.Objectives.push_back({std::string(InstructionFor(errand)), parts.marker});
        level.Objectives.back().OnObjectiveComplete.Wire([resolve = parts.resolve] {
            // After a loss the event passes without effect, so that no guest cheers and nothing
            // vanishes behind the failure panel.
            if (GameManager::Instance().CurrentGameState != GameState::GameLoose) resolve();
        });
    }

private:
    // Needed only while the levels are being built. The levels hold their own references and
    // copies of the closures, so they don't depend on the Cast afterwards.
    std::map<Errand, std::pair<Ref<Object>, ErrandParts>> members;
};

// The ranges are open at the top and overlap. At 20 per star the rows are 20 from 0 %, 40 from 35
// % and 60 from 65 %. The largest amount has to come last, because AddStakes reads the last row as
// the most that can be won.
RewardData ByStars(CurrencyTypes currency, int perStar) {
    RewardData reward{currency};
    for (int stars = 1; const float least : kStarsFrom)
        reward.RewardConditions.push_back({{least, kNoLimit}, perStar * stars++});
    return reward;
}

void AddLevels(const ModeScene& scene) {
    Cast cast;
    for (int index = 0; const LevelPlan& plan : kLevels) {
        LevelData& level = scene.controller.Levels.emplace_back();
        level.LevelName = plan.name;
        level.LevelObject = Object::Create(level.LevelName);
        level.LevelBrief = Brief(plan.name, plan.brief);
        // The officers take turns as the first on duty. The remainder needs at least one player,
        // and BuildModeScene has added them by now.
        AddSpawns(level, index % scene.controller.Players.size());
        for (int station = 0; const Errand errand : plan.errands) cast.Add(level, errand, kStations[station++]);
        level.EnableTimer = level.EnableRewards = true;
        // The plan's seconds are split for the kit: 60 becomes 1 and 0, and 55 becomes 0 and 55.
        level.Minutes = plan.seconds / 60;
        level.Seconds = plan.seconds % 60;
        // Coins per star rise by 5 with each level: 20 in the first, for 60 at three stars, and 65
        // in the tenth, for 195. The index moves on here, so any other use of it has to stand
        // above.
        level.LevelRewards = {ByStars(CurrencyTypes::Coins, 20 + 5 * index++), ByStars(CurrencyTypes::Gems, 1)};
    }
    scene.controller.PlayableLevels = std::ssize(kLevels);
}

// Below the brief: the time allowed, and the most that can be won.
void AddStakes(LMF_GameController& controller) {
    // Finds the card through the text on it, which works as long as BriefingText is a direct child
    // of that card.
    Object& card = *controller.Interface.BriefingText->Owner().Parent();
    Gap(card, 4);
    const auto stakes = Row(card, 12);
    const Ref<Label> time = Chip(stakes, {Icon("timer"), kCream}, "").amount;
    const Ref<Label> coins = Chip(stakes, kCoinSprite, "").amount, gems = Chip(stakes, kGemSprite, "").amount;
    Follow(
        stakes, [game = Ref(controller)] { return game->currentLevel; },
        [game = Ref(controller), time, coins, gems](int number) {
            // Levels are numbered from 1, so the number must not be 0 when this runs.
            const LevelData& level = game->Levels[number - 1];
            time->SetText(fmt::format("{} s", level.TotalSeconds()));
            // The labels are matched to the rewards by position: coins first, then gems, as
            // AddLevels lists them.
            for (int index = 0; const Ref<Label>& label : {coins, gems}) {
                label->SetText(
                    fmt::format("up to {}", level.LevelRewards[index++].RewardConditions.back().RewardAmount));
            }
        });
}

Object& AddLevelComplete(const ModeScene& scene) {
    const ResultPanel panel =
        AddResultPanel(scene, "LevelComplete", {"Level complete", "Next level", &LMF_GameController::LoadNextLevel});
    const Ref<LMF_GameController> game = scene.controller;
    const auto stars = Row(panel.card, 0);
    Glow(stars, 200, kGold.WithAlpha(0.3f)).Pin(Anchor::kCenter);
    // A star is lit once the share of time left reaches its threshold: 50 % lights those from 0
    // and 35 and leaves the one from 65 dark. The middle star is drawn larger.
    for (const float least : kStarsFrom) {
        const Ref<Image> star = Picture(stars, Icon("star"), least == kStarsFrom[1] ? 124 : 96);
        Follow(
            stars, [game, least] { return game->TimePerct >= least; },
            [star](bool isEarned) { star->sprite.color = isEarned ? kGold : kNight.WithAlpha(0.6f); });
    }
    Follow(
        panel.card, [game] { return game->LevelTime; },
        [line = Ref(*Text(panel.card, ""))](int left) {
            // The line is created in the capture, after the row of stars, and so comes below them
            // in the card.
            line->SetText(fmt::format("Done with <b>{} s</b> to spare.", left));
        });
    return panel.root;
}

void AddResults(const ModeScene& scene) {
    GamePlayUI& ui = scene.controller.Interface;
    ui.LevelComplete = AddLevelComplete(scene);

    const ResultPanel finale =
        AddResultPanel(scene, "GameComplete", {"All levels complete", "Finish", &LMF_GameController::LoadNextLevel});
    AddVerdict(finale.card, Icon("trophy"), kGold.Shaded(0.92f), "The Tollmere has never been safer.");
    ui.GameComplete = finale.root;

    const ResultPanel failure =
        AddResultPanel(scene, "LevelFailed", {"Level failed", "Try again", &LMF_GameController::LoadCurrentLevel});
    ui.ReasonText = AddVerdict(failure.card, {}, kBad, "");
    // Looks the badge up by name, so it has to be there already and must keep that name.
    ui.ReasonIcon = failure.card.Owner().FindChild("Badge")->Get<Image>();
    ui.ReasonPanel = failure.card;
    ui.LevelFailed = failure.root;
    scene.controller.EnableReason = true;
    scene.controller.Reasons = {{{Icon("timer-sand"), kCream}, "The time ran out."},
                                {{Icon("flag"), kCream}, "You left your post."}};
    AddRewardsPanel(scene);
}

}  // namespace

// The tutorial, the stakes and the results come after the levels: the first is handed a level, and
// the second reads the rewards of whichever is current.
void BuildKitLevel() {
    const ModeScene scene = BuildModeScene(kLevelScene, GameMode::LevelMode, Icon("timer"));
    LMF_GameController& controller = scene.controller;
    controller.EnableBriefing = true;
    AddLevels(scene);
    AddTutorial(scene, controller.Levels.front());
    AddStakes(controller);
    AddResults(scene);

    scene.AddAction("Give up", Icon("flag"), Style::Bad).Wire(scene.demo, &LMF_Demo::GameLoose, kGaveUp);
    scene.AddAction("+30 s", Icon("alarm-plus")).Wire(controller, &LMF_GameController::IncreaseTime);
    scene.AddTimerActions();
    scene.AddMainAction("Complete", Icon("check")).Wire(scene.demo, &LMF_Demo::ObjectiveComplete);

    // The order matters: the level and the players are set up before they are spawned, and the
    // level is activated last. For this mode BuildModeScene wires nothing to the event, so the
    // whole chain stands here.
    scene.begin.Wire(controller, &LMF_GameController::InitializeLevel)
        .Wire(controller, &LMF_GameController::InitializePlayers)
        .Wire(controller, &LMF_GameController::SpawnPlayers)
        .Wire(controller, &LMF_GameController::SetupCurrentLevel)
        .Wire(controller, &LMF_GameController::ActivateCurrentLevel);
    // Watches both numbers as a pair, so that a change in either renews the texts.
    Follow(
        controller.Owner(),
        [game = Ref(controller)] { return std::pair(game->currentLevel, game->CompletedObjectives); },
        [game = Ref(controller), heading = Ref(*scene.heading),
         title = Ref(*scene.brief.title)](std::pair<int, int> now) {
            // The objective under way is one more than those completed. After the last the count
            // is held: with three done out of three it reads "3 of 3", not "4 of 3".
            const int total = game->TotalObjectives;
            title->SetText(fmt::format("Level {}", now.first));
            heading->SetText(
                fmt::format("Level {}  ·  Objective {} of {}", now.first, std::min(now.second + 1, total), total));
        });
}

}  // namespace scenes
