#include "engine/host/WindowHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A box is as wide as its longest line, and a line with a long path would take it past the edges of the screen.
TEST(MessageBox, ItsLinesFitTheScreenAndAPathBreaksAfterAFolderWhereItCan) {
    const std::string folder(60, 'p'), name(120, 'q');
    const std::string text = "Hotel Tollmere is already running with the data folder /home/" + folder + "/" + name +
                             "/saves. Close it first.";
    EXPECT_EQ(WindowHost::WrapForBox(text), "Hotel Tollmere is already running with the data folder\n/home/" + folder +
                                                "/\n" + name.substr(0, 80) + "\n" + name.substr(80) +
                                                "/saves. Close it first.");
    // Broken after "/tmp/", the line would be nearly empty.
    EXPECT_EQ(WindowHost::WrapForBox("/tmp/" + name), "/tmp/" + name.substr(0, 75) + "\n" + name.substr(75));
    EXPECT_EQ(WindowHost::WrapForBox("Short.\nAs it was."), "Short.\nAs it was.");
}

}  // namespace
