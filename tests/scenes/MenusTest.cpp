/*
 * Plays the menus, the store, the daily reward and the way into a shift in a headless host, then
 * checks the save record, the screens, the log, the ads and the sounds. Tests tap controls by
 * their names and let frames pass with waits, since what a tap starts may come some frames later.
 * A second Launch() within a test is a new run over the same data, which shows what was saved and
 * not just held in memory. Conditions such as the clock or the backend's health are set after
 * Launch() and before the main menu is reached, so that the menu meets them.
 */
#include <cmath>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdIntervalManager.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_LoadingScreen.h"
#include "kit/store/LMF_StoreButton.h"
#include "mediation/VantorraEvents.h"
#include "platform/backend/BuiltInBackend.h"
#include "platform/consent/ConsentStandIn.h"
#include "platform/native/Notifications.h"
#include "tests/scenes/PlayTest.h"
#include "tests/support/FileWatch.h"

namespace {

using namespace TamselGames::Vantorra;
using platform::BuiltInBackend;
using Health = BuiltInBackend::Health;

// Asks for the instance anew on each call, so that no test carries a reference to the record
// across a Launch().
SaveData& Record() { return SaveData::Instance(); }

// The inherited constructors let a derived fixture pass launch options on, as MenusInAWindow does
// with its screen size.
class Menus : public PlayTest {
protected:
    using PlayTest::PlayTest;

    // On a new record this leaves 300 coins: 100 to begin with, and 200 from the first day's
    // reward.
    void LaunchAndClaim() {
        Launch();
        player.ReachMainMenu();
        player.ClaimDailyReward();
    }

    // Sits out an ad break that would come in the middle of the inspection.
    NpcHotelViolationsHandler& AwaitGuestAndPeace() {
        // With 44 left on the countdown the ad is awaited and closed first; with 45 the guest is
        // awaited at once. The text has to start with a number, or std::stoi throws.
        if (std::stoi(FindComponent<AdIntervalManager>()->adTimerText->Text()) < 45) {
            AwaitShown("CloseAd");
            player.CloseAd();
        }
        return player.AwaitGuest();
    }

    // The order counts: a list is a path through the screens, in which one tap brings up the
    // control for the next.
    void TapEach(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) player.Tap(control);
    }

    // The same words logged at another level do not count. Tests compare the result with 1, so a
    // missing line fails them as much as a repeated one.
    long ErrorLinesSaying(std::string_view text) const {
        return std::ranges::count_if(host->log, [text](const HeadlessHost::LogLine& logged) {
            return logged.level == LogLevel::Error && logged.text.find(text) != std::string::npos;
        });
    }
};

TEST_F(Menus, FromLaunchToAFailedChallengeAndBackAndASecondRunFindsItAllSaved) {
    LaunchAndClaim();
    EXPECT_EQ(Record().Coins, 300);
    // The cufflinks cost 100 coins, hence 200 below. The single tap on "Music" turns the music
    // off, which the second run checks.
    TapEach({"Store", "Cufflinks", "Purchase", "Ok", "Close", "Settings", "Music", "Close", "Play"});
    EXPECT_EQ(Record().Coins, 200);

    // The second officer costs 500, so with 200 coins the hire has to be turned down. The test
    // then earns the rest.
    TapEach({"Next", "Hire"});
    EXPECT_TRUE(ScreenSays("You need 500 coins"));
    TapEach({"Ok", "Previous"});
    player.StartShift("Challenging");
    while (Record().Coins < 500) {
        // The guest is held by reference and asked only after the tools have done their work, so
        // the answer is about what is left: whoever still breaks a rule is refused, and the others
        // are admitted.
        const NpcHotelViolationsHandler& guest = AwaitGuestAndPeace();
        player.ClearViolations();
        guest.CheckIfAnyBoolTrue() ? player.Refuse() : player.Admit();
    }
    // Guests are now admitted uninspected until the shift fails. Each round first gives the
    // failure screen 12 seconds to come up, so that no further guest is awaited once the shift is
    // over.
    while (!Eventually([] { return IsShown("LevelFailed"); }, 12)) {
        AwaitGuestAndPeace();
        player.Admit();
    }
    player.CloseAd();
    player.Tap("Main menu");
    AwaitScene("MainMenu");

    TapEach({"Play", "Next", "Hire", "Ok"});
    // The earning loop stops at 500 or more and the guests after it may change the sum, so the
    // balance is noted as it stands and not written as a fixed number.
    const int coins = Record().Coins;

    Launch();
    player.ReachMainMenu();
    EXPECT_FALSE(IsShown("RewardPanel"));
    EXPECT_EQ(Record().Coins, coins);
    // These came with the cufflinks, as the first day's reward holds no gems.
    EXPECT_EQ(Record().Gems, 5);
    EXPECT_FALSE(Record().MusicVolume);
    player.Tap("Daily");
    // The text breaks off after the tens of minutes, so that anything from 23:50 to 23:59 fits,
    // however long the run has taken since the claim.
    EXPECT_TRUE(ScreenSays("Reward Available In: 23:5"));
    TapEach({"Close", "Play", "Next"});
    player.StartShift("Classic");
    // Officers are numbered from 1 here, so one "Next" from the first gives 2. The shift starts
    // only because the hire was saved.
    EXPECT_EQ(GameManager::Instance().CurrentPlayer, 2);
    EXPECT_EQ(GameManager::Instance().CurrentGameMode, GameMode::ClassicMode);
}

TEST_F(Menus, TheThirdDailyRewardOpensTheLastOfficer) {
    // An hour more than the 24 that a claimed reward takes to come back, so that the next one is
    // surely due.
    constexpr double kDay = 25 * 60 * 60;
    for (int day = 0; day < 3; ++day) {
        Launch();
        host->unixSeconds += kDay;
        player.ReachMainMenu();
        player.ClaimDailyReward();
        // A claim must replace the reminder of the day before; if they piled up, the second day
        // would show 2.
        EXPECT_EQ(platform::Notifications::Scheduled().size(), 1u);
        TapEach({"Play", "Next", "Next", "Start"});
        // Two taps on "Next" lead to the third officer. While that one is locked, "Start" leads
        // nowhere and the wait runs out after 2 seconds with false; only after the third claim
        // (day == 2) does the loading screen come.
        EXPECT_EQ(Eventually([] { return SceneManager::ActiveName() == "LoadingScreen"; }, 2), day == 2);
    }
    EXPECT_EQ(Record().Gems, 5);
}

// A kill between two writes of one change would leave a price paid for nothing, or goods given for nothing.
TEST_F(Menus, EachPurchaseAndRewardReachesTheDiskAsOneWrite) {
    // The answer to a dialog comes a frame later.
    const auto writes = [this](const std::function<void()>& act) {
        // The watch is set up just before the act and kept for a second after it, so that a second
        // write that comes late is counted too.
        FileWatch save(LMF_SaveSystem::GetSavePath());
        act();
        RunFor(1);
        return save.Writes();
    };
    for (int day = 0; day < 3; ++day) {
        Launch();
        host->unixSeconds += 25 * 60 * 60;
        player.ReachMainMenu();
        EXPECT_EQ(writes([&] { player.Tap("Claim"); }), 1) << "day " << day + 1;
        player.Tap("Close");
    }
    // Three rewards on a new record: 200 coins on top of the first 100, then 5 gems, then the
    // officer.
    EXPECT_EQ(Record().Coins, 300);
    EXPECT_EQ(Record().Gems, 5);
    EXPECT_EQ(Record().Level, 2);

    TapEach({"Store", "Cufflinks"});
    EXPECT_EQ(writes([&] { player.Tap("Purchase"); }), 1);
    EXPECT_EQ(Record().Coins, 200);
    EXPECT_EQ(Record().Gems, 10);
    TapEach({"Ok", "Close"});

    // Exactly the officer's price, put into the record by hand to spare the test the earning, so
    // that the hire has to leave 0.
    Record().Coins = 500;
    TapEach({"Play", "Next"});
    EXPECT_EQ(writes([&] { player.Tap("Hire"); }), 1);
    EXPECT_EQ(Record().Coins, 0);
    // The list counts from 0 where CurrentPlayer counts from 1, so at(1) is the second officer.
    EXPECT_TRUE(Record().PlayersData.at(1).isUnlocked);
}

TEST_F(Menus, AServerTimeFarInTheFutureLocksTheRewardOnlyUntilTheRightTimeIsBack) {
    Launch();
    const double rightTime = host->unixSeconds;
    // In UTC the year ends at 253402300799. Amsterdam is an hour ahead in December, so its last
    // second comes 3600 earlier. One second more would need a year of five digits in the saved
    // claim time.
    host->unixSeconds = 253'402'297'199;  // The last second of 9999 in Amsterdam.
    player.ReachMainMenu();
    player.ClaimDailyReward();
    EXPECT_EQ(Record().DailyRewardClaimTime, "9999-12-31T23:59:59");

    Launch();
    // The saved claim now lies thousands of years ahead of the clock. The reward must be offered
    // all the same, without a wait for that date.
    host->unixSeconds = rightTime;
    player.ReachMainMenu();
    player.ClaimDailyReward();
    EXPECT_EQ(Record().Gems, 5);
    // Names the reward that comes next: two have been claimed, so it stands at 3.
    EXPECT_EQ(Record().RewardDay, 3);
}

// Error lines, as they print even while logs are off. Nothing that the player earned goes with the bad files.
TEST_F(Menus, EachBadFileOfTheDataFolderIsPutRightWithOneErrorLine) {
    struct Case {
        const char* file;
        std::string text;
        const char* line;
        std::optional<std::string> keptAs;  // What the file's name is followed by, once it is set aside.
    };
    // The texts are wrong in different ways: "[]" is well-formed JSON and still no schedule, while
    // the preferences break off in the middle of an object. The campaign cache is the one file
    // that is not set aside, so its nullopt demands that no copy is left.
    const Case cases[] = {
        {"SavedGame.json", "*", "Legacy save file could not be read (it holds no save record)", ".damaged"},
        {"Preferences.json", R"({"ConsentState":)", "The preferences could not be read (they are damaged)", ".damaged"},
        {"Notifications.json", "[]", "The reminder schedule could not be read (it is damaged)", ".damaged"},
        {"ConsentAnswer.txt", "\x1b]0;yes\x07", "The consent answer could not be read (it is no answer)", ".damaged"},
        {"CampaignsData.json", "<html>", "The campaign cache cannot be read (it is damaged)", std::nullopt}};
    LaunchAndClaim();
    RunFor(5);
    // Files::Write gives back something that tests as true when it fails. Without the bad files in
    // place the rest would prove nothing, hence the assertion.
    for (const Case& each : cases) ASSERT_FALSE(Files::Write(Files::InDataFolder(each.file), each.text));

    Launch();
    static_cast<platform::ConsentStandIn&>(platform::ConsentSdk::Current()).gdprApplies = true;
    player.ReachMainMenu();
    // The cross-promotion starts with the last of the ad networks.
    EXPECT_TRUE(Eventually([this] { return Logged("The campaign cache"); }, 30));
    for (const auto& [file, text, line, keptAs] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ErrorLinesSaying(line), 1);
        for (const char* suffix : {".unreadable", ".damaged"}) {
            // Both suffixes are looked for each time. SavedGame.json.damaged has to hold "*" while
            // SavedGame.json.unreadable must not exist; an empty keptAs equals neither suffix, so
            // then both must be absent.
            EXPECT_EQ(Files::Read(Files::InDataFolder(std::string(file) + suffix)),
                      keptAs == suffix ? std::optional(text) : std::nullopt);
        }
    }
    // The coins of the first run are still there, as its own save was not among the bad files.
    EXPECT_EQ(Record().Coins, 300);
}

// Each kind of file has a bound that fits it, and a file beyond it is never read: sparse, as these are, it would cost
// nothing on the disk and all of the memory.
TEST_F(Menus, AFileTooLargeForItsKindIsSetAsideUnreadAndTheGameStarts) {
    // 2 GiB, or 2147483648 bytes. That is one more than a 32-bit int can hold, so the 2 is widened
    // before it is shifted.
    constexpr std::uintmax_t kSize = std::uintmax_t{2} << 30;
    const std::pair<const char*, const char*> cases[] = {
        {"SaveData.sav", "Game save file could not be read (File too large)"},
        {"SavedGame.json", "Legacy save file could not be read (File too large)"},
        {"Preferences.json", "The preferences could not be read (File too large)"},
        {"Notifications.json", "The reminder schedule could not be read (File too large)"},
        {"ConsentAnswer.txt", "The consent answer could not be read (File too large)"},
        {"CampaignsData.json", "The campaign cache cannot be read (File too large)"}};
    for (const auto& [file, line] : cases) {
        // resize_file works only on a file that exists, so an empty one is created and closed
        // first.
        std::ofstream(dataFolder.Path() / file).close();
        std::filesystem::resize_file(dataFolder.Path() / file, kSize);
    }

    Launch();
    static_cast<platform::ConsentStandIn&>(platform::ConsentSdk::Current()).gdprApplies = true;
    player.ReachMainMenu();
    EXPECT_TRUE(Eventually([this] { return Logged("The campaign cache"); }, 30));
    for (const auto& [file, line] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ErrorLinesSaying(line), 1);
        // Comparing the size shows that the file was kept whole, without reading 2 GiB back.
        // Unlike a damaged campaign cache, one that is too large is set aside as well.
        EXPECT_EQ(std::filesystem::file_size(dataFolder.Path() / (std::string(file) + ".unreadable")), kSize);
    }
    // The save itself was among the files, so the game starts on a new record, with its first 100
    // coins and nothing claimed.
    EXPECT_EQ(Record().Coins, 100);
}

TEST_F(Menus, ANewcomerMeetsTheAppOpenAdAndNoOtherFullScreenAdBeforeTheFirstGuest) {
    Launch();
    int appOpenAds = 0, others = 0;
    // Both counters are in place before the way to the menu begins, so that an ad shown during it
    // is counted.
    VantorraEvents::OnAppOpenShown.Subscribe([&](const std::string&) { ++appOpenAds; });
    VantorraEvents::OnInterstitialAdShownEvent.Subscribe([&](const std::string&) { ++others; });
    player.ReachMainMenu();
    // Long enough for every kind of ad to have loaded.
    RunFor(10);
    player.ClaimDailyReward();
    // Going back and forth between the menu and the selection gives a full-screen ad more than one
    // chance to come up.
    TapEach({"Play", "Back", "Play"});
    player.StartShift("Classic");
    player.AwaitGuest();
    EXPECT_EQ(appOpenAds, 1);
    EXPECT_EQ(others, 0);
    // The interval ad must not be close either: the newcomer still has more than 90 on the
    // countdown as the first guest arrives.
    EXPECT_GT(std::stoi(FindComponent<AdIntervalManager>()->adTimerText->Text()), 90);
}

TEST_F(Menus, TheLoadingScreenHoldsItsFullBarAndItsRectangleForThreeSeconds) {
    LaunchAndClaim();
    TapEach({"Play", "Start"});
    Await("the loading screen", [] { return SceneManager::ActiveName() == "LoadingScreen"; });
    const Ref<Image> bar = FindComponent<LMF_LoadingScreen>()->LoadingBarFill;
    double seconds = 0;
    Await("the shift", [&] {
        // The condition also does the measuring: it is asked frame by frame, and adds the frame's
        // time while both the bar is full and the rectangle stands. The bar belongs to the loading
        // screen, so its reference is tested before use.
        if (bar && bar->fillAmount >= 0.98f && FindNamed("TestAd MediumRectangle")) seconds += Time::Delta();
        return SceneManager::ActiveName() == "GamePlay";
    });
    EXPECT_NEAR(seconds, 3, 0.1);
}

TEST_F(Menus, NoTroubleOfTheBackendKeepsThePlayerFromTheDesk) {
    // The last two backends are healthy but stalled: one never answers, the other does after 6
    // seconds.
    const std::pair<Health, double> troubles[] = {
        {Health::Down, 0}, {Health::ServerError, 0}, {Health::Rubbish, 0}, {Health::Up, INFINITY}, {Health::Up, 6}};
    for (const auto& [health, stallSeconds] : troubles) {
        SCOPED_TRACE(fmt::format("{}, stalled for {} s", NameOf(health), stallSeconds));
        Launch();
        BuiltInBackend::Current().health = health;
        BuiltInBackend::Current().StallFor(stallSeconds);
        player.ReachMainMenu();
        player.Tap("Play");
        player.StartShift("Classic");
        // Whether an offer has come up depends on the trouble, so it is claimed only if it is
        // there.
        if (IsShown("RewardPanel")) player.ClaimDailyReward();
        // Every request has given up by then.
        RunFor(25);
        EXPECT_FALSE(IsShown("CheckInternetPanel"));
        player.AwaitGuest();
        player.Refuse();
    }
}

TEST_F(Menus, ARetryBringsTheRewardOnceTheConnectionIsBack) {
    Launch();
    BuiltInBackend::Current().health = Health::Down;
    player.ReachMainMenu();
    // The panel is opened twice without a connection, so that the retry is tried on one that has
    // already failed and been closed.
    TapEach({"Daily", "Close", "Daily"});
    BuiltInBackend::Current().health = Health::Up;
    player.Tap("Retry");
    AwaitShown("Offer");
    player.ClaimDailyReward();
    // One reward only (100 and 200), however often it was asked for.
    EXPECT_EQ(Record().Coins, 300);
}

TEST_F(Menus, TheMenusButtonsReachThePlatformAndTheKeyboardLeaves) {
    LaunchAndClaim();
    TapEach({"Rate", "Not now", "Share", "Copy with link", "Ok", "Privacy", "Refuse", "More"});
    EXPECT_THAT(host->clipboard, testing::HasSubstr("Get this game now"));
    // ElementsAre allows for one link in all, the one from "More"; the dialogs answered before it
    // must have opened none.
    EXPECT_THAT(host->openedLinks, testing::ElementsAre(testing::HasSubstr("TamselGames")));

    AwaitShown("Spotlight");
    player.Press(Key::Escape);
    // The spotlight has to stay away for the whole 10 seconds that the exit screen is up. "Stay"
    // then brings it back.
    EXPECT_FALSE(Eventually([] { return IsShown("Spotlight"); }, 10));
    player.Tap("Stay");
    AwaitShown("Spotlight");
    TapEach({"Exit", "Leave"});
    EXPECT_TRUE(Application::IsQuitting());
}

// The kit's gameplay loop, which the loading screen fades over to, gives way to the shift's own tunes.
// A dialog takes every pointer over it: the store's cards beneath neither swell under the mouse nor sink under a
// finger, whether the dialog came up over a resting mouse or took the place of another.
TEST_F(Menus, NothingUnderTheStoresDialogsAnswersThePointer) {
    using Phase = PointerEvent::Phase;
    // The frame that follows lets the controls take notice of the move before anything is checked.
    const auto moveMouseTo = [&](Vec2 point) {
        host->Send(PointerEvent{Phase::Move, point});
        Step();
    };
    // The order matters, as the player's hands carry over from one entry to the next: the first
    // switches to touch and the second back to the mouse.
    const struct {
        std::string_view dialog;
        std::function<void()> open;
    } dialogs[] = {
        {"the confirmation, tapped with a finger while the mouse rests on the card",
         [&] {
             // The mouse has to be on the card before the hands change. The tap then comes from a
             // finger, and the mouse stays where it was.
             moveMouseTo(*Reachable("Cufflinks"));
             player.hands = Player::Hands::Touch;
             player.Tap("Cufflinks");
         }},
        {"the purchase, clicked where a card lies beneath",
         [&] {
             player.hands = Player::Hands::KeyboardAndMouse;
             player.Tap("Cufflinks");
             player.Tap("Purchase");
         }},
    };
    LaunchAndClaim();
    player.Tap("Store");
    std::vector<Ref<Control>> cards;
    // The predicate always answers false, so the search never stops early and visits every object:
    // it serves as a walk that collects the active cards.
    FindObject([&](const Object& object) {
        if (object.Get<LMF_StoreButton>() && object.IsActive()) cards.emplace_back(object.Get<Button>());
        return false;
    });
    ASSERT_EQ(cards.size(), 6);
    // Emphasis is 0 at rest, above 0 while a card swells and below 0 while it is pressed in. This
    // asks for exactly 0, where the frames just after the dialog opens also allow a card that is
    // still rising from its press.
    const auto expectAllAtRest = [&](std::string_view after) {
        for (const Ref<Control>& card : cards) EXPECT_EQ(card->Emphasis(), 0) << card->Owner().name << " " << after;
    };
    for (const auto& [dialog, open] : dialogs) {
        SCOPED_TRACE(dialog);
        Record().Coins = 1000;
        open();
        // The card that was tapped only comes back up from the press.
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            for (const Ref<Control>& card : cards) EXPECT_LE(card->Emphasis(), 0) << card->Owner().name;
        }
        expectAllAtRest("as the dialog came");
        for (const Ref<Control>& card : cards) {
            const Rect rect = PlacementOf(card->Owner()).ScreenRect();
            moveMouseTo(rect.Center());
            // A point four fifths of the way across the card, so that the mouse also moves within
            // it: from 100 to 200 that is 180.
            moveMouseTo(glm::mix(rect.min, rect.max, Vec2(0.8f)));
            expectAllAtRest("under the mouse");
            // The last argument is the pointer: 0 is a finger, while the moves above leave it out
            // and are the mouse's. The finger is held for 0.2 seconds, time enough for a card to
            // sink if it were to.
            for (const Phase phase : {Phase::Down, Phase::Move}) host->Send(PointerEvent{phase, rect.Center(), 0});
            RunFor(0.2);
            expectAllAtRest("under a finger");
            host->Send(PointerEvent{Phase::Up, rect.Center(), 0});
            Step();
        }
        EXPECT_TRUE(IsShown("Alert"));
        // The confirmation offers "Purchase" and is cancelled; the message after a purchase has
        // only "Ok".
        player.Tap(IsShown("Purchase") ? "Cancel" : "Ok");
    }
    // Each round starts at 1000. The first is cancelled and the second buys for 100, so 900 also
    // shows that no press on a card beneath bought anything.
    EXPECT_EQ(Record().Coins, 900);
}

TEST_F(Menus, OneTunePlaysAtATimeFromTheMenusThroughTheShiftAndBack) {
    LaunchAndClaim();
    const auto tunes = [this] {
        return std::ranges::count_if(host->sounds.Audible(), [](const std::string& sound) {
            return sound == "MenuTune" || sound.starts_with("Shift");
        });
    };
    bool neverTwo = true;
    // Eventually is used the other way round here: its condition comes true when two tunes sound
    // at once, which ends the listening early. neverTwo never turns true again after that, so the
    // one check at the end covers the whole test.
    const auto listen = [&](double seconds) {
        return !Eventually([&] { return !(neverTwo &= tunes() <= 1); }, seconds);
    };
    TapEach({"Play", "Classic", "Start"});
    // The same check runs inside this wait, as the change from one tune to the next happens while
    // the scenes change.
    Await("the shift", [&] {
        neverTwo &= tunes() <= 1;
        return SceneManager::ActiveName() == "GamePlay";
    });
    listen(8);
    EXPECT_EQ(tunes(), 1);

    // The pause and its settings pause the music, and it goes on once the game runs again.
    const auto pause = [&] {
        player.Tap("Pause");
        if (Eventually([] { return IsShown("CloseAd"); }, 3)) player.CloseAd();
    };
    pause();
    // Opening and closing the settings must not set the music going while the pause still holds.
    TapEach({"Settings", "Close"});
    listen(3);
    EXPECT_EQ(tunes(), 0);
    player.Tap("Resume");
    listen(3);
    EXPECT_EQ(tunes(), 1);
    pause();
    player.Tap("Main menu");
    AwaitScene("MainMenu");
    listen(3);
    EXPECT_THAT(host->sounds.Audible(), testing::Contains("MenuTune"));
    EXPECT_TRUE(neverTwo);
}

TEST_F(Menus, ATestersBuildCanStartTheRecordAfreshAndPlayOnAtOnce) {
    LaunchAndClaim();
    // An ordinary build does not offer the control at all.
    EXPECT_FALSE(IsShown("Reset"));

    Launch();
    LMFSettings::Instance().ProjectStage = Stage::TESTING;
    player.ReachMainMenu();
    // Makes sure that there is something to reset. SaveData() is a record with its starting
    // values, so the test needs no fixed number.
    EXPECT_NE(Record().Coins, SaveData().Coins);
    player.Tap("Reset");
    EXPECT_EQ(Record().Coins, SaveData().Coins);
    // The officers for hire stand after the first.
    TapEach({"Play", "Next", "Next", "Previous", "Previous"});
    player.StartShift("Classic");
    player.AwaitGuest();

    // A further run shows that the reset reached the disk and the old coins do not come back.
    Launch();
    player.ReachMainMenu();
    EXPECT_EQ(Record().Coins, SaveData().Coins);
}

class MenusInAWindow : public Menus, public testing::WithParamInterface<glm::ivec2> {
protected:
    // googletest sets the parameter before it builds the fixture, so GetParam() can be used this
    // early.
    MenusInAWindow() : Menus({.screenSize = GetParam()}) {}
};

TEST_P(MenusInAWindow, NoAdCoversAControlAndNoneIsCutOff) {
    LaunchAndClaim();
    // Both ads have to be up before anything is measured, or there would be nothing that could
    // cover a control.
    AwaitShown("Spotlight");
    AwaitShown("AdFrame");
    ExpectEveryControlInFullView("MenuScreen");
    // The first pair is spelled out because it gives the list its element type; the bare braces
    // after it follow suit.
    for (const auto& [control, panel] :
         {std::pair{"Store", "StorePanel"}, {"Daily", "RewardPanel"}, {"Exit", "ExitScreen"}}) {
        player.Tap(control);
        ExpectEveryControlInFullView(panel);
        player.Tap("Close");
    }
    TapEach({"Play", "Next"});
    ExpectEveryControlInFullView("SelectionScreen");
    EXPECT_FALSE(IsShown("Spotlight"));
}

// The shapes are 16:9, 4:3 and 20:9, so the layout is tried both narrow and very wide.
INSTANTIATE_TEST_SUITE_P(Shapes, MenusInAWindow,
                         testing::Values(glm::ivec2(960, 540), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)));

}  // namespace
