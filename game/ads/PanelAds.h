#pragma once

#include "engine/core/Component.h"

// Keeps the banner away while its object is shown.
class BannerHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Shows a medium rectangle while its object is shown.
class MrecHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps the spotlight video away while its object is shown.
class SpotlightHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
