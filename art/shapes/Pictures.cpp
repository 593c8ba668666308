/*
 * Turns shapes into textures without a graphics device. Projection flattens a shape onto a grid
 * finer than the picture and keeps the nearest surface at each point, with smaller z being nearer.
 * Averaged then blends each block of samples into one pixel: Picture feeds it the samples' own
 * colours, Stencil only white with a clear or solid alpha. Layered prepares flat shapes for this
 * by giving each its own depth.
 */
#include "art/shapes/Pictures.h"

#include <algorithm>

#include "art/shapes/Solids.h"

namespace art {
namespace {

constexpr int kSamplesAcross = 2;
// Has to stay below 1: the margin keeps every triangle inside the grid, which Fill writes to
// without checking.
constexpr float kFilledShare = 0.94f;

// Kept small: a large picture has a million of them, and touching fresh memory is most of its cost.
struct Sample {
    // An untouched sample is clear and infinitely far away, so the first surface to reach it wins.
    glm::u8vec4 bytes{255, 255, 255, 0};
    float depth = INFINITY;

    Vec4 Shade() const { return Vec4(bytes) * (1.f / 255); }
};

// The nearest surface of a shape at each point of a grid, in rows from the top.
class Projection {
public:
    Projection(const Shape& shape, glm::ivec2 samples) : size(samples), grid(samples.x * samples.y) {
        const Bounds extent = shape.Extent();
        const float scale = kFilledShare * std::min(size.x / extent.Size().x, size.y / extent.Size().y);
        Mesh mesh = shape.Data();
        for (Vertex& vertex : mesh.vertices) {
            // Centres the shape on the grid. The negative y scale is there because rows count
            // downwards.
            vertex.position = (vertex.position - extent.Center()) * Vec3(scale, -scale, scale) + Vec3(size, 0) / 2.f;
        }
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            Fill(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                 mesh.vertices[mesh.indices[i + 2]]);
        }
    }

    const Sample& At(int x, int y) const {
        return grid[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)];
    }

private:
    static float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
    static Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

    void Fill(const Vertex& first, const Vertex& second, const Vertex& third) {
        const Vec3 a = first.position, b = second.position, c = third.position;
        const float area = Area(a, b, c);
        // Keeps the triangles whose corners run clockwise on the picture. The rest are turned away
        // or have no area, which would also break the divisions below.
        if (area <= 0) return;
        const glm::ivec3 from = glm::min(a, glm::min(b, c)), to = glm::max(a, glm::max(b, c));
        // The corners' shares in a point change by this much with each step to the right.
        const Vec3 slope = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / area, depths(a.z, b.z, c.z);
        const glm::mat3x4 colors(Channels(*first.color), Channels(*second.color), Channels(*third.color));
        for (int y = from.y; y <= to.y; ++y) {
            const Vec2 start(from.x + 0.5f, y + 0.5f);
            const Vec3 shares = Vec3(Area(start, b, c), Area(a, start, c), Area(a, b, start)) / area;
            const auto [begin, end] = Span(shares, slope, to.x - from.x + 1);
            for (int step = begin; step < end; ++step) {
                const Vec3 share = shares + slope * static_cast<float>(step);
                const float depth = glm::dot(share, depths);
                Sample& sample = grid[y * size.x + from.x + step];
                // At equal depth the surface drawn first stays, so overlapping parts need
                // different depths. Nothing is blended: even clear paint replaces what was there.
                if (depth < sample.depth) sample = {glm::clamp(colors * share, 0.f, 1.f) * 255.f + 0.5f, depth};
            }
        }
    }

    // Of so many steps along a row, those at which no share is below 0.
    static std::pair<int, int> Span(Vec3 shares, Vec3 slope, float steps) {
        float begin = 0, end = steps;
        for (int corner = 0; corner < 3; ++corner) {
            // The tolerance lets neighbouring triangles overlap slightly, so that rounding leaves
            // no pinholes along a shared edge.
            const float margin = shares[corner] + 1e-4f;
            // A rising share sets the first step and a falling one the last. With a share of -0.25
            // and a slope of 0.1 the limit is 2.499, so the row begins at step 3, where the share
            // is 0.05.
            if (slope[corner] > 0) begin = std::max(begin, std::ceil(-margin / slope[corner]));
            if (slope[corner] < 0) end = std::min(end, std::floor(-margin / slope[corner]) + 1);
            if (slope[corner] == 0 && margin < 0) end = 0;
        }
        return begin < end ? std::pair<int, int>(begin, end) : std::pair(0, 0);
    }

    glm::ivec2 size;
    std::vector<Sample> grid;
};

template <class ColorAt>
TexturePtr Averaged(glm::ivec2 pixels, ColorAt colorAt) {
    constexpr int kSamples = kSamplesAcross * kSamplesAcross;
    Bitmap picture(pixels.x, pixels.y);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            Vec4 sum;
            for (int i = 0; i < kSamples; ++i) {
                const Vec4 color =
                    colorAt(x * kSamplesAcross + i % kSamplesAcross, y * kSamplesAcross + i / kSamplesAcross);
                // Colours are weighted by alpha, so clear samples don't tint an edge. One solid
                // red sample among three clear ones gives pure red at an alpha of 0.25.
                sum += Vec4(Vec3(color) * color.a, color.a);
            }
            // A fully clear block has no weight to divide by, so it takes the colour of its first
            // sample.
            const Vec4 mean(sum.a > 0 ? Vec3(sum) / sum.a : Vec3(colorAt(x * kSamplesAcross, y * kSamplesAcross)),
                            sum.a / kSamples);
            for (int channel = 0; channel < 4; ++channel)
                picture.At(x, y)[channel] = Clamp01(mean[channel]) * 255 + 0.5f;
        }
    }
    return std::make_shared<const Texture>(std::move(picture));
}

}  // namespace

Shape Layered(std::initializer_list<Shape> layers) {
    Shape pile;
    float depth = 0;
    // Later layers stand nearer and cover earlier ones. Four layers end up at 0, -0.25, -0.5 and
    // -0.75, so a layer must be less than 1 deep to stay clear of the next.
    for (const Shape& layer : layers) pile += layer.At(0, 0, depth--);
    return pile.Scaled({1, 1, 1.f / layers.size()});
}

TexturePtr Picture(const Shape& shape, glm::ivec2 pixels) {
    const Projection projection(shape, pixels * kSamplesAcross);
    return Averaged(pixels, [&](int x, int y) { return projection.At(x, y).Shade(); });
}

TexturePtr Stencil(const Shape& shape, int pixels) {
    constexpr float kOtherColor = 0.3f;
    const Projection projection(shape, glm::ivec2(pixels * kSamplesAcross));
    // In samples, so it grows with the picture: 144 pixels give 288 samples across and a gap of 8.
    const int gap = pixels * kSamplesAcross / 36;
    std::vector<glm::ivec2> around;
    // The inner ring catches narrow parts that the outer one would step over. The added half makes
    // up for the cut to whole numbers, so 8.5 becomes 8.
    for (const int reach : {gap / 2, gap}) {
        for (const Vec2& step : Circle(reach + 0.5f, 8)) around.emplace_back(step);
    }
    return Averaged(glm::ivec2(pixels), [&](int x, int y) {
        const Sample& here = projection.At(x, y);
        const auto standsOut = [&](glm::ivec2 step) {
            const Sample& other = projection.At(x + step.x, y + step.y);
            // Both tests are needed. Only the farther surface gives way, so the nearer part keeps
            // its full shape, and parts of similar colour merge whatever their depth.
            return other.depth < here.depth && glm::distance(other.Shade(), here.Shade()) > kOtherColor;
        };
        return Vec4(1, 1, 1, here.bytes.a > 0 && std::ranges::none_of(around, standsOut));
    });
}

}  // namespace art
