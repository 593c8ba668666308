#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

enum class Shading {
    Lit,
    // Lit, and see-through by its alpha.
    Glass,
    // A see-through glow with a bright rim and scan lines. Rigid holograms show inside skinned ones.
    Hologram,
    // Not drawn at all.
    Concealed,
};

// How a mesh is drawn. It is a value: each renderer has its own.
struct Material {
    Shading shading = Shading::Lit;
    // Multiplies the vertex colours; a hologram has this colour alone.
    Color color = kWhite;
    // Where it is mostly clear, the mesh has a hole.
    TexturePtr texture;

    // Covers what is behind it, and can cast a shadow.
    bool IsSolid() const { return shading == Shading::Lit; }

    friend bool operator==(const Material&, const Material&) = default;
};
