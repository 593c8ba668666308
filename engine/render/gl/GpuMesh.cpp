#include "engine/render/gl/GpuMesh.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/Posing.h"

namespace {

struct PackedVertex {
    PosedVertex place;
    std::uint32_t color, glowAndGloss;
    Vec2 uv;
};

void SetPlaceAttributes(GLsizei stride, std::size_t offset) {
    SetVertexAttribute(0, 3, GL_FLOAT, stride, offset + offsetof(PosedVertex, position));
    SetVertexAttribute(1, 3, GL_FLOAT, stride, offset + offsetof(PosedVertex, normal));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : triangles(static_cast<int>(mesh.indices.size() / 3)), reachFromBones(ReachFromBones(mesh)) {
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const auto [r, g, b, a] = *vertex.color;
        bounds.Include(vertex.position);
        packed.push_back({{vertex.position, vertex.normal},
                          glm::packUnorm4x8({r, g, b, a}),
                          glm::packUnorm4x8({*vertex.glow, *vertex.gloss, 0, 0}),
                          vertex.uv});
    }

    constexpr GLsizei kStride = sizeof(PackedVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, packed.size() * kStride, packed.data(), GL_STATIC_DRAW);
    for (const GlVertexArray* array : {&atRest, &posed}) {
        glBindVertexArray(*array);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        SetPlaceAttributes(kStride, offsetof(PackedVertex, place));
        SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
        SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, glowAndGloss));
        SetVertexAttribute(4, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
}

void GpuMesh::Draw() const {
    glBindVertexArray(atRest);
    glDrawElements(GL_TRIANGLES, 3 * triangles, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::DrawPosed(const StreamBuffer& poses, std::size_t firstVertex) const {
    glBindVertexArray(posed);
    poses.Bind();
    SetPlaceAttributes(sizeof(PosedVertex), firstVertex * sizeof(PosedVertex));
    glDrawElements(GL_TRIANGLES, 3 * triangles, GL_UNSIGNED_INT, nullptr);
}
