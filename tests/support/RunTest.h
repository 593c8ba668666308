#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/HeadlessRun.h"
#include "engine/core/Object.h"

// The fixture of every test that needs the engine running, at 60 frames a second.
class RunTest : public testing::Test, public HeadlessRun {
protected:
    explicit RunTest(HeadlessHost::Options hostOptions = {}) : HeadlessRun(std::move(hostOptions)) {}
};
