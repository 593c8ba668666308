#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/playtest/Playthrough.h"

// The fixture of the tests that play the real scenes.
class PlayTest : public testing::Test, public Playthrough {
protected:
    explicit PlayTest(HeadlessHost::Options hostOptions = {}) : Playthrough(std::move(hostOptions)) {}
};
