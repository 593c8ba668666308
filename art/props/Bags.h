#pragma once

#include "art/shapes/Solids.h"

// Bags in any colour, standing on the origin with their broad sides along z.
namespace art {

Shape Suitcase(Color leather);
Shape RollingCase(Color shell);
Shape Holdall(Color canvas);
Shape BagHandle();

// What is packed in them: a shirt, two units across.
Contour ShirtOutline();

}  // namespace art
