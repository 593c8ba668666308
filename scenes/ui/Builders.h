#pragma once

// Everything that a screen is described with.
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Choices.h"
#include "scenes/ui/Displays.h"
#include "scenes/ui/Panels.h"
