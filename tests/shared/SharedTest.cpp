/*
 * Checks the shared helpers: logging, links, bundle ids, sync records, JSON and the two singleton
 * bases. Tests that need the host, its files or scene objects run on Foundation, while those of
 * plain text functions need no fixture. Within a test, Relaunch starts a new run with an empty
 * log, so the entries that follow can be counted from zero.
 */
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "shared/JsonHelper.h"
#include "shared/Project.h"
#include "shared/ProjectRequest.h"
#include "shared/SharedUtils.h"
#include "shared/Singleton.h"
#include "shared/SingletonPersistent.h"
#include "tests/support/RunTest.h"

using namespace TamselGames::Shared;
using namespace SharedUtils;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Foundation = RunTest;

struct Desk : Singleton<Desk> {};
struct Porter : SingletonPersistent<Porter> {};

TEST_F(Foundation, OnlyErrorsAreLoggedWhileLogsAreOff) {
    kMediationLog.Warning("first {}", 1);
    // From here on only errors get through: of the six messages in this run, the earlier warning
    // and the last error remain.
    EnableLogs() = false;
    kKitLog.Info("dropped");
    kKitLog.Warning("dropped");
    ShowError_VT("dropped");
    kCrossPromoLog.Error("second");

    ASSERT_EQ(host->log.size(), 2u);
    EXPECT_EQ(host->log[0].text, "[VANTORRA] first 1");
    EXPECT_EQ(host->log[0].level, LogLevel::Warning);
    EXPECT_EQ(host->log[1].text, "[DOVEDURUV] second");
    EXPECT_EQ(host->log[1].level, LogLevel::Error);

    Relaunch();
    // The relaunch has switched logs on again. This helper writes at Info level and with a prefix
    // of its own, unlike the logs above.
    ShowError_LMF("older");
    EXPECT_EQ(host->log.at(0).text, "Lumenfold: older");
    EXPECT_EQ(host->log.at(0).level, LogLevel::Info);
}

TEST_F(Foundation, TextFromOutsideCanNeitherBreakALineNorWorkOnATerminal) {
    const std::pair<std::string, std::string> shownByText[] = {
        {"a\n[LUMENFOLD] Forged", R"(a\n[LUMENFOLD] Forged)"},
        {"\r\t", R"(\r\t)"},
        {"\x1b[2J\x1b]0;Title\a", R"(\x1B[2J\x1B]0;Title\x07)"},
        {std::string("a\0b", 3), R"(a\x00b)"},
        {"\x7f\xc2\x9b\xe2\x80\xa8", R"(\x7F\u009B\u2028)"},    // DEL, the one-byte escape, a line separator.
        {"\xff\xc3(\xed\xa0\x80", R"(\xFF\xC3(\xED\xA0\x80)"},  // Not UTF-8.
        {"Zoë's café: 100% [ok] \\ \"€\" 🛎", "Zoë's café: 100% [ok] \\ \"€\" 🛎"},
    };
    for (const auto& [text, shown] : shownByText) {
        // Empties the log, so that each text is checked as the one and only entry.
        Relaunch();
        kKitLog.Error("Name: {}", text);
        ASSERT_EQ(host->log.size(), 1u);
        EXPECT_EQ(host->log[0].text, "[LUMENFOLD] Name: " + shown);
    }
}

TEST_F(Foundation, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"", "Not Fetched", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                             "ssh://host.example", "https://host.example/\n;rm"}) {
        EXPECT_FALSE(OpenLink(link)) << link;
    }
    // Four stores but three links: UDP opens none. The exact list also proves that none of the
    // refused links above reached the host.
    for (const Platforms store : {Platforms::Google, Platforms::Apple, Platforms::Amazon, Platforms::UDP}) {
        Platform() = store;
        OpenAppURL("42");
    }
    EXPECT_THAT(host->openedLinks, ElementsAre(HasSubstr("/store/apps/details?id=42"), HasSubstr("/app/id42"),
                                               HasSubstr("/gp/mas/dl/android?p=42")));
}

TEST_F(Foundation, FailureWordsAndBundleIdsAreRecognised) {
    EXPECT_TRUE(HasError_VT("Upload FAILED"));
    // With true as its second argument, HasError_LMF passes over this text yet catches "Sorry".
    EXPECT_FALSE(HasError_LMF("Upload FAILED", true));
    EXPECT_TRUE(HasError_LMF("Sorry", true));

    EXPECT_TRUE(IsBundleIdValid("example.quillhop.app", Brands::Quillhop).first);
    // The id need not contain the brand's own name: "pellworks" is accepted for Pellmark.
    EXPECT_TRUE(IsBundleIdValid("example.pellworks.app", Brands::Pellmark).first);
    EXPECT_FALSE(IsBundleIdValid("example.pellworks.app", Brands::Quillhop).first);
    EXPECT_EQ(IsBundleIdValid("", Brands::Quillhop).second, "Bundle Identifier is empty !");
}

TEST_F(Foundation, SyncsAreLookedUpInTheMetaFile) {
    options.dataFolder /= "data";
    Relaunch();
    // No meta file has been written yet, which counts as not synced rather than as an error.
    EXPECT_FALSE(IsSynced(SyncTypes::Icon, "Google", false));
    // Files::Write returns something that tests true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(Files::Write(GetSavePath(), Json::Write(ProjectMeta{1, "1.0", {{"Google", "Icon", true}}})));
    EXPECT_TRUE(IsSynced(SyncTypes::Icon, "Google", false));
    EXPECT_FALSE(IsSynced(SyncTypes::Icon, "Apple", false));
    // Platform, type and the last argument all take part: the same record that matched with false
    // does not match with true.
    EXPECT_FALSE(IsSynced(SyncTypes::Icon, "Google", true));
}

TEST(ProjectReply, AnAbsentListIsNotAnEmptyOne) {
    const Project project =
        Json::Read<Project>(R"({"AdPlacements":[],"AdConfigs":[{"AdIds":{"ISKey":null}}]})").value();
    // A list that is present but empty still holds a value; one that is absent holds none, so
    // callers can tell the two apart.
    EXPECT_TRUE(project.AdPlacements);
    EXPECT_FALSE(project.CampaignsData);
    EXPECT_FALSE(project.AdConfigs->at(0).ConfigData);
}

TEST(ProjectReply, SecretKeysAreMaskedHoweverTheyAreWritten) {
    EXPECT_EQ(
        MaskSecrets(R"([{"GAGameKey":"a", "GASecretKey" : "b\"c", "\u0047adsmeAPIKey":7, "TenjinSDKKey":["d"]}])"),
        R"([{"GAGameKey":"a","GASecretKey":"***","GadsmeAPIKey":"***","TenjinSDKKey":"***"}])");
    // Text that cannot be parsed is replaced as a whole, since a secret in it could not be found
    // and masked.
    EXPECT_EQ(MaskSecrets(R"({"GASecretKey":"cut sh)"), "(unreadable)");
}

TEST(JsonHelper, WrapsABareList) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector{1, 2}), R"({"Data":[1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Data":[1,2]})"), (std::vector{1, 2}));
    // Empty text gives no value, not an empty list.
    EXPECT_EQ(JsonHelper::FromJson<int>(""), std::nullopt);
}

TEST_F(Foundation, ASingletonIsTheActiveOneThatWasFoundFirst) {
    Object& first = Object::Create("First");
    first.SetActive(false);
    // Added to an inactive object, so Instance() does not return it yet.
    const Ref<Desk> hidden = first.Add<Desk>();
    EXPECT_FALSE(Desk::Instance());

    const Ref<Desk> second = Object::Create("Second").Add<Desk>();
    EXPECT_EQ(Desk::Instance(), second);
    // Becoming active does not displace the instance already found; the first one takes over only
    // when the second is destroyed.
    first.SetActive(true);
    EXPECT_EQ(Desk::Instance(), second);
    second->Owner().DestroyNow();
    EXPECT_EQ(Desk::Instance(), hidden);
}

TEST_F(Foundation, APersistentSingletonSurvivesItsSceneAndItsTwin) {
    // Each load of the scene creates a Porter, so the second load makes a twin of the one that
    // survived.
    SceneManager::Register({"Lobby", [] { Object::Create("Porter").Add<Porter>(); }});
    SceneManager::Load("Lobby");
    Step();
    const Ref<Porter> first = Porter::Instance();
    ASSERT_TRUE(first);

    SceneManager::Load("Lobby");
    Step(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(Porter::Instance(), first);
    first->Owner().DestroyNow();
    // With the survivor destroyed, a twin that had been left behind would be found here.
    EXPECT_FALSE(FindNamed("Porter"));
}

}  // namespace
