/*
 * The tests send ordinary Http requests to the built-in backend and check its replies for project
 * data, server time and campaign videos. The fixture installs the backend before each test body,
 * and Fetch steps the game until a transfer is done. The last test switches the backend's health
 * and stalls it to see how failures reach the caller.
 */
#include "platform/backend/BuiltInBackend.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/video/VideoReader.h"
#include "platform/Endpoints.h"
#include "tests/support/RunTest.h"

using namespace platform;
using testing::HasSubstr;

namespace {

// This and the two structs below name only the fields that the tests read from a project reply.
struct Placement {
    std::string PlacementName;
    bool IsEnabled = false;
    JSON_MEMBERS(PlacementName, IsEnabled)
};

struct Campaign {
    std::string VideoURL;
    JSON_MEMBERS(VideoURL)
};

struct Project {
    std::vector<Placement> AdPlacements;
    std::vector<Campaign> CampaignsData;
    JSON_MEMBERS(AdPlacements, CampaignsData)
};

class Backend : public RunTest {
protected:
    Backend() { BuiltInBackend::Install(); }

    // The result is read only once the transfer is done. A failed request also ends here, as a
    // response with its status or error set.
    Http::Response Fetch(const Http::Request& request) {
        const Http::Transfer transfer = Http::Get(request);
        Eventually([&] { return transfer.IsDone(); });
        return transfer.Result();
    }

    Http::Response FetchProject(int id) {
        return Fetch({fmt::format("{}/lmf/project?pid={}&platform=Google&version=1.0.0", kProjectHost, id)});
    }

    std::vector<std::string> DisabledPlacements(int id) {
        std::vector<std::string> names;
        const Project project = Json::Read<Project>(FetchProject(id).body).value();
        // Both projects must list the same number of placements, so a placement left out
        // altogether cannot pass for an enabled one.
        EXPECT_EQ(project.AdPlacements.size(), 15u);
        for (const Placement& placement : project.AdPlacements) {
            if (!placement.IsEnabled) names.push_back(placement.PlacementName);
        }
        return names;
    }

    static constexpr int kGame = 1207;
};

TEST_F(Backend, TheGameHasNoInterstitialBeforeTheFirstGuestAndTheDemoHasEverything) {
    // Other placements may be disabled too; these three must be.
    EXPECT_THAT(DisabledPlacements(kGame), testing::IsSupersetOf({"MainMenu", "PlayerSelection", "LoadingScreen"}));
    EXPECT_THAT(DisabledPlacements(BuiltInBackend::kDemoProjectId), testing::IsEmpty());
    EXPECT_EQ(FetchProject(5).status, 404);
}

TEST_F(Backend, BothTimeSourcesTellTheSameTimeInWinterAndSummer) {
    const std::string primary = std::string(kTimeHost) + "/utilities/getServerTime.php";
    const std::string backup = std::string(kPublicTimeHost) + "/api/Time/current/zone?timeZone=Europe/Amsterdam";
    EXPECT_EQ(Fetch({primary}).body, "2026-01-01 13:00:00");
    EXPECT_THAT(Fetch({backup}).body, HasSubstr(R"("dateTime": "2026-01-01T13:00:00")"));
    // The clock starts at noon UTC, which is 13:00 in Amsterdam in winter. January to June have
    // 181 days, so this lands on noon UTC on 1 July, which is 14:00 in summer time.
    host->unixSeconds += 181 * 24 * 3600;
    EXPECT_EQ(Fetch({primary}).body, "2026-07-01 14:00:00");
}

TEST_F(Backend, EveryCampaignsVideoIsARealFile) {
    const Project project = Json::Read<Project>(FetchProject(kGame).body).value();
    ASSERT_EQ(project.CampaignsData.size(), 2u);
    for (const Campaign& campaign : project.CampaignsData) {
        const auto file = Files::InDataFolder("video.mp4");
        ASSERT_TRUE(Fetch({.url = campaign.VideoURL, .file = file}).Succeeded());
        VideoReader reader(file);
        while (reader.Next()) continue;
        // The loop above ends when no frame follows, and the empty error shows that the file was
        // read to its end. The length is then that of the whole video.
        EXPECT_EQ(reader.Error(), "");
        EXPECT_NEAR(reader.EndSeconds(), 6.5, 0.01);
    }
}

TEST_F(Backend, CanBeDownSlowOrWrong) {
    BuiltInBackend& backend = BuiltInBackend::Current();
    backend.health = BuiltInBackend::Health::Down;
    EXPECT_FALSE(FetchProject(kGame).Succeeded());
    backend.health = BuiltInBackend::Health::Rubbish;
    // Here it is the body that must fail to parse; whether the transfer succeeded is not checked.
    EXPECT_FALSE(Json::Read<Project>(FetchProject(kGame).body));
    backend.health = BuiltInBackend::Health::Up;
    // Health is back to Up first, so the stall alone causes the timeout. The request after it gets
    // through without any reset.
    backend.StallFor(40);
    EXPECT_THAT(FetchProject(kGame).error, HasSubstr("timed out"));
    EXPECT_TRUE(FetchProject(kGame).Succeeded());
}

}  // namespace
