#pragma once

#include "game/ObjectLists.h"

enum class Gender { Male, Female };

// Gives a guest a name and an outfit.
class RandomizeHandler final : public Component {
public:
    Gender gender = Gender::Male;
    ObjectList hair, shirts, pants;
    // Each belongs to the shirt at its index.
    ObjectList skirts;
    ObjectList shoes;
    // Accessories, of which at most one shows.
    Ref<Object> optional1, optional2;

    // With `violations` the guest's violations are rolled too; without, they stay and the underwear is covered.
    void Randomize(bool violations);
    // Hides every part of the outfit.
    void ResetAll();

private:
    void Dress();
};
