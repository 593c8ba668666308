#include "art/brand/Logos.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "kit/LMF_Initializer.h"
#include "kit/rewards/LMF_NotificationManager.h"
#include "kit/screens/LMF_SplashScreen.h"
#include "scenes/menus/DailyReward.h"
#include "scenes/menus/Menus.h"
#include "scenes/menus/Poster.h"
#include "scenes/shell/Services.h"

namespace scenes {

using namespace theme;

namespace {

constexpr float kLogoHeight = 90;
constexpr double kPopInSeconds = 0.3;

void BuildReminders() {
    auto& reminders = Object::Create("NotificationManager").Add<LMF_NotificationManager>();
    reminders.TimeValue = 24;
    reminders.Messages = {"The line at the door is getting long, officer.",
                          "A guest's suitcase is hissing. Come and look!",
                          "Your desk is waiting, and so are the guests."};
    reminders.UpdateTitleValue();

    // Its first frame may ask for permission, so that waits for the splash and its ad to be over.
    reminders.SetEnabled(false);
    SceneManager::ActiveSceneChanged().Subscribe(reminders, [&reminders](const std::string& scene) {
        reminders.SetEnabled(scene != NameOf(Scenes::SplashScreen));
    });
}

// The slow work, none of which may hold up the first frame.
Routine FillTheWait(Object& screen, Scenes next) {
    for (int frame = 0; frame < 2; ++frame) co_await NextFrame();
    art::GameLogo();
    co_await NextFrame();
    Assemble([&] { PopIn(GameLogo(screen, 660).Pin(Anchor::kCenter, {0, kLogoHeight})); });
    co_await RealSeconds(kPopInSeconds);
    // This load is never let in. It only has the menu's meshes made.
    SceneManager::LoadInBackground(NameOf(next))->allowActivation = false;
}

}  // namespace

void BuildSplashScreen() {
    auto& splash = Object::Create("SplashScreen").Add<LMF_SplashScreen>();
    Object::Create("Initializer").Add<LMF_Initializer>();
    BringServices();
    BringDailyReward();
    BuildReminders();

    Object& screen = Screen("Screen");
    Poster(screen, kLogoHeight);
    splash.BrandLogo = Picture(screen, {}, 0).Named("BrandLogo").Size({320, 80}).Pin(Anchor::kCenter, {0, -140});
    splash.StartTask(FillTheWait(screen, splash.NextScene));
}

}  // namespace scenes
