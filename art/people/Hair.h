#pragma once

#include "art/people/Face.h"

// The pieces that hair styles, beards and hats are put together from.
namespace art {

// The elevation of the hair's edge at every 15 degrees of azimuth, from the forehead to the nape.
using Hairline = std::array<float, 13>;

inline constexpr Hairline kShortHairline{45, 45, 43, 39, 20, -8, 12, 2, -22, -32, -38, -41, -42};
inline constexpr Hairline kSweptHairline{46, 44, 39, 31, 19, 7, 8, 0, -22, -32, -38, -41, -42};

// A point of a lock's path.
struct OnScalp {
    float azimuth, elevation, lift;
};

// Hair that lies on the skull: `thickness` at its edge, and `crown` more on top.
void AddScalp(Figure& figure, Color color, const Hairline& hairline, float thickness, float crown = 0);
// A flat, pointed lock, from its root to its tip.
void AddLock(Figure& figure, Color color, std::initializer_list<OnScalp> path, float width, float thickness = 0.022f);
// Hair that hangs round the sides and the back to `drop` below the head's centre, and swings out by `flare`.
void AddCurtain(Figure& figure, Color color, float drop, float flare);
// A fringe of locks over the forehead, swept sideways by some degrees.
void AddFringe(Figure& figure, Color color, float tipElevation, float sweep);
// Round curls all over what lies above the hairline.
void AddCurls(Figure& figure, Color color, const Hairline& hairline, float size, float lift, int count);
// A bunch of hair along a path, thickest a third of the way.
Shape Tail(const Figure& figure, Color color, const Path& path, float radius);
Shape Bun(const Figure& figure, Color color, Vec3 radii);

void AddMoustache(Figure& figure, Color color, float width, float curl);
// From ear to ear, hanging `length` below the chin.
void AddBeard(Figure& figure, const Face& face, float length);

// A hat from its profile, as for a lathe with the band at height 0, tipped back on the head.
Shape Hat(const Figure& figure, const Contour& profile, Paint paint);
// A cap's peak, to go with such a hat.
Shape Peak(const Figure& figure, float length, Paint paint);
void Wear(Figure& figure, const Shape& hat, float roll = 0);

}  // namespace art
