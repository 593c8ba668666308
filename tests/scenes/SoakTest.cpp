// For a long soak: TOLLMERE_SOAK_MINUTES=60 TOLLMERE_SOAK_SEED=7 build-sanitize/scenes_tests --gtest_filter='Soak.*'

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "game/Layers.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "kit/LMFSettings.h"
#include "mediation/services/VTSettings.h"
#include "scenes/gameplay/Stage.h"
#include "tests/playtest/Masher.h"
#include "tests/scenes/PlayTest.h"

namespace {

std::uint64_t Setting(const char* name, std::uint64_t usual) {
    const char* value = std::getenv(name);
    return value ? std::stoull(value) : usual;
}

class Soak : public PlayTest {
protected:
    Soak() : PlayTest({.seed = Setting("TOLLMERE_SOAK_SEED", 1), .graphics = true}) {}

    void TearDown() override {
        if (!HasFailure()) return;
        const std::string picture = fmt::format("{}soak-{}.png", testing::TempDir(), options.seed);
        if (!Files::Write(picture, Png::Encode(Rendering::Screenshot()))) fmt::print("The last screen: {}\n", picture);
    }

    // Without these settings the game plays on with its defaults, which name no project, and so it shows no ad at all.
    template <class Settings>
    static testing::AssertionResult AreFound() {
        const std::optional<std::string> text = Resources::LoadJsonText(Settings::kResourcePath);
        Settings settings;
        if (text && Json::ReadInto(*text, settings)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format(
                   "The settings \"{}\" are missing from {}, or cannot be read: the game would play with its "
                   "defaults, and with no ads.",
                   Settings::kResourcePath, Host::Current().ResourceFolder().string());
    }

    // Whatever state the guest at the desk has been left in, they can be sent away and the next one served in full.
    void ServeNextGuest() {
        player.Undeterred([&] {
            player.Press(Key::E);
            player.AwaitGuest();
            player.WalkTo(scenes::kPlayerSpot);
            player.Refuse();

            const Ref<Object> guest = player.AwaitGuest().Owner();
            player.ClearViolations();
            player.Admit();
            Await("the guest to go in", [&] { return !guest; });
            player.AwaitGuest();
        });
        player.GoToDesk();
    }
};

TEST_F(Soak, OrdinaryInputServesTheNextGuestAfterAnyMashing) {
    ASSERT_TRUE(AreFound<LMFSettings>());
    ASSERT_TRUE(AreFound<TamselGames::Vantorra::VTSettings>());

    const double wantedSeconds = 60.0 * Setting("TOLLMERE_SOAK_MINUTES", 6);
    Masher masher(*this, options.seed);
    Rng rng(~options.seed);
    masher.Launch();

    for (double played = 0, bout = 1; played < wantedSeconds; ++bout) {
        SCOPED_TRACE(fmt::format("bout {}, after {:.0f} s", bout, played));
        const double start = Time::RealNow();
        masher.Mash(rng.Range(10.f, 150.f));
        // Until a fade that has begun is over.
        RunFor(2);

        // The demo is no part of the game, and does not lead there.
        const bool isOver = Application::IsQuitting() || SceneManager::ActiveName() == "MediationDemo";
        if (!isOver) {
            ASSERT_NO_THROW(ServeNextGuest());
            ASSERT_EQ(Time::Scale(), 1);
            ASSERT_NEAR(Camera::Main()->fieldOfView, 70, 0.1);
            ASSERT_GE(FindAllTagged(Tag::Npc).size(), 4u);
            ASSERT_TRUE(IsHudWithinReach());
        }
        played += Time::RealNow() - start;
        host->log.clear();
        if (isOver || rng.Value() < 0.3f) masher.Launch();
    }
}

}  // namespace
