#include "engine/host/WindowHost.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A path of thousands of characters would push the reason and the button below the screen's edge.
TEST(MessageBox, ItsLinesFitTheScreensHeightAndKeepTheReason) {
    std::string path;
    for (int folder = 0; folder < 17; ++folder) path += "/" + std::string(250, 'd');
    const std::string box = WindowHost::WrapForBox("Cannot use " + path + " as the data folder: File name too long");
    EXPECT_EQ(std::ranges::count(box, '\n') + 1, WindowHost::kBoxLines);
    EXPECT_TRUE(box.starts_with("Cannot use\n/ddd"));
    EXPECT_NE(box.find("\n...\n"), std::string::npos);
    EXPECT_TRUE(box.ends_with(" as the data folder: File name too long"));
}

}  // namespace
