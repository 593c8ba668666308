#pragma once

#include "engine/render/Texture.h"

// A round mask that fades towards its edge: the plainest particle, a lamp's halo, a blob shadow.
const TexturePtr& SoftDot();
