#include "engine/io/Files.h"

#include "engine/host/HeadlessHost.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Preferences.h"
#include "engine/io/Sha256.h"
#include "tests/support/Rubbish.h"
#include "tests/support/RunTest.h"

namespace {

using Storage = RunTest;

TEST_F(Storage, AFailedWriteIsReportedAndLeavesOneWholeFile) {
    using enum Files::WriteStep;
    const std::filesystem::path file = Files::InDataFolder("new/folder/file");
    ASSERT_FALSE(Files::Write(file, "old"));
    for (const auto step : {Create, Write, Sync, Close, Rename, SyncFolder}) {
        Files::FailWritesAt(step);
        EXPECT_TRUE(Files::Write(file, "new"));
        EXPECT_EQ(Files::Read(file), step == SyncFolder ? "new" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

TEST_F(Storage, AFolderIsNoFile) {
    std::filesystem::create_directory(Files::InDataFolder("folder"));
    EXPECT_EQ(Files::Read(Files::InDataFolder("folder")), std::nullopt);
    EXPECT_TRUE(Files::Write(Files::InDataFolder("folder"), "text"));
}

TEST_F(Storage, PreferencesOutlastTheRunWithoutBeingSaved) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("gone", "soon");
    Step();
    EXPECT_TRUE(Files::Exists(Files::InDataFolder("Preferences.json")));
    Preferences::SetString("name", "Ada");
    Preferences::DeleteKey("gone");

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

// Set aside, so that nothing is lost that the file still holds, and said, as each is a repair.
TEST_F(Storage, DamagedOrUnreadablePreferencesAreSetAsideAndCountAsEmpty) {
    const std::filesystem::path file = Files::InDataFolder("Preferences.json"), aside = file.string() + ".unreadable";
    const auto expectSetAside = [&](const std::string& text, std::string_view reason) {
        Preferences::SetInt("new", 1);
        EXPECT_FALSE(Preferences::HasKey("Coins"));
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(aside), text);
        const std::string line =
            fmt::format("The preferences could not be read ({}), and were set aside as {}. They start empty.", reason,
                        aside.string());
        EXPECT_EQ(std::ranges::count_if(host->log,
                                        [&](const HeadlessHost::LogLine& logged) {
                                            return logged.level == LogLevel::Error && logged.text == line;
                                        }),
                  1);
        std::filesystem::remove(aside);
    };
    for (const std::string& text : UnreadableJson()) {
        Relaunch();
        ASSERT_FALSE(Files::Write(file, text));
        expectSetAside(text, "they are damaged");
    }

    Relaunch();
    ASSERT_FALSE(Files::Write(file, R"({"Coins":1})"));
    Files::FailReadsOf(file);
    expectSetAside(R"({"Coins":1})", "Input/output error");
}

TEST(Encodings, Sha256MatchesThePublishedDigest) {
    const auto digest = Sha256("abc");
    EXPECT_THAT(std::vector(digest.begin(), digest.begin() + 4), testing::ElementsAre(0xBA, 0x78, 0x16, 0xBF));
}

TEST(Encodings, Base64PadsAndRefusesDamage) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg=", "====", "Zg==Zg==", "Z*==", "    "}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Encodings, PngKeepsEveryPixelAndRefusesDamage) {
    for (const int channels : {3, 4}) {
        Bitmap picture(5, 3, channels);
        for (std::size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<std::uint8_t>(i * 37);
        const std::string file = Png::Encode(picture);

        const Bitmap decoded = Png::Decode(file).value();
        EXPECT_EQ(decoded.width, 5);
        EXPECT_EQ(decoded.bytes, picture.bytes);
        for (std::size_t size = 0; size < file.size() - 20; ++size) EXPECT_FALSE(Png::Decode(file.substr(0, size)));
    }
}

}  // namespace
