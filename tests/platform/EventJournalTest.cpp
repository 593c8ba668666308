/*
 * The test starts two runs in turn and checks that the journal's first record replaces whatever
 * already had its name, whether a link or an older journal.
 */
#include "platform/analytics/EventJournal.h"

#include <fstream>

#include "engine/host/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "tests/support/RunTest.h"

using testing::HasSubstr;

namespace {

using Journal = RunTest;

TEST_F(Journal, EachRunBeginsANewFileInThePlaceOfWhatHadItsName) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path precious = elsewhere.Path() / "precious";
    std::ofstream(precious) << "mine";
    const std::filesystem::path journal = Files::InDataFolder(platform::EventJournal::kFileName);
    // A link that someone else planted in a shared data folder, then the journal of an earlier run.
    std::filesystem::create_symlink(precious, journal);
    for (const char* event : {"first_open", "app_start"}) {
        Relaunch();
        platform::EventJournal::Record("GameAnalytics", event);
        EXPECT_FALSE(std::filesystem::is_symlink(journal));
        EXPECT_THAT(Files::Read(journal).value_or(""), HasSubstr(event));
        // One line means that the second run did not append to the first run's journal. The
        // unchanged "mine" below shows that the link was replaced, not written through.
        EXPECT_EQ(std::ranges::count(Files::Read(journal).value_or(""), '\n'), 1);
        EXPECT_EQ(Files::Read(precious), "mine");
    }
}

}  // namespace
