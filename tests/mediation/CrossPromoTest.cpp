/*
 * Runs the cross-promotion manager against a local web server and follows a campaign from the
 * served list, through the cache file and the folder of downloaded videos, to the view on screen.
 * Launch begins a new run over the same data folder, so what one launch wrote is what the next one
 * reads. Initialize merges the served list into the cache and begins the first request by itself;
 * RequestAd asks for a further campaign, and ShowAd presents the one that is ready. Downloads take
 * several frames, so tests wait with BecomesReady or EventuallyLogs before they look at the
 * result.
 */
#include "engine/core/Resources.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "mediation/VantorraEvents.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/crosspromo/VT_SpotlightAd.h"
#include "mediation/services/VTSettingsHelper.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunTest.h"
#include "tests/support/TestVideo.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

namespace {

// Builds the view that the manager creates from its template. The player draws into a texture of 1
// by 1 pixel, and the test of hiding expects that width again once the video has stopped.
void BuildView(Object& root) {
    VideoPlayer& player = root.Add<VideoPlayer>();
    player.target = std::make_shared<Texture>(Bitmap(1, 1));
    VT_SpotlightAd& view = root.Add<VT_SpotlightAd>();
    view.gameTitleText = root.AddChild("Title").Add<Label>();
    view.playButton = root.AddChild("Play").Add<Button>();
}

class CrossPromo : public RunTest {
protected:
    CrossPromo() {
        for (const char* path : {"/a.mp4", "/b.mp4", "/c.mp4"}) server.Script(path, {Reply::Ok(film)});
    }

    // The video is a path that begins with a slash and is appended to the server's address.
    // Campaign(7, "/a.mp4") is named Game 7 and points at a.mp4 on the local server.
    CampaignData Campaign(int id, const std::string& video) const {
        return {id, fmt::format("Game {}", id), fmt::format("https://store.example/{}", id), server.Address() + video};
    }

    // An absent list and an empty one are different cases: without a value, no list was served at
    // all.
    void Launch(std::optional<std::vector<CampaignData>> served) {
        Relaunch();
        Start(std::move(served));
    }
    void Launch(std::initializer_list<CampaignData> served) { Launch(std::vector(served)); }
    // Within the run.
    void Start(std::optional<std::vector<CampaignData>> served) {
        // The template and the served list are put in place ahead of Initialize, which reads the
        // list at once: the merged cache can be checked without letting a frame run.
        Resources::RegisterTemplate(VT_DoveduRuv::TemplatePath(Orientation::Landscape), BuildView);
        VTSettingsHelper::_campaigns() = std::move(served);
        manager = Object::Create("Vantorra").Add<VT_DoveduRuv>();
        manager->Initialize();
    }

    bool BecomesReady() {
        return Eventually([&] { return manager->IsSpotlightReady(); });
    }
    bool EventuallyLogs(std::string_view text) {
        return Eventually([&] { return Logged(text); }, 130);
    }
    void RequestAd() { manager->StartRoutine(manager->RequestAd(0)); }

    // View and Player dereference what they find without checking it, so use them only after a
    // spotlight has been shown. A manager without campaigns has no view.
    VT_SpotlightAd& View() const { return *manager->Owner().GetInChildren<VT_SpotlightAd>(); }
    VideoPlayer& Player() const { return *View().Owner().Get<VideoPlayer>(); }
    std::filesystem::path CacheFile() const { return dataFolder.Path() / "CampaignsData.json"; }
    // Copies lie in one folder per project, so pass "7/a.mp4" without a leading slash. With one,
    // the path operator would drop the data folder and give an absolute path.
    std::string CopyOf(const std::string& video) const { return dataFolder.Path() / "doveduruv" / video; }

    std::vector<CampaignData> Cached() const {
        return Json::Read<VT_DoveduRuv::CampaignDataList>(Files::Read(CacheFile()).value()).value().CampaignData;
    }

    std::vector<std::string> VideoFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            // Everything except the cache counts, so a partial or temporary file left by a
            // download is caught too. The directory order is unspecified; a test that expects two
            // files must compare them in any order.
            if (entry.is_regular_file() && entry.path() != CacheFile()) files.push_back(entry.path());
        }
        return files;
    }

    const std::string film = TestVideo(8);
    LoopbackServer server;
    Ref<VT_DoveduRuv> manager;
};

TEST_F(CrossPromo, AVideoIsFetchedOnceAndKeptForLaterRuns) {
    // The third address differs only in its query, which counts neither for the file's name nor
    // for deciding whether the video is already there.
    for (const char* video : {"/a.mp4", "/a.mp4", "/a.mp4?token=2"}) {
        Launch({Campaign(7, video)});
        RunFor(0.9);
        EXPECT_FALSE(manager->IsSpotlightReady());
        ASSERT_TRUE(BecomesReady());
        EXPECT_TRUE(Logged("Spotlight ad ready for project Id (7) project name (Game 7)"));
        // Once the video is fetched, the cache names the local copy in place of the server's
        // address, and later runs find it there.
        EXPECT_EQ(Cached().at(0).VideoURL, CopyOf("7/a.mp4"));
        EXPECT_EQ(Files::Read(CopyOf("7/a.mp4")), film);
        // The server outlives the launches, so one request is the total for all three.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

TEST_F(CrossPromo, ACopyThatHasGoneIsFetchedAgain) {
    Launch({Campaign(7, "/a.mp4")});
    ASSERT_TRUE(BecomesReady());
    // The cache still names the copy, so the next launch must notice that the file is gone and go
    // back to the served address.
    Files::Delete(CopyOf("7/a.mp4"));
    Launch({Campaign(7, "/a.mp4")});
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(Files::Read(CopyOf("7/a.mp4")), film);
}

TEST_F(CrossPromo, APanelThatClosesWithTheProgramGetsNoSpotlight) {
    struct Panel : Component {
        Ref<VT_DoveduRuv> manager;
        void OnDisable() override { manager->ShowAd(); }
    };
    Launch({Campaign(7, "/a.mp4")});
    ASSERT_TRUE(BecomesReady());
    manager->Owner().KeepAcrossScenes();
    Object::Create("Exit dialog").Add<Panel>().manager = manager;
    // Ending the runtime disables the panel, whose OnDisable then asks the manager for a spotlight
    // that is ready. By that time the request must have no effect.
    runtime.reset();
    EXPECT_FALSE(Logged("Spotlight ad shown"));
}

TEST_F(CrossPromo, TheServersListIsMergedIntoTheCache) {
    Launch({Campaign(1, "/a.mp4"), Campaign(2, "/b.mp4"), Campaign(3, "/b.mp4")});
    ASSERT_TRUE(BecomesReady());
    // The second list covers each case of the merge: 4 is new, 3 has another video, 2 is no longer
    // served, and 1 has a new name, link and host but the same file name.
    Launch({Campaign(4, "/a.mp4"),
            Campaign(3, "/c.mp4"),
            {1, "Renamed", "https://store.example/new", "https://moved.example/a.mp4"}});

    // Cached campaigns keep their order and new ones go to the end. Campaign 1 takes the new link
    // but keeps its cached name, and also its copy, because the video is still called a.mp4.
    const std::vector<CampaignData> expected{
        {1, "Game 1", "https://store.example/new", CopyOf("1/a.mp4")}, Campaign(3, "/c.mp4"), Campaign(4, "/a.mp4")};
    EXPECT_EQ(Json::Write(Cached()), Json::Write(expected));
}

// At each bound of the cache's reader, just inside and just beyond, as a backend project of thousands of campaigns that
// name only their project makes: the cache keeps as many campaigns as its reader takes, and is read back at the next
// launch. A campaign takes five values, and the list two beside them; the shape of the cache fixes its depth.
TEST_F(CrossPromo, TheCacheKeepsAsManyCampaignsAsItsReaderTakes) {
    constexpr std::size_t kLargest = 8 << 20;
    const auto named = [](int count) {
        std::vector<CampaignData> campaigns;
        for (int id = 1; id <= count; ++id) campaigns.push_back({.ProjectId = id});
        return campaigns;
    };
    // The second campaign's name fills the file to its last byte, or one beyond.
    const auto filled = [](std::size_t beyond) {
        std::vector<CampaignData> campaigns = {{.ProjectId = 1}, {.ProjectId = 2}};
        // The size is measured with an empty name, and each added letter takes one byte. If the
        // list took 300 bytes, filled(0) would add 8388308 letters to reach exactly 8388608, and
        // filled(1) one more.
        const std::size_t around = Json::Write(VT_DoveduRuv::CampaignDataList{campaigns}, Json::Style::Indented).size();
        campaigns[1].ProjectName.assign(kLargest - around + beyond, 'a');
        return campaigns;
    };
    struct Case {
        const char* bound;
        std::vector<CampaignData> served;
        std::size_t kept;
        bool fillsTheFile = false;
    };
    // The division rounds down. If the reader took 100 values, 98 / 5 would give 19 campaigns,
    // which use 97 values; a twentieth would need 102.
    const int fits = (Json::kMaxValues - 2) / 5;
    const Case cases[] = {
        {"values", named(fits), std::size_t(fits)},
        {"values", named(fits + 1), std::size_t(fits)},
        {"values", named(5'000), std::size_t(fits)},
        {"bytes", filled(0), 2, true},
        {"bytes", filled(1), 1},
    };
    for (const auto& [bound, served, kept, fillsTheFile] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} campaigns", bound, served.size()));
        std::filesystem::remove(CacheFile());
        // The first launch writes the cache and the second reads it back, so a cache too large for
        // its reader would show up on the second pass.
        for (int launch = 0; launch < 2; ++launch) {
            Launch(served);
            EXPECT_EQ(Cached().size(), kept);
        }
        EXPECT_FALSE(Logged("The campaign cache cannot be read"));
        EXPECT_FALSE(Logged("Failed to save campaigns"));
        // The notice must appear exactly when campaigns were left out, so a list that just fits
        // must not log it.
        EXPECT_EQ(Logged(fmt::format("The campaign cache keeps the first {} of the {} campaigns", kept, served.size())),
                  kept < served.size());
        if (fillsTheFile) {
            EXPECT_EQ(std::filesystem::file_size(CacheFile()), kLargest);
        }
    }
}

TEST_F(CrossPromo, NoCacheStopsTheStartUp) {
    // The second value is the name the cache holds after the launch. Game 7 means that the damaged
    // entry was given up for the served one. Another name means that the entry was usable and kept
    // its name, even where its video was null or pointed somewhere unusable. Of two entries for
    // one project, the first stays.
    const std::pair<std::string, std::string> namesByCache[] = {
        {"{ damaged", "Game 7"},
        {"null", "Game 7"},
        {R"({"CampaignData": null})", "Game 7"},
        {R"({"CampaignData": [null]})", "Game 7"},
        {R"({"CampaignData": [{"ProjectId": "seven"}]})", "Game 7"},
        {R"({"CampaignData": [{"ProjectId": 7, "ProjectName": "First", "VideoURL": null}, {"ProjectId": 7}]})",
         "First"},
        {R"({"CampaignData": [{"ProjectId": 7, "ProjectName": "Moved", "VideoURL": "/etc/a.mp4"}]})", "Moved"},
        {R"({"CampaignData": [{"ProjectId": 7, "ProjectName": "Old", "VideoURL": "http://127.0.0.1:1/a.mp4"}]})",
         "Old"},
    };
    for (const auto& [cache, name] : namesByCache) {
        SCOPED_TRACE(cache);
        // Write returns an error when it fails, so a false result means that the file was written.
        ASSERT_FALSE(Files::Write(CacheFile(), cache));
        // The copy from the previous case is removed, so each cache is tried without a video on
        // the disk.
        Files::Delete(CopyOf("7/a.mp4"));
        Launch({Campaign(7, "/a.mp4")});
        ASSERT_TRUE(BecomesReady());
        ASSERT_EQ(Cached().size(), 1u);
        EXPECT_EQ(Cached()[0].ProjectName, name);
        EXPECT_EQ(Cached()[0].VideoURL, CopyOf("7/a.mp4"));
    }
}

TEST_F(CrossPromo, AFailedDownloadLeavesNoFileAndTheNextRequestMovesOn) {
    // The last three replies succeed as far as HTTP is concerned: an empty body, a web page, and a
    // playlist that points to a good video. They must fail all the same, because the content is
    // not itself a video.
    for (const Reply& reply :
         {Reply::Status(404), Reply::CutShort(film), Reply::Stalled(), Reply::RedirectTo("file:///etc/passwd"),
          Reply::Ok(""), Reply::Ok("<html>Sign in</html>"),
          Reply::Ok("#EXTM3U\n#EXTINF:1,\n" + server.Address() + "/a.mp4\n")}) {
        server.Script("/bad.mp4", {reply});
        Launch({Campaign(1, "/bad.mp4"), Campaign(2, "/b.mp4")});
        host->frameSeconds = 0.25;
        ASSERT_TRUE(EventuallyLogs("[DOVEDURUV] Download error: "));
        EXPECT_FALSE(manager->IsSpotlightReady());
        EXPECT_THAT(VideoFiles(), IsEmpty());
    }
    // The failed campaign has used up its turn, so this request goes to campaign 2 and does not
    // try the first again.
    RequestAd();
    EXPECT_TRUE(EventuallyLogs("ready for project Id (2)"));
}

TEST_F(CrossPromo, AHostileAddressOpensNothingAndPlacesNothingOutsideItsFolder) {
    // The last two addresses are on the local server but end in a name that would climb out of the
    // folder. The empty request list below shows that even these are refused before a connection
    // is made.
    for (const std::string& address :
         {std::string("/etc/passwd"), std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/a.mp4"),
          std::string("../a.mp4"), std::string(), server.Address() + "/videos/..", server.Address() + "/a\\.."}) {
        Launch({{7, "Game", "", address}});
        EXPECT_TRUE(EventuallyLogs("Download error: ")) << address;
    }
    EXPECT_THAT(server.Requests(), IsEmpty());

    // The server sees the decoded path, but the file keeps the encoded name. An encoded slash does
    // not separate folders, so the whole of it is one file name inside folder 7.
    server.Script("/../../out.mp4", {Reply::Ok(film)});
    Launch({Campaign(7, "/..%2F..%2Fout.mp4")});
    ASSERT_TRUE(BecomesReady());
    EXPECT_THAT(VideoFiles(), ElementsAre(CopyOf("7/..%2F..%2Fout.mp4")));
}

TEST_F(CrossPromo, OverlappingDownloadsEachUpdateTheirOwnCampaign) {
    // This download never completes, so it is still open when campaign 1 becomes ready. A finished
    // download must update the campaign it was begun for; otherwise the copy of campaign 1 could
    // be recorded under campaign 2.
    server.Script("/slow.mp4", {Reply::Stalled()});
    Launch({Campaign(1, "/a.mp4"), Campaign(2, "/slow.mp4")});
    RequestAd();
    RequestAd();
    ASSERT_TRUE(BecomesReady());
    EXPECT_TRUE(Logged("Spotlight ad request already in queue."));
    EXPECT_EQ(Cached().at(0).VideoURL, CopyOf("1/a.mp4"));
    EXPECT_EQ(Cached().at(1).VideoURL, server.Address() + "/slow.mp4");
    manager->ShowAd();
    EXPECT_EQ(View().gameTitleText->Text(), "Game 1");
}

TEST_F(CrossPromo, EachVideoIsFollowedByTheNextCampaignsInTurn) {
    Launch({Campaign(1, "/a.mp4"), Campaign(2, "/b.mp4"), Campaign(3, "/c.mp4")});
    std::vector<std::string> titles;
    VantorraEvents::OnSpotlightShown.Subscribe(
        [&](const std::string&) { titles.push_back(View().gameTitleText->Text()); });
    ASSERT_TRUE(BecomesReady());
    manager->ShowAd();
    RunFor(25);
    // No further request is made here, so the manager prepares each next campaign by itself and
    // returns to the first after the last. Four were shown but only three closed, because the
    // fourth is still playing.
    EXPECT_THAT(titles, ElementsAre("Game 1", "Game 2", "Game 3", "Game 1"));
    EXPECT_EQ(TimesLogged("Spotlight ad closed for project Id"), 3);
    // Four spotlights in a row leave a single view under the manager; they must not pile up.
    EXPECT_EQ(manager->Owner().Children().size(), 1u);
}

TEST_F(CrossPromo, HidingStopsTheVideoAndGivesUpThePreparedOne) {
    Launch({Campaign(1, "/a.mp4"), Campaign(2, "/b.mp4"), Campaign(3, "/c.mp4")});
    int hidden = 0;
    VantorraEvents::OnSpotlightHidden.Subscribe([&](const std::string&) { ++hidden; });
    ASSERT_TRUE(BecomesReady());
    manager->ShowAd();
    // Campaign 2 becomes ready while campaign 1 is still on screen, so hiding has both a playing
    // and a prepared video to deal with.
    ASSERT_TRUE(BecomesReady());
    manager->HideAd();
    // The second hide finds nothing on screen and raises no event, and the show after it has
    // nothing prepared to present.
    manager->HideAd();
    manager->ShowAd();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(View().Owner().IsActive());
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Player().target->Pixels().width, 1);

    RequestAd();
    ASSERT_TRUE(BecomesReady());
    manager->ShowAd();
    // Campaign 2 was prepared and then given up, which spent its turn, so the new request brings
    // campaign 3.
    EXPECT_EQ(View().gameTitleText->Text(), "Game 3");
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(CrossPromo, ThePlayButtonOpensOnlyWebAndStoreLinks) {
    for (const std::string link : {"https://store.example/7", "file:///bin/sh"}) {
        Launch({{7, "Game", link, server.Address() + "/a.mp4"}});
        ASSERT_TRUE(BecomesReady());
        manager->ShowAd();
        View().playButton->onClick.Invoke();
        // The click on the file link opens nothing but is still logged as a click.
        EXPECT_EQ(host->openedLinks, link.starts_with("https") ? std::vector{link} : std::vector<std::string>());
        EXPECT_TRUE(Logged("Spotlight ad clicked for project Id (7) project name (Game)"));
    }
}

TEST_F(CrossPromo, AnAbsurdTitleIsCutBetweenCharacters) {
    // In UTF-8 the é takes two bytes, the 80th and 81st of the title. Neither may remain, because
    // half of it would be invalid text.
    const std::string kept(79, 'a');
    Launch({{7, kept + "é" + std::string(1 << 20, 'a'), "", server.Address() + "/a.mp4"}});
    ASSERT_TRUE(BecomesReady());
    manager->ShowAd();
    EXPECT_TRUE(View().gameTitleText->Text() == kept + "…");
}

// The name comes from the server, or from a cache file that anyone who shares the data folder can write.
TEST_F(CrossPromo, AGameNameFromOutsideStaysOnItsOwnLogLine) {
    // The zero byte is added as a string of its own, since a literal would end at it. The expected
    // text below writes each control character as a visible escape.
    const std::string hostile = "\x1b]0;Owned\a\x1b[2J\n[LUMENFOLD] Forged\r" + std::string(1, '\0') + "\x7f";
    const std::string shown = R"(\x1B]0;Owned\x07\x1B[2J\n[LUMENFOLD] Forged\r\x00\x7F)";
    for (const bool fromCache : {false, true}) {
        SCOPED_TRACE(fromCache);
        const CampaignData named{7, hostile, "https://store.example/7", server.Address() + "/a.mp4"};
        // Here the server gives a harmless name, but a cached name wins the merge, so the hostile
        // one from the file still reaches the log.
        if (fromCache) {
            ASSERT_FALSE(Files::Write(CacheFile(), Json::Write(VT_DoveduRuv::CampaignDataList{{named}})));
        }
        Launch({fromCache ? Campaign(7, "/a.mp4") : named});
        ASSERT_TRUE(BecomesReady());
        EXPECT_TRUE(Logged(fmt::format("Spotlight ad ready for project Id (7) project name ({})", shown)));
        // If the line break got through, the rest of the name would begin a log line of its own
        // that looks like a real message.
        for (const auto& line : host->log) EXPECT_FALSE(line.text.starts_with("[LUMENFOLD] Forged"));
    }
}

// A backend that renames a campaign's video at each launch, or replaces the campaign: the folder keeps one video for
// each campaign of the cache.
TEST_F(CrossPromo, AVideoThatNoCampaignNamesAnyMoreIsRemoved) {
    for (const char* video : {"/a.mp4", "/b.mp4", "/c.mp4"}) {
        Launch({Campaign(7, video)});
        ASSERT_TRUE(BecomesReady());
        EXPECT_THAT(VideoFiles(), ElementsAre(CopyOf(fmt::format("7{}", video))));
    }
    // Project 7 is gone from the list, so its folder's last video must go too, while 8 and 9 each
    // get their own copy of the same film.
    Launch({Campaign(8, "/a.mp4"), Campaign(9, "/a.mp4")});
    ASSERT_TRUE(BecomesReady());
    RequestAd();
    ASSERT_TRUE(EventuallyLogs("ready for project Id (9)"));
    EXPECT_THAT(VideoFiles(), testing::UnorderedElementsAre(CopyOf("8/a.mp4"), CopyOf("9/a.mp4")));
}

// Only what the game's own record names goes. A copy that a campaign still names stays, even one that the cache named
// for another campaign, and so does whatever the cache names outside the campaigns' own folders, or never named.
TEST_F(CrossPromo, OnlyTheGamesOwnCopiesThatNoCampaignNamesGo) {
    const TemporaryFolder elsewhere;
    const std::string precious = elsewhere.Path() / "precious.mp4", save = dataFolder.Path() / "SaveData.sav";
    // mine.mp4 lies in a campaign's folder, but the cache never named it. 12/a.mp4 is named, but
    // by project 11, whose folder is another.
    const std::string theirs[] = {precious, save, CopyOf("7/mine.mp4"), CopyOf("12/a.mp4")};
    for (const std::string& file : theirs) ASSERT_FALSE(Files::Write(file, "theirs"));
    for (const char* copy : {"7/a.mp4", "7/b.mp4"}) ASSERT_FALSE(Files::Write(CopyOf(copy), film));
    // The first of a project's two campaigns is the one that is kept.
    const std::vector<CampaignData> cached = {
        {7, "Game 7", "", CopyOf("7/a.mp4")},
        {7, "Twin", "", CopyOf("7/b.mp4")},
        {8, "Elsewhere", "", precious},
        {9, "Save", "", save},
        {10, "Up", "", CopyOf("10/../../SaveData.sav")},
        {11, "Another's folder", "", CopyOf("12/a.mp4")},
    };
    ASSERT_FALSE(Files::Write(CacheFile(), Json::Write(VT_DoveduRuv::CampaignDataList{cached})));

    Launch({Campaign(7, "/b.mp4")});
    ASSERT_TRUE(BecomesReady());
    // The served video is b.mp4, and that copy is already in folder 7 although only the dropped
    // twin named it, so nothing is downloaded.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CopyOf("7/a.mp4")));
    EXPECT_EQ(Files::Read(CopyOf("7/b.mp4")), film);
    for (const std::string& file : theirs) EXPECT_EQ(Files::Read(file), "theirs") << file;
}

// The old copy goes only once a cache that no longer names it is on the disk, so that a run killed in between leaves
// nothing that the cache names missing.
TEST_F(CrossPromo, AnOldCopyGoesOnlyOnceTheCacheThatNoLongerNamesItIsWritten) {
    Launch({Campaign(7, "/a.mp4")});
    ASSERT_TRUE(BecomesReady());
    // Launch is taken apart here because the write failure has to be set after the new run begins
    // and before Initialize saves the cache.
    Relaunch();
    Files::FailWritesAt(Files::WriteStep::Rename);
    Start({{Campaign(7, "/b.mp4")}});
    EXPECT_TRUE(EventuallyLogs("Download error: "));
    EXPECT_TRUE(Logged("Failed to save campaigns: "));
    // A failure at the rename leaves the previous cache whole, still naming a.mp4, and so a.mp4
    // must still be there.
    EXPECT_EQ(Cached().at(0).VideoURL, CopyOf("7/a.mp4"));
    EXPECT_THAT(VideoFiles(), ElementsAre(CopyOf("7/a.mp4")));

    // Once writing works again, the next request fetches b.mp4, and only then does the old copy
    // go.
    Files::FailWritesAt(std::nullopt);
    RequestAd();
    ASSERT_TRUE(BecomesReady());
    EXPECT_THAT(VideoFiles(), ElementsAre(CopyOf("7/b.mp4")));
}

TEST_F(CrossPromo, ACampaignFolderThatIsALinkIsNotWrittenThrough) {
    const TemporaryFolder elsewhere;
    // The link is tried at both levels, as the folder of all campaigns and as the folder of one.
    // Checking only the last folder would miss the first case.
    for (const char* link : {"doveduruv", "doveduruv/7"}) {
        SCOPED_TRACE(link);
        // For a link, remove_all deletes the link itself and leaves its target alone, so elsewhere
        // survives into the second pass.
        std::filesystem::remove_all(dataFolder.Path() / "doveduruv");
        std::filesystem::create_directories((dataFolder.Path() / link).parent_path());
        std::filesystem::create_directory_symlink(elsewhere.Path(), dataFolder.Path() / link);
        Launch({Campaign(7, "/a.mp4")});
        EXPECT_TRUE(EventuallyLogs("Download error: Could not write the file"));
        EXPECT_FALSE(manager->IsSpotlightReady());
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
    }
}

TEST_F(CrossPromo, ACopyThatDoesNotDecodeIsFetchedAgainOnItsNextTurn) {
    ASSERT_FALSE(Files::Write(CopyOf("7/a.mp4"), "<html>"));
    Launch({Campaign(7, "/a.mp4")});
    ASSERT_TRUE(EventuallyLogs("The video of project 7 cannot be played"));
    // The unplayable copy costs campaign 7 this turn. As it is the only campaign, the next request
    // comes back to it and downloads the video.
    RequestAd();
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(Files::Read(CopyOf("7/a.mp4")), film);
}

TEST_F(CrossPromo, ABadDiskDoesNotStopACopyFromPlaying) {
    ASSERT_FALSE(Files::Write(CopyOf("7/a.mp4"), film));
    Launch({Campaign(7, "/a.mp4")});
    // The failure is set after Launch, so the save within Initialize succeeds and a later one
    // fails. That costs only a log line; the copy on the disk is still played.
    Files::FailWritesAt(Files::WriteStep::Write);
    ASSERT_TRUE(BecomesReady());
    manager->ShowAd();
    EXPECT_TRUE(Logged("[DOVEDURUV] Failed to save campaigns: "));
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(CrossPromo, WithoutCampaignsNothingIsShown) {
    for (const auto& served : {std::optional<std::vector<CampaignData>>(), {std::vector<CampaignData>()}}) {
        Launch(served);
        RequestAd();
        RunFor(2);
        manager->ShowAd();
        EXPECT_THAT(manager->Owner().Children(), IsEmpty());
        // Only a list that was never served is reported as null. An empty list shows nothing
        // either, but without this message.
        EXPECT_EQ(Logged("Campaign data is null. Cannot initialize."), !served);
    }
}

}  // namespace
