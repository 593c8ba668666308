#include "art/shapes/Pictures.h"

#include <algorithm>

#include "art/shapes/Solids.h"

namespace art {
namespace {

constexpr int kSamplesAcross = 2;
constexpr float kFilledShare = 0.94f;

struct Sample {
    Vec4 color{1, 1, 1, 0};
    float depth = INFINITY;
};

// The nearest surface of a shape at each point of a square grid, in rows from the top.
class Projection {
public:
    Projection(const Shape& shape, int samples) : side(samples), grid(samples * samples) {
        const Bounds extent = shape.Extent();
        const float scale = side * kFilledShare / std::max(extent.Size().x, extent.Size().y);
        Mesh mesh = shape.Data();
        for (Vertex& vertex : mesh.vertices) {
            vertex.position = (vertex.position - extent.Center()) * Vec3(scale, -scale, scale) + side / 2.f;
        }
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            Fill(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                 mesh.vertices[mesh.indices[i + 2]]);
        }
    }

    const Sample& At(int x, int y) const {
        return grid[std::clamp(y, 0, side - 1) * side + std::clamp(x, 0, side - 1)];
    }

private:
    static float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
    static Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

    void Fill(const Vertex& first, const Vertex& second, const Vertex& third) {
        const Vec3 a = first.position, b = second.position, c = third.position;
        const float area = Area(a, b, c);
        if (area <= 0) return;
        const glm::ivec3 from = glm::min(a, glm::min(b, c)), to = glm::max(a, glm::max(b, c));
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 point(x + 0.5f, y + 0.5f);
                const Vec3 share = Vec3(Area(point, b, c), Area(a, point, c), Area(a, b, point)) / area;
                const float depth = glm::dot(share, Vec3(a.z, b.z, c.z));
                Sample& sample = grid[y * side + x];
                if (std::min({share.x, share.y, share.z}) < -1e-4f || depth >= sample.depth) continue;
                sample = {Channels(first.color) * share.x + Channels(second.color) * share.y +
                              Channels(third.color) * share.z,
                          depth};
            }
        }
    }

    int side;
    std::vector<Sample> grid;
};

template <class ColorAt>
TexturePtr Averaged(int pixels, ColorAt colorAt) {
    constexpr int kSamples = kSamplesAcross * kSamplesAcross;
    Bitmap picture(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            Vec4 sum;
            for (int i = 0; i < kSamples; ++i) {
                const Vec4 color =
                    colorAt(x * kSamplesAcross + i % kSamplesAcross, y * kSamplesAcross + i / kSamplesAcross);
                sum += Vec4(Vec3(color) * color.a, color.a);
            }
            const Vec4 mean(sum.a > 0 ? Vec3(sum) / sum.a : Vec3(1), sum.a / kSamples);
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
    for (const Shape& layer : layers) pile += layer.At(0, 0, depth--);
    return pile.Scaled({1, 1, 1.f / layers.size()});
}

TexturePtr Picture(const Shape& shape, int pixels) {
    const Projection projection(shape, pixels * kSamplesAcross);
    return Averaged(pixels, [&](int x, int y) { return projection.At(x, y).color; });
}

TexturePtr Stencil(const Shape& shape, int pixels) {
    constexpr float kOtherColor = 0.3f;
    const Projection projection(shape, pixels * kSamplesAcross);
    const int gap = pixels * kSamplesAcross / 36;
    std::vector<glm::ivec2> around;
    for (const int reach : {gap / 2, gap}) {
        for (const Vec2& step : Circle(reach + 0.5f, 8)) around.emplace_back(step);
    }
    return Averaged(pixels, [&](int x, int y) {
        const Sample& here = projection.At(x, y);
        const auto standsOut = [&](glm::ivec2 step) {
            const Sample& other = projection.At(x + step.x, y + step.y);
            return other.depth < here.depth && glm::distance(other.color, here.color) > kOtherColor;
        };
        return Vec4(1, 1, 1, here.color.a > 0 && std::ranges::none_of(around, standsOut));
    });
}

}  // namespace art
