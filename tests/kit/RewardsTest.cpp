/*
 * Checks how clock texts are parsed, and drives the reminder manager and the daily reward system
 * through launches, judging them by the log, the dialog, the schedule and the save. Restart()
 * parts one launch from the next, so a schedule or an answer that still holds after it was stored.
 * The reward tests build on the reminder fixture and take their time from a loopback server. Its
 * replies must be scripted before Start(), which runs the time check to its end; entering the menu
 * and clicking then show what is offered and paid.
 */
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/rewards/DRSDebugger.h"
#include "kit/rewards/DRSNotification.h"
#include "kit/rewards/DailyRewardSystem.h"
#include "kit/rewards/LMF_NotificationManager.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LoopbackServer.h"

using platform::Notifications::Scheduled;
using Reply = LoopbackServer::Reply;

namespace {

constexpr const char* kPrimary = "/utilities/getServerTime.php";
constexpr const char* kBackup = "/api/Time/current/zone";
// Written in the form that Text() gives, so it serves both as the server's reply and as the
// expected stored claim time.
constexpr const char* kNow = "2026-03-10T12:00:00";

TEST(ClockTime, ReadsTheUsualFormsAndNothingElse) {
    // An offset is taken off the time: 13:00 at +01:00 is 12:00. A text that fails to parse falls
    // back to a default ClockTime, so it shows up as a mismatch with kNow.
    for (const char* text : {"2026-03-10T12:00:00.9876543", " 2026-03-10 12:00:00\r\n", "03/10/2026 12:00:00",
                             "3/10/2026 12:00:00 PM", "2026-03-10T13:00:00+01:00", "Tue, 10 Mar 2026 12:00:00 GMT"}) {
        EXPECT_EQ(ClockTime::Parse(text).value_or(ClockTime()).Text(), kNow) << text;
    }
    // The last two are well formed, but their offsets carry them out of the four-digit years:
    // 23:00 at -12:00 is 11:00 on 1 January 10000, and 00:00 at +12:00 falls on 31 December 999.
    for (const char* text :
         {"", "noon", "2026-02-30T12:00:00", "2026-03-10T25:00:00", "2026-03-10T12:00:00 or so",
          "99999999999999999999-03-10T12:00:00", "9999-12-31T23:00:00-12:00", "1000-01-01T00:00:00+12:00"}) {
        EXPECT_FALSE(ClockTime::ParseStored(text)) << text;
    }
}

class Reminders : public KitTest {
protected:
    // A TimeValue of 2 reaches the schedule as 7200 seconds.
    void StartReminders(std::string message = "Come back") {
        LMF_NotificationManager& manager = Object::Create("Reminders").Add<LMF_NotificationManager>();
        manager.TimeValue = 2;
        manager.Messages = {std::move(message)};
        Step(3);
    }
};

TEST_F(Reminders, PermissionIsAskedForOnceAndOneReminderStands) {
    StartReminders();
    EXPECT_TRUE(Logged("Request to schedule notification failed with error. Error: "));
    Choose("Allow");
    EXPECT_TRUE(Logged("Lumenfold: Notification access status: Authorized"));

    Restart();
    // Read before the manager starts again, so this one reminder comes from the stored schedule.
    // The second start then replaces it under the same id and doesn't add another.
    EXPECT_EQ(Scheduled().size(), 1u);
    StartReminders();
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(Json::Write(Scheduled()), R"([{"id":"notification-default","title":"Hotel Tollmere","body":"Come back",)"
                                        R"("intervalSeconds":7200.0,"repeats":true}])");
}

// As on a full disk: the answer holds for the run, and the next launch asks again.
TEST_F(Reminders, AnAnswerThatCannotBeStoredIsSaidToBeSo) {
    StartReminders();
    // Set only once the prompt is up, so that the failure meets the storing of the answer.
    Files::FailWritesAt(Files::WriteStep::Write);
    Choose("Allow");
    EXPECT_TRUE(Logged("The answer to the notifications prompt could not be stored: Input/output error"));
    Files::FailWritesAt(std::nullopt);
    Restart();
    StartReminders();
    EXPECT_THAT(DialogText(), testing::HasSubstr("Allow notifications?"));
}

// A reminder at the bound of the schedule's bytes is read back at the next launch; one longer is refused before it is
// written, so that the next launch reads the schedule that the launch's cancelling left. The record fixes the values
// and the depth of the schedule, far inside the reader's bounds.
TEST_F(Reminders, AScheduleAtTheBoundOfItsReaderIsReadBackAndNoneBeyondIsWritten) {
    constexpr std::size_t kLargest = 64 << 10;
    const std::filesystem::path file = Files::InDataFolder("Notifications.json");
    StartReminders("");
    Choose("Allow");
    // With an empty body, the file's size is what everything around the body takes. Each letter
    // 'a' adds one byte, so this body fills the file to exactly 65,536 bytes.
    const std::string inside(kLargest - std::filesystem::file_size(file), 'a');

    Restart();
    StartReminders(inside);
    EXPECT_EQ(std::filesystem::file_size(file), kLargest);
    Restart();
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].body, inside);

    // One byte over the bound. The earlier reminder is already cancelled when this one is refused,
    // which is why the next launch finds an empty schedule and not the old body.
    StartReminders(inside + 'a');
    EXPECT_TRUE(Logged("Request to schedule notification failed with error. Error: File too large"));
    Restart();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_FALSE(Logged("could not be read"));
    EXPECT_FALSE(Files::Exists(Files::InDataFolder("Notifications.json.unreadable")));
}

TEST_F(Reminders, ARefusalStands) {
    StartReminders();
    Choose("Don't allow");
    Restart();
    StartReminders();
    EXPECT_EQ(DialogText(), "");
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_TRUE(Logged("failed with error"));
}

class DailyRewards : public Reminders {
protected:
    DailyRewards() { server.Script(kPrimary, {Reply::Ok(kNow)}); }

    // Three days, of 10, 20 and 30 coins. Returns once the time check has ended.
    void Start(const std::string& lastClaim = "", int day = 1) {
        // The save record and the server's address are set before the component exists, so that
        // its time check finds both.
        SaveData::Instance().DailyRewardClaimTime = lastClaim;
        SaveData::Instance().RewardDay = day;
        platform::Endpoints::Current().UseBackend(server.Address());
        Object& root = Object::Create("Rewards");
        drs = root.Add<DailyRewardSystem>();
        // The list and the fields below are filled after Add(), so the component must not need
        // them before the wait at the end.
        for (const int amount : {10, 20, 30}) drs->dailyRewardList.push_back({.name = "Coins", .amount = amount});

        Object& panel = *(drs->rewardPanel = root.AddChild("Panel"));
        drs->rewardsParent = panel.AddChild("Tiles");
        drs->rewardCloseBtn = Child<Button>(panel);
        drs->quickClaimBtn = Child<Button>(panel);
        drs->timerTxt = Child<Label>(panel);
        drs->waitPanel = root.AddChild("Wait");
        drs->checkInternetPanel = root.AddChild("Offline");
        drs->closeInternetBtn = Child<Button>(*drs->checkInternetPanel);
        drs->retryInternetBtn = Child<Button>(*drs->checkInternetPanel);

        Object& pattern = *(drs->rewardTemplate = root.AddChild("Tile"));
        // The pattern hangs under the root and not under Tiles, so it isn't counted among the
        // children that Tile() indexes.
        pattern.SetActive(false);
        pattern.Add<Button>();
        RewardTile& tile = pattern.Add<RewardTile>();
        tile.icon = Child<Image>(pattern);
        tile.title = Child<Label>(pattern);
        tile.day = Child<Label>(pattern);
        tile.claimedObj = pattern.AddChild("Claimed");
        // The tiles serve as the sign that the check has ended, with or without a time.
        // ASSERT_TRUE returns from the function it stands in, so Start() has to stay void.
        ASSERT_TRUE(Eventually([&] { return !drs->rewardsParent->Children().empty(); }));
    }

    bool OpensOnTheMenu() {
        Enter(Scenes::MainMenu, [](Object&) {});
        return drs->rewardPanel->IsActive();
    }
    // Days count from 1 and children from 0: day 2 is Children()[1]. Valid only after Start(), for
    // days 1 to 3.
    Button& Tile(int day) { return *drs->rewardsParent->Children()[day - 1]->Get<Button>(); }

    LoopbackServer server;
    Ref<DailyRewardSystem> drs;
};

TEST_F(DailyRewards, AClaimPaysOnceSavesAndSetsTheReminder) {
    StartReminders();
    Choose("Allow");
    Start();
    drs->Owner().Add<DRSNotification>().notificationTxt = {{"Gift", "It is ready"}};
    ASSERT_TRUE(OpensOnTheMenu());
    EXPECT_FALSE(drs->rewardCloseBtn->IsActiveAndEnabled());

    // Only the click on day 1 pays: 100 coins at the start and 10 for the day make 110. Day 2 is
    // refused before the claim as not yet due, and after it because the next day has not come,
    // which also stops QuickClaim().
    Click(Tile(2));
    Click(Tile(1));
    Click(Tile(2));
    drs->QuickClaim();
    EXPECT_EQ(OnDisk().Coins, 110);
    EXPECT_EQ(OnDisk().RewardDay, 2);
    EXPECT_EQ(OnDisk().DailyRewardClaimTime, kNow);
    EXPECT_EQ(drs->timerTxt->Text(), "Reward Available In: 23:59:59");
    EXPECT_EQ(Scheduled().at(0).title, "Gift");
    // The claim puts its own reminder, 24 hours on, in the place of the one that StartReminders()
    // left at 7200 seconds.
    EXPECT_EQ(Scheduled().at(0).intervalSeconds, 86'400);

    Click(*drs->rewardCloseBtn);
    EXPECT_FALSE(OpensOnTheMenu());
}

TEST_F(DailyRewards, TheDayOnOfferGoesByTheLastClaim) {
    struct Case {
        const char* lastClaim;
        int storedDay, paid, nextDay;
    };
    // Against kNow, a claim 23 h 59 min old pays nothing, and one exactly 24 h old pays the stored
    // day. At 30 h, day 3 pays 30 and the next day wraps to 1. At exactly 48 h the run is broken,
    // so day 1 pays 10. A claim time in the future or one that can't be parsed counts as due and
    // keeps the stored day. A stored day outside 1 to 3 becomes day 1.
    const Case cases[] = {{"2026-03-09T12:01:00", 2, 0, 2},
                          {"2026-03-09T12:00:00", 2, 20, 3},
                          {"2026-03-09 06:00:00", 3, 30, 1},
                          {"2026-03-08T12:00:00", 3, 10, 2},
                          {"9999-01-01T00:00:00", 2, 20, 3},
                          {"last Tuesday", 2, 20, 3},
                          {"", 0, 10, 2},
                          {"", -2'147'483'647, 10, 2},
                          {"", 4, 10, 2}};
    for (const auto& [lastClaim, storedDay, paid, nextDay] : cases) {
        SCOPED_TRACE(fmt::format("{}, day {}", lastClaim, storedDay));
        Restart();
        // The balance carries over from case to case, so each payment is measured as a difference.
        const int before = SaveData::Instance().Coins;
        Start(lastClaim, storedDay);
        EXPECT_EQ(OpensOnTheMenu(), paid > 0);
        Click(*drs->quickClaimBtn);
        EXPECT_EQ(SaveData::Instance().Coins - before, paid);
        EXPECT_EQ(SaveData::Instance().RewardDay, nextDay);
    }
}

TEST_F(DailyRewards, TheBackupSourceStandsInForThePrimary) {
    // Dated a day after kNow, so that the stored claim time tells which source was used. The
    // fraction of a second is dropped when it is stored.
    server.Script(kBackup, {Reply::Ok(R"({"year":2026,"dateTime":"2026-03-11T08:30:00.1234567"})")});
    // Three ways to fail: an error status, a success whose body is no time, and a reply that
    // stalls.
    for (const Reply& primary : {Reply::Status(500), Reply::Ok("<html>"), Reply::Stalled()}) {
        Restart();
        server.Script(kPrimary, {primary});
        Start();
        ASSERT_TRUE(OpensOnTheMenu());
        Click(Tile(1));
        EXPECT_EQ(OnDisk().DailyRewardClaimTime, "2026-03-11T08:30:00");
        EXPECT_EQ(server.Requests().back().target, "/api/Time/current/zone?timeZone=Europe/Amsterdam");
    }
}

TEST_F(DailyRewards, WithoutATimeNothingIsOfferedUntilARetrySucceeds) {
    // The replies are used in order: the first check gets the 500 and the retry gets kNow. The
    // backup's dateTime is a number, not a text, so the first check ends without a time.
    server.Script(kPrimary, {Reply::Status(500), Reply::Ok(kNow)});
    server.Script(kBackup, {Reply::Ok(R"({"dateTime":7})")});
    Start();
    EXPECT_FALSE(OpensOnTheMenu());

    Click(*drs->retryInternetBtn);
    EXPECT_TRUE(FindNamed("Wait") && !FindNamed("Offline"));
    ASSERT_TRUE(Eventually([] { return !FindNamed("Wait"); }));
    EXPECT_TRUE(OpensOnTheMenu());
    // Still three: the retry must not add a second set of tiles to those that Start() waited for.
    EXPECT_EQ(drs->rewardsParent->Children().size(), 3u);
}

TEST_F(DailyRewards, TheCountdownEndsWithoutAnOfferButTheDebuggerBringsOne) {
    // 24 hours after this claim is 12:00:50, so the countdown starts 50 seconds from its end.
    Start("2026-03-09T12:00:50", 2);
    // Opened directly, since the menu doesn't open the panel while nothing is on offer.
    drs->ShowRewardPanel(true, false, false);
    EXPECT_THAT(drs->timerTxt->Text(), testing::StartsWith("Reward Available In: 00:00:"));
    ASSERT_TRUE(Eventually([&] { return !drs->timerTxt->IsActiveAndEnabled(); }));
    EXPECT_FALSE(Tile(2).interactable);

    Object::Create("Debugger").Add<DRSDebugger>().AddInterval(DRSDebugger::IntervalType::Day);
    EXPECT_TRUE(Logged("Day Interval Added"));
    EXPECT_TRUE(Tile(2).interactable);
}

}  // namespace
