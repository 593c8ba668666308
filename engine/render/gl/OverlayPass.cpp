/*
 * Draws the interface from one mesh of quads, uploaded whole and then drawn batch by batch in the
 * order given. Batches with a texture use the shaped program, the others the plain one. The
 * indices follow one pattern for any quads, so they are written again only when the interface
 * outgrows them.
 */
#include "engine/render/gl/OverlayPass.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/OverlayMesh.h"
#include "engine/ui/Ui.h"

namespace {

constexpr int kIndicesPerQuad = 6;

// Positions are pixels from the bottom left: on a screen of 1920 by 1080, (960, 540) lands at the
// centre, (0, 0) in clip space.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexShape;
layout(location = 3) in vec4 vertexColor;
uniform vec2 screen;
out vec2 uv;
out vec4 shape, color;
void main() {
    uv = vertexUv;
    shape = vertexShape;
    color = vertexColor;
    gl_Position = vec4(position / screen * 2. - 1., 0, 1);
})";

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// `shape` holds an offset in xy, an outer radius in z and an inner one in w, with edges that fade
// over one unit. With radii 10 and 4, a distance of 7 is fully covered, while 9.5 and 4.5 are half
// covered.
constexpr const char* kShapedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 shape, color;
out vec4 result;
void main() {
    float way = length(shape.xy);
    result = color * texture(picture, uv);
    result.a *= smoothstep(0., 1., min(shape.z - way, way - shape.w));
})";

void Clip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 corner = glm::round(clip->min), size = glm::round(clip->Size());
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass() : plain(kVertexShader, kPlainShader), shaped(kVertexShader, kShapedShader) {
    using Corner = OverlayMesh::Vertex;
    glBindVertexArray(layout);
    vertices.Bind();
    // The vertex array remembers this binding, so Draw only has to bind `layout`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    SetVertexAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetVertexAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
    SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    glBindVertexArray(0);
}

void OverlayPass::Draw() {
    const OverlayMesh& mesh = Ui::Draw();
    if (mesh.Batches().empty()) return;
    const glm::ivec2 screen = Host::Current().ScreenSize();
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // `picture` is never set, so it reads unit 0, the default for a sampler.
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(layout);
    // Needs `layout` bound, because it fills whichever index buffer the bound vertex array holds.
    ReserveQuads(mesh.Vertices().size() / 4);
    vertices.Fill(mesh.Vertices());
    plain.Use();
    glUniform2f(plainScreen, screen.x, screen.y);
    shaped.Use();
    glUniform2f(shapedScreen, screen.x, screen.y);

    std::size_t firstByte = 0;
    for (const OverlayMesh::Batch& batch : mesh.Batches()) {
        (batch.texture ? shaped : plain).Use();
        if (batch.texture) {
            PerRun<TextureCache>().Bind(batch.texture, batch.shrinks ? Sampling::Shrinkable : Sampling::Flat);
        }
        Clip(batch.clip);
        const int count = batch.quadCount * kIndicesPerQuad;
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstByte));
        // An offset in bytes: after a batch of 2 quads, the next begins at 12 indices, or byte 48.
        firstByte += count * sizeof(GLuint);
    }
    // A scissor left on would also cut later clears and copies.
    Clip(std::nullopt);
    glBindVertexArray(0);
}

void OverlayPass::ReserveQuads(std::size_t count) {
    if (count <= indexedQuads) return;
    // Makes room for twice the need, so that an interface that grows little by little does not
    // rebuild the indices every time.
    indexedQuads = 2 * count;
    std::vector<GLuint> order;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        // Two triangles share the diagonal from corner 1 to corner 2. Quad 1 becomes 4, 5, 6, 6,
        // 5, 7.
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) order.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, order.size() * sizeof(GLuint), order.data(), GL_STATIC_DRAW);
}
