/*
 * Plays short generated films and judges the picture by the brightness of one pixel and the end by
 * a counter on the player's event. Tests write a film into the data folder, start it and let time
 * run. The last test feeds the player files that it has to turn down.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunTest.h"
#include "tests/support/TestVideo.h"

namespace {

class Video : public RunTest {
protected:
    Video() {
        // Starts at one pixel, so a width of 64 right after Play shows that the player resized the
        // target.
        player.target = std::make_shared<Texture>(Bitmap(1, 1));
        player.loopPointReached.Subscribe([this] { ++ends; });
    }

    void Play(const std::string& name, const std::string& content) {
        player.file = Files::InDataFolder(name);
        // Write returns something that is true on failure. A failed assertion leaves this helper
        // but not the calling test.
        ASSERT_FALSE(Files::Write(player.file, content));
        player.Play();
    }

    // Valid only after a film has started, since the pixel lies outside the initial target.
    int Brightness() const { return *player.target->Pixels().At(32, 18); }

    VideoPlayer& player = Object::Create("Screen").Add<VideoPlayer>();
    int ends = 0;
};

TEST_F(Video, PlaysInRealTimeAndReportsItsEnd) {
    // Game time stands still at this scale, so the film has to follow real time.
    Time::SetScale(0);
    Play("film.mp4", TestVideo(2));
    ASSERT_EQ(player.target->Pixels().width, 64);
    EXPECT_NEAR(Brightness(), 0, 5);
    RunFor(1.05);
    EXPECT_NEAR(Brightness(), 127, 5);
    RunFor(0.9);
    EXPECT_EQ(ends, 0);
    RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(Brightness(), 242, 5);
}

TEST_F(Video, ALoopReportsEveryRound) {
    player.loop = true;
    Play("film.mp4", TestVideo(1));
    // Three whole rounds of one second and 0.55 of a fourth, hence three ends and a half-bright
    // picture.
    RunFor(3.55);
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(Brightness(), 127, 5);
}

TEST_F(Video, WhatIsNoPlainVideoIsLoggedAndLeadsNowhere) {
    LoopbackServer server;
    const std::string film = TestVideo(1);
    // A playable film, so a list that the player followed would start it and fail the test.
    ASSERT_FALSE(Files::Write(Files::InDataFolder("private.mp4"), film));
    const std::pair<std::string, std::string> files[] = {
        {"empty.mp4", ""},
        {"page.mp4", "<html>Not found</html>"},
        {"cut.mp4", film.substr(0, film.size() / 2)},
        {"list.mp4", "ffconcat version 1.0\nfile private.mp4\n"},
        {"list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nprivate.mp4\n#EXT-X-ENDLIST\n"},
        {"far.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.Address() + "/a.ts\n#EXT-X-ENDLIST\n"},
    };
    for (const auto& [name, content] : files) {
        Play(name, content);
        EXPECT_FALSE(player.IsPlaying()) << name;
        EXPECT_TRUE(Logged(name + ": ")) << name;
    }
    // The counter runs across the whole loop, so one end from any of the files shows here.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
