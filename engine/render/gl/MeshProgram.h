#pragma once

#include <string_view>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/View.h"

// A program that draws GpuMeshes. Both shaders see kViewBlock, and the vertex shader the mesh's inputs and placing.
class MeshProgram : public GlProgram {
public:
    MeshProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = "");

    // These set uniforms of the program, which must be in use. A shader that wants `tint` declares it.
    void SetModel(const Mat4& matrix) const;
    void SetTint(Color color) const { glUniform4f(tint, color.r, color.g, color.b, color.a); }

private:
    GLint model = Uniform("model"), normalMatrix = Uniform("normalMatrix"), tint = Uniform("tint");
};
