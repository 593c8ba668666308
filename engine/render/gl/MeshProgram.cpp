/*
 * Puts the shared mesh inputs in front of a vertex shader and sets the matrices that place a mesh.
 */
#include "engine/render/gl/MeshProgram.h"

#include <fmt/core.h>

#include "engine/render/Posing.h"

namespace {

// The locations are those that GpuMesh fills: 0 and 1 from the places, 2 to 4 from the paints.
constexpr const char* kMeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndGloss;
layout(location = 4) in vec2 uv;
uniform mat4 model;
uniform mat3 normalMatrix;
)";

}  // namespace

MeshProgram::MeshProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : GlProgram(fmt::format("{}{}", kMeshInputs, vertexSource), fragmentSource,
                fmt::format("{}{}", kViewBlock, prelude)) {}

void MeshProgram::SetModel(const Mat4& matrix) const {
    glUniformMatrix4fv(model, 1, GL_FALSE, &matrix[0][0]);
    // The normal matrix is derived afresh with each model matrix, so the two cannot disagree.
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, &NormalMatrix(matrix)[0][0]);
}
