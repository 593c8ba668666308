#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// The settings asset that lists the street's vehicles.
struct RefForObjects {
    static constexpr std::string_view kResourcePath = "ObjectReference";

    // At least one template, each with a SplineAnimator on its root.
    std::vector<Ref<Object>> vehicles;
};
