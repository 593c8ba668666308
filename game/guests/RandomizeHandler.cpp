/*
 * Gives a guest a random name and a fresh outfit, then has the violations rolled or just the
 * underwear hidden. The order matters: the name must be set before Init can copy it into a
 * passport, and ResetAll must clear the old outfit before Dress shows new parts.
 */
#include "game/guests/RandomizeHandler.h"

#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/TollmereGameManager.h"
#include "kit/GameManager.h"

namespace {
constexpr int kShirtsWithSkirts = 6;
}

void RandomizeHandler::Randomize(bool violations) {
    const TollmereGameManager& hub = *TollmereGameManager::Instance();
    Owner().name = Random().Pick(gender == Gender::Female ? hub.femaleNames : hub.maleNames);
    ResetAll();
    Dress();

    const auto guest = Owner().Get<NpcHotelViolationsHandler>();
    if (!guest) return;
    if (violations) {
        guest->Init();
    } else {
        guest->ResetUnderwear();
    }
}

void RandomizeHandler::ResetAll() {
    SetShown(optional1, false);
    SetShown(optional2, false);
    for (const ObjectList* parts : {&hair, &shirts, &skirts, &pants, &shoes}) SetShown(*parts, false);
}

void RandomizeHandler::Dress() {
    ShowRandom(hair);
    // With no shirt to show, the fallback of 6 fails the skirt test below and leads to pants.
    const int shirt = ShowRandom(shirts).value_or(kShirtsWithSkirts);
    const bool wantsSkirt = gender == Gender::Female && GameManager::CheckProbability(0.9f);
    // Shirt 2 goes with skirts[2]; a shirt at index 6 or above, or past the end of the skirts,
    // gets pants.
    if (wantsSkirt && shirt < kShirtsWithSkirts && shirt < std::ssize(skirts)) {
        SetShown(skirts[shirt], true);
    } else {
        ShowRandom(pants);
    }
    ShowRandom(shoes);

    if (optional1 && GameManager::CheckProbability(0.1f)) {
        optional1->SetActive(true);
    } else if (optional2) {
        optional2->SetActive(GameManager::CheckProbability(0.1f));
    }
}
