#pragma once

#include <optional>

#include "art/people/Figure.h"

namespace art {

// What one person is born with, and the make-up.
struct Face {
    Color skin, hair;
    Color eyes = Rgb(0x6b4226);
    // Above 0 the jaw is broad and the chin long, below 0 narrow and short. Both run to about 1.
    float jaw = 0, chin = 0;
    // Width, height and length against a button nose; none at zero.
    Vec3 nose{1};
    float eyeSize = 0.92f, brows = 1, ears = 1;
    // How many degrees lower than most the upper lids hang.
    float sleepiness = 0;
    // Comes with lashes.
    std::optional<Color> lipstick;
    bool freckles = false, stubble = false;
};

// A point of that person's jaw, where OnSkull gives the common one.
Vec3 OnJaw(const Face& face, float azimuth, float elevation, float lift = 0);

// The skull, ears and nose, with everything of AddFeatures.
void AddHead(Figure& figure, const Face& face);
// What moves: eyes, brows, mouth, flush and tears.
void AddFeatures(Figure& figure, const Face& face);

}  // namespace art
