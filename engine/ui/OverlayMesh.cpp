/*
 * Turns boxes and glyphs into coloured quads and gathers neighbours with the same texture and clip
 * into batches. Begin starts a frame by emptying the mesh and fitting the glyph atlas to the
 * window's scale. After that the caller sets `look` before adding graphics, and Shade and AddQuad
 * apply it to whatever is added next.
 */
#include "engine/ui/OverlayMesh.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace {

constexpr int kAtlasSide = 1024;  // At one pixel to the unit.
// The way (0, 0) is shorter than 1 and longer than -1, so the shape hides nothing.
constexpr Vec4 kNoShape{0, 0, 1, -1};
// From this many pixels on, the cheaper shader saves more than the extra batch costs.
constexpr float kLargeArea = 12'000;
constexpr Color kGrey = Rgb(0x3f6168);
// Up to this scale a glyph's resting picture is stretched, so that a pop-in or a hover draws no new ones.
constexpr float kLargestStretch = 1.25f;

bool IsUpright(const Placement& place) { return place.axes[0][1] == 0 && place.axes[1][0] == 0; }

// Edges on whole pixels are sharp.
Placement Snapped(const Placement& place) {
    // The edges of a turned box do not follow the pixel grid, so rounding would only distort it.
    if (!IsUpright(place)) return place;
    const Vec2 min = glm::round(place.origin), max = glm::round(place.ToScreen(place.size));
    const Vec2 scale = (max - min) / place.size;
    return {place.size, min, glm::mat2(scale.x, 0, 0, scale.y)};
}

}  // namespace

void OverlayMesh::Begin() {
    const float scale = Canvas::PixelsPerUnit();
    const bool rescaled = std::exchange(pixelsPerUnit, scale) != scale;
    // A scale of 1.5 rounds to 2 and gives a side of 2048.
    const int side = kAtlasSide * std::clamp<int>(std::lround(scale), 1, 3);
    if (side != atlasTexture->Pixels().width) {
        atlas = GlyphAtlas(side);
        atlasTexture = atlas.GetTexture();
    } else if (rescaled || atlas.IsFull()) {
        // A full atlas is emptied here and not in mid-frame, because quads already added point
        // into it. The vertices are dropped just below.
        atlas.Clear();
    }
    look = {};
    vertices.clear();
    batches.clear();
}

// A box is cut in nine, so that the way from its core is linear in each cell and its middle is a plain area.
void OverlayMesh::AddBox(const Placement& exact, const Box& box) {
    const float scale = glm::length(exact.axes[0]);
    if (exact.size.x <= 0 || exact.size.y <= 0 || scale <= 0 || (box.top.a <= 0 && box.bottom.a <= 0)) return;
    // Divides by the size, so the check for empty boxes must come first.
    const Placement place = Snapped(exact);
    const Vec2 size = place.size;
    // At least one pixel wide, which smooths the edge of a box without blur.
    const float rim = std::max(box.blur, 1 / scale);
    // Wide enough for a ring and its soft inner edge to fit in the outer cells, but at most half
    // the box.
    const float radius = std::min({std::max(box.radius + box.blur / 2, box.ring + rim / 2), size.x / 2, size.y / 2});
    // Counted in rims, with each edge in the middle of its rim: radius 8, ring 2 and rim 1 give
    // 8.5 and 5.5. An inner of -1 leaves no hole.
    const float outer = radius / rim + 0.5f, inner = box.ring > 0 ? (radius - box.ring) / rim - 0.5f : -1;

    // A sharp, upright box is all middle.
    const bool isSharp = box.radius <= 0 && box.ring <= 0 && box.blur <= 0 && IsUpright(place);
    // Without insets the eight outer cells have no area, and AddQuad drops them.
    const Vec2 inset(isSharp ? 0 : radius), outset(isSharp ? 0 : rim / 2);
    const Vec2 cuts[] = {-outset, inset, size - inset, size + outset};
    const float ways[] = {outer, 0, 0, outer};
    std::array<Vertex, 16> grid;
    for (int row = 0; row < 4; ++row) {
        const auto color = Shade(Lerp(box.bottom, box.top, cuts[row].y / size.y));
        for (int column = 0; column < 4; ++column) {
            const Vec2 point(cuts[column].x, cuts[row].y);
            const Vec2 uv = box.texture ? box.uv.min + box.uv.Size() * point / size : atlas.WhiteTexel();
            grid[row * 4 + column] = {place.ToScreen(point), uv, {ways[column], ways[row], outer, inner}, color};
        }
    }

    const Vec2 core = size - 2 * radius;
    // Measured in screen pixels: a core of 200 by 100 units at scale 1 has 20,000 and is large.
    const bool isLarge = !box.texture && core.x * core.y * scale * scale > kLargeArea;
    const auto addCell = [&](int at, const TexturePtr& texture) {
        AddQuad(texture, {grid[at], grid[at + 1], grid[at + 4], grid[at + 5]});
    };
    const TexturePtr& texture = box.texture ? box.texture : atlasTexture;
    if (box.ring <= 0 && !box.hollow) addCell(5, isLarge ? nullptr : texture);
    // Each number is a cell's bottom left corner in the grid of 16, and 5 is the middle. 3, 7 and
    // 11 end a row and start no cell.
    for (const int at : {0, 1, 2, 4, 6, 8, 9, 10}) addCell(at, texture);
    if (box.texture && !batches.empty() && batches.back().texture == box.texture) {
        // A picture 512 pixels wide shown at 200 shrinks, as 512 > 400. Once set, the flag holds
        // for the whole batch.
        batches.back().shrinks |= box.texture->Pixels().width * box.uv.Size().x > 2 * size.x * scale;
    }
}

void OverlayMesh::AddGlyph(const Placement& place, Glyph glyph, Vec2 pen, float size, Color color, float outline) {
    // At rest the atlas is given the pen's true place on the screen and answers in screen pixels;
    // otherwise the quad is relative to the pen and is transformed below.
    const bool atRest = place.axes == glm::mat2(pixelsPerUnit);
    // At 1.2 times the resting scale, 1.2 / 1.25 rounds up to 1 and the resting picture serves; at
    // 1.5 it becomes 2, a picture twice as fine.
    const float detail = pixelsPerUnit * std::ceil(glm::length(place.axes[0]) / pixelsPerUnit / kLargestStretch);
    const GlyphQuad quad = atlas.Quad(glyph, atRest ? place.ToScreen(pen) : Vec2(), size * detail, outline * detail);

    if (quad.rect.Size().x <= 0) return;
    const auto shaded = Shade(color);
    std::array<Vertex, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 along(i % 2, i / 2);
        const Vec2 point = quad.rect.min + quad.rect.Size() * along;
        corners[i] = {atRest ? point : place.ToScreen(pen + point / detail), quad.uv.min + quad.uv.Size() * along,
                      kNoShape, shaded};
    }
    AddQuad(atlasTexture, corners);
}

std::array<std::uint8_t, 4> OverlayMesh::Shade(Color color) const {
    if (look.greyed) {
        const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = Lerp(Color{light, light, light}, kGrey, 0.45f).WithAlpha(color.a);
    }
    // Clamped first, since a brightened colour may exceed 1 and would not fit a byte.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    color = color.Shaded(look.brightness);
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * look.alpha)};
}

void OverlayMesh::AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners) {
    if (corners[0].position == corners[1].position || corners[0].position == corners[2].position) return;
    // Only the last batch may be continued: joining an earlier one would draw the quad beneath
    // what came between.
    const auto continues = [&](const Batch& batch) {
        if (batch.texture != texture || batch.clip.has_value() != look.clip.has_value()) return false;
        return !look.clip || (batch.clip->min == look.clip->min && batch.clip->max == look.clip->max);
    };
    if (batches.empty() || !continues(batches.back())) batches.push_back({texture, look.clip});
    ++batches.back().quadCount;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}
