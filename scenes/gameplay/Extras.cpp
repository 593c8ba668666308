/*
 * Adds the bomb and the bees, each behind a button marked with an ad as its price, and the ad
 * parts of the panel and the dialogs. The bomb's button goes to a pick-up behaviour that knows the
 * hand holding a bomb, while the thrown bomb is a separate template given to the aim. The bees'
 * button goes to the swarm, which also knows the bomb's button. BuildExtras therefore makes both
 * buttons before it fills in either extra.
 */
#include "art/effects/Effects.h"
#include "art/props/Bees.h"
#include "art/props/RuleIcons.h"
#include "art/props/Tools.h"
#include "game/Layers.h"
#include "game/ads/AdIntervalManager.h"
#include "game/ads/PanelAds.h"
#include "game/ads/VTCheck.h"
#include "game/tools/AddInteractBehaviour.h"
#include "game/tools/BeeSwarmManager.h"
#include "game/tools/BombActionHandler.h"
#include "game/tools/FaintResetManager.h"
#include "game/tools/ImpactParticleSpawner.h"
#include "game/ui/AnyPanelOpenSfx.h"
#include "game/ui/PauseOnPanelHandler.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Hud.h"
#include "scenes/gameplay/Tools.h"
#include "scenes/place/Scenery.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;
using art::Sound;

namespace {

// Nearer to the guest's spot than to the line, so that the bees go for the guest at the desk.
constexpr Vec3 kHiveSpot{3.4f, 0, -1.2f};
constexpr int kBees = 6;

// The bomb goes off on a guest and lives on, so it is hidden: it would be seen bouncing out of its own explosion.
class SpentOnImpact final : public Component {
    // Only a guest uses the bomb up; touching anything else leaves it visible. The owner must have
    // a mesh and, in its children, a particle system, which AddBomb provides as the fuse.
    void OnTriggerEnter(Collider& other) override {
        if (other.Owner().layer != Layer::Npc) return;
        Owner().Get<MeshRenderer>()->SetEnabled(false);
        Owner().GetInChildren<ParticleSystem>()->Stop();
    }
};

// `y` counts downwards from the top, so it is negated: 116 and 196 put the 64-high buttons 80
// apart, with a gap of 16.
Widget<Button> AddExtraButton(Object& panel, const char* name, Sprite sprite, float y) {
    const auto button = IconButton(panel, name, std::move(sprite), {.size = 64});
    // Switches off the Image and not the object. BuildExtras hands this Image to the hub and the
    // hud.
    button.Pin(Anchor::kTopRight, {-kMargin - 4, -y}).Owner().Get<Image>()->SetEnabled(false);
    const auto price = Row(button).CenterOn(Anchor::kTopRight, {-6, -6});
    Ground(price, kGold, 8, {5, 2});
    Text(price, "AD", {.size = 14, .color = kInk, .bold = true});
    return button;
}

Object& ExplosionTemplate() {
    Object& explosion = Object::CreateTemplate("Explosion");
    art::AddExplosion(explosion);
    explosion.Add<AudioSource>(art::ClipOf(Sound::Explosion)).playWhenShown = true;
    return explosion;
}

void AddBomb(const Stage& stage, Button& button) {
    Object& hand = AddHand(stage, "Bomb in hand");
    Object& held = AddModel(hand, "Bomb", art::Bomb(), kUp * art::kBombRadius);
    held.SetLocalScale(Vec3(0.65f));
    art::AddFuseSparks(held.AddChild("Fuse", art::kBombFuseTip));
    hand.Add<Caption>("", "Aim at the guest, and throw");
    // Brings the button back when the hand is disabled.
    hand.Add<BombActionHandler>().AnyEventOnDisable.Wire(button.Owner(), &Object::SetActive, true);

    auto& pickUp = button.Owner().Add<AddInteractBehaviour>();
    pickUp.playerHandObject = hand;
    button.onClick.Wire(pickUp, &AddInteractBehaviour::BombOnReward);

    Object& thrown = ThrownTemplate("Thrown bomb", art::Bomb());
    art::AddFuseSparks(thrown.AddChild("Fuse", art::kBombFuseTip));
    thrown.Add<ImpactParticleSpawner>().explosionTemplate = ExplosionTemplate();
    thrown.Add<SpentOnImpact>();
    stage.aim.bombTemplate = thrown;
    Object::Create("Faint reset").Add<FaintResetManager>();
}

void AddBees(Button& button, Button& bombButton) {
    Object& hive = Object::Create("Beehive", kHiveSpot, kUp * 100.f);
    AddScenery(hive, "Hive", art::Beehive());
    auto& swarm = hive.Add<BeeSwarmManager>();
    swarm.Bees_Button = button;
    swarm.Bomb_Button = bombButton;
    button.onClick.Wire(swarm, &BeeSwarmManager::BeesOnReward);

    for (int index = 0; index < kBees; ++index) {
        auto& bee = AddModel(hive, "Bee", art::Bee(), art::kBeehiveCenter).Add<BeeController>();
        // Each bee gets a little more height and less speed than the one before, so the swarm does
        // not move as one: the offsets run from 1.6 to 1.95, and the last bee is 1.75 slower than
        // the first.
        bee.verticalOffset = 1.6f + 0.07f * index;
        bee.moveSpeed -= 0.35f * index;
        swarm.allBees.push_back(bee);
    }

    const Ref<AudioSource> buzz = swarm.allBees.back()->Owner().Add<AudioSource>(art::ClipOf(Sound::BeeBuzzLoop));
    buzz->loop = true;
    // Both points are local to the hive, so its place and turn do not matter. The bee counts as
    // out beyond 0.1 from the centre where it starts, and the first reading plays nothing, as
    // OnChange needs an earlier value.
    const auto isOut = [buzz] { return glm::distance(buzz->Owner().Local().position, art::kBeehiveCenter) > 0.1f; };
    OnChange(hive, isOut, [buzz](bool, bool out) { out ? buzz->Play() : buzz->Stop(); });
}

void AddAdCountdown(Object& panel) {
    const auto notice = Row(panel, 10).Pin(Anchor::kTopLeft, {kMargin, -150}).Named("Ad notice").Hidden();
    Ground(notice, kGlass, Image::kRound, {20, 10}).raycastTarget = false;
    PopIn(notice);
    Picture(notice, Sprite(Icon("coffee"), kGold), 28);
    Text(notice, "Ad break in", {.size = kSmallText + 2, .bold = true});

    // Sits on the panel and not on the notice, which starts hidden.
    auto& interval = panel.Add<AdIntervalManager>();
    interval.adPopup = notice;
    // A fixed width keeps the notice from changing size as the digits change.
    interval.adTimerText = Text(notice, "", {.color = kGold, .bold = true}).Width(20);
}

void AddAdsToDialogs(const GameShell& shell) {
    shell.pause.root.Add<MrecHandler>();

    Object& failed = shell.levelFailed.root;
    failed.Add<MrecHandler>();
    failed.Add<PauseOnPanelHandler>();
    Object& carryOn =
        TextButton(shell.levelFailed.body, "Carry on for an ad", {.style = Style::Good, .icon = Icon("video")});
    carryOn.Add<VTCheck>().turnOff = failed;
    // The offer hides itself when there is no video, and is made afresh the next time.
    failed.Add<AnyPanelOpenSfx>().disable.Wire(carryOn, &Object::SetActive, true);
}

}  // namespace

void BuildExtras(const Stage& stage, Object& panel, const GameShell& shell) {
    const auto bomb = AddExtraButton(panel, "Bomb", art::BombIcon(), 116);
    const auto bees = AddExtraButton(panel, "Bees", art::BeeIcon(), 196);
    stage.hub.bombBtn = stage.hud.bombButton = bomb.Owner().Get<Image>();
    stage.hub.beeBtn = stage.hud.beeButton = bees.Owner().Get<Image>();
    AddBomb(stage, *bomb);
    AddBees(*bees, *bomb);
    AddAdCountdown(panel);
    AddAdsToDialogs(shell);
}

}  // namespace scenes
