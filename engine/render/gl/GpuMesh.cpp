/*
 * Uploads a mesh once into fixed buffers and draws it through one of two vertex arrays. Both read
 * the same paint and indices. They differ in positions and normals: `atRest` takes the mesh's own,
 * while `posed` is pointed into a stream of poses at each draw.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/Posing.h"

namespace {

// What does not change with the pose.
struct VertexPaint {
    // The layout must agree with the attributes that the constructor sets: four bytes, four bytes
    // and two floats.
    Fraction<Color> color;
    Fraction<Vec4> glowAndGloss;
    Vec2 uv;
};

template <class Element>
void Fill(GLenum target, GLuint buffer, const std::vector<Element>& elements) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(elements).size_bytes(), elements.data(), GL_STATIC_DRAW);
}

// Works on the vertex array and array buffer bound at the time. The first vertex goes into the
// offset because OpenGL ES 3.0 cannot add a base vertex to the indices.
void SetPlaceAttributes(std::size_t firstVertex) {
    constexpr GLsizei kStride = sizeof(PosedVertex);
    SetVertexAttribute(0, 3, GL_FLOAT, kStride, firstVertex * kStride + offsetof(PosedVertex, position));
    SetVertexAttribute(1, 3, GL_FLOAT, kStride, firstVertex * kStride + offsetof(PosedVertex, normal));
}

}  // namespace

// With 65535 vertices the highest index is 65534, which still fits 16 bits and stays clear of
// 65535, the value that primitive restart reserves.
GpuMesh::GpuMesh(const Mesh& mesh)
    : triangles(static_cast<int>(mesh.indices.size() / 3)),
      reachFromBones(ReachFromBones(mesh)),
      indexType(mesh.vertices.size() <= UINT16_MAX ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT) {
    std::vector<PosedVertex> restingPlaces;
    std::vector<VertexPaint> vertexPaints;
    for (const Vertex& vertex : mesh.vertices) {
        bounds.Include(vertex.position);
        // A skinned mesh leaves `places` empty, which is why Draw cannot serve it.
        if (mesh.skin.empty()) restingPlaces.push_back({vertex.position, vertex.normal});
        vertexPaints.push_back({vertex.color, Vec4(*vertex.glow, *vertex.gloss, 0, 0), vertex.uv});
    }

    Fill(GL_ARRAY_BUFFER, paints, vertexPaints);
    // The paints must still be bound as the array buffer here. `atRest` comes last because it has
    // to stay bound for the resting places set after the loop.
    for (const GlVertexArray* array : {&posed, &atRest}) {
        constexpr GLsizei kStride = sizeof(VertexPaint);
        glBindVertexArray(*array);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(VertexPaint, color));
        SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(VertexPaint, glowAndGloss));
        SetVertexAttribute(4, 2, GL_FLOAT, kStride, offsetof(VertexPaint, uv));
    }
    Fill(GL_ARRAY_BUFFER, places, restingPlaces);
    SetPlaceAttributes(0);

    if (indexType == GL_UNSIGNED_SHORT) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::vector<std::uint16_t>(mesh.indices.begin(), mesh.indices.end()));
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
    }
}

void GpuMesh::Draw() const {
    glBindVertexArray(atRest);
    glDrawElements(GL_TRIANGLES, 3 * triangles, indexType, nullptr);
}

void GpuMesh::DrawPosed(const StreamBuffer& poses, std::size_t firstVertex) const {
    glBindVertexArray(posed);
    poses.Bind();
    SetPlaceAttributes(firstVertex);
    glDrawElements(GL_TRIANGLES, 3 * triangles, indexType, nullptr);
}
