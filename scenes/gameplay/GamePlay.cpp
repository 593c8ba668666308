#include "scenes/gameplay/GamePlay.h"

#include "art/people/Guest.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "game/Layers.h"
#include "game/ambience/AdditiveSceneLoadHandler.h"
#include "game/ambience/MusicTrackHandler.h"
#include "game/player/PlayerController.h"
#include "kit/GameManager.h"
#include "kit/screens/LMF_SFXController.h"
#include "platform/ads/InWorldPlacement.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Hud.h"
#include "scenes/place/Place.h"
#include "scenes/place/Street.h"

namespace scenes {

namespace {

constexpr float kEyeHeight = 1.65f;
// Where the player may walk. It is higher than a jump.
constexpr Bounds kBehindTheDesk{{-1.5f, 0, -3.4f}, {1.5f, 6, -1.35f}};

void BuildFence() {
    Object& fence = Object::Create("Fence", kBehindTheDesk.Center());
    const Vec3 size = kBehindTheDesk.Size();
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward})
        fence.Add<BoxCollider>(size, side * size).isFence = true;
}

// First frames run in the order in which the components are added, and this order matters: the movement must hear of
// a throw before any tool does, and the aim must have written the HUD's flags before the HUD applies them.
Stage SetStage() {
    Object& body = Object::Create("Player", kPlayerSpot);
    body.layer = Layer::Player;
    body.Add<CharacterController>();
    body.Add<PlayerController>();
    auto& movement = body.Add<PlayerMovement>();

    Object& head = body.AddChild("Head", kUp * kEyeHeight);
    Object& lens = head.AddChild("Lens");
    auto& camera = lens.AddChild("Camera").Add<Camera>();
    camera.foregroundMask = {Layer::PlayerHands};
    // The scanner and the rules board are at the edges of the view.
    camera.narrowestAspect = 16.f / 9;

    auto& aim = body.Add<InteractionHandler>();
    aim.layerToIgnore = {kIgnoreCastsLayer, Layer::Player, Layer::PlayerHands, Layer::RevealedItems,
                         Layer::ConcealedItems};
    aim.throwOrigin = camera.Owner().AddChild("Throw origin", {0.12f, -0.12f, 0.45f}, {-5, -3, 0});

    Object& shift = Object::Create("Shift");
    auto& hud = shift.Add<UIManager>();
    hud.cam = lens.Add<VirtualCamera>();
    hud.Main_Cam = camera;

    auto& hub = shift.Add<TollmereGameManager>();
    hub.mainCamera = head;
    hub.otherProfile.includesChildren = true;
    hub.profile.color = kWhite;
    hub.queueManager = shift.Add<QueueManager>();
    return {movement, camera, aim, hud, hub, *hub.queueManager, shift.Add<AudioSource>()};
}

// The shift has tunes of its own, and one tune plays at a time. The kit's gameplay loop, which the loading screen fades
// over to and the kit's controller starts again, is stopped in the frame that it sounds, whenever that is. The shell
// pauses its music under the pause and the settings, and the shift's tunes, being the music here, pause with it.
void BuildMusic() {
    Object& music = Object::Create("Music");
    auto& tracks = music.Add<MusicTrackHandler>();
    tracks.audioSource = music.Add<AudioSource>(nullptr, AudioGroup::Music, AudioOwner::Shell);
    tracks.musicTracks = {art::ClipOf(art::Sound::ShiftSwing), art::ClipOf(art::Sound::ShiftBossa)};
    EveryFrame(music, [tune = tracks.audioSource] {
        const Ref<LMF_SFXController> kit = LMF_SFXController::Instance();
        if (!kit || !kit->BGAudioSource) return;
        if (kit->BGAudioSource->IsPlaying()) kit->StopMusicLoop();
        if (kit->BGAudioSource->IsPaused() == tune->IsPaused()) return;
        kit->BGAudioSource->IsPaused() ? tune->Pause() : tune->UnPause();
    });
}

// Started on its own, the scene has had no mode chosen for it.
void EnsureMode() {
    GameMode& mode = GameManager::Instance().CurrentGameMode;
    if (mode != GameMode::ClassicMode) mode = GameMode::ChallengingMode;
}

void BuildGamePlay() {
    EnsureMode();
    const GameShell shell = BuildGameShell();
    const Place place = BuildPlace();
    Object::Create("Street loader").Add<AdditiveSceneLoadHandler>().sceneName = kStreetScene;
    for (const BillboardFace& face : place.billboards)
        face.object->Add<platform::InWorldPlacement>(face.object->name, face.size);

    const Stage stage = SetStage();
    BuildFence();
    BuildLine(stage, *place.doorPartA, *place.doorPartB);
    BuildDesk(stage);
    BuildRulesBoard(stage);
    BuildScanner(stage);
    BuildTools(stage);
    BuildGuard(stage);
    BuildHud(stage, shell);
    BuildMusic();
}

}  // namespace

void RegisterGamePlay() {
    auto preparations = PlacePreparations();
    for (const art::Build build : {art::Build::Male, art::Build::Female}) {
        preparations.push_back([build] { art::BuildGuest(Object::CreateTemplate("Rehearsal"), build); });
    }
    SceneManager::Register({std::string(NameOf(Scenes::GamePlay)), BuildGamePlay, std::move(preparations)});
}

}  // namespace scenes
