#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

enum class Shading {
    Lit,
    Unlit,
    // Lit, and see-through by its alpha.
    Glass,
    // A see-through glow with a bright rim and scan lines. Holograms show inside one another.
    Hologram,
    // Not drawn at all.
    Concealed,
};

// How a mesh is drawn. It is a value: each renderer has its own.
struct Material {
    Shading shading = Shading::Lit;
    // Multiplies the vertex colours; a hologram has this colour alone.
    Color color = kWhite;
    TexturePtr texture;

    friend bool operator==(const Material&, const Material&) = default;
};
