#pragma once

#include "platform/backend/Trailer.h"

// The two invented games that the built-in backend promotes.
namespace platform {

extern const Storyboard kCometCourier;
extern const Storyboard kPancakePeak;

}  // namespace platform
