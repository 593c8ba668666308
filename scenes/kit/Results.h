#pragma once

#include "scenes/kit/ModeScene.h"

// The panels that end the kit's modes. Each is entered in the controller's Interface by its caller.
namespace scenes {

struct ResultWords {
    std::string_view title;
    // The caption of the main button, and what it does.
    std::string_view onward;
    void (LMF_GameController::*goOn)();
};

struct ResultPanel {
    Object& root;
    Widget<Layout> card;  // Empty, for a picture and a line of text.
};

ResultPanel AddResultPanel(const ModeScene& scene, std::string name, const ResultWords& words);
// Fills a result panel's card, and returns its text.
Widget<Label> AddVerdict(Object& card, Icon icon, Color color, std::string_view text);

// The strip that pops up below a result panel, with a label for coins and one for gems. It enters itself.
void AddRewardsPanel(const ModeScene& scene);

}  // namespace scenes
