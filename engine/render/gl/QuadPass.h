#pragma once

#include <vector>

#include "engine/render/QuadRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/StreamBuffer.h"
#include "engine/render/gl/View.h"

// Draws blob shadows, sprites, text and particles, with one call for each run of them that shares a texture.
class QuadPass {
public:
    QuadPass();

    void Draw(View& view, const std::vector<Bounds>& blobCasters);

private:
    // The quads of one renderer.
    struct Group {
        QuadStyle style;
        int layer = 0;
        std::size_t first = 0, end = 0;
        float distance = 0;
    };

    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 color;  // Premultiplied.
    };

    void AddBlobs(const View& view, const std::vector<Bounds>& casters);
    void AddRenderer(const View& view, QuadRenderer& renderer);
    void AppendCorners(const WorldQuad& quad);
    void DrawGroups(View& view) const;

    GlProgram program;
    StreamBuffer buffer;
    GlVertexArray vertexArray;
    std::vector<WorldQuad> quads;
    std::vector<Group> groups;
    std::vector<Corner> corners;
};
