/*
 * Builds a program from two shader sources: each is compiled and attached, the pair is linked, and
 * the shaders are let go. A failure at either step ends in Fatal with the driver's own message.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace {

using Complaint = std::array<char, 2048>;

// The shader is deleted as soon as it is detached.
GLuint AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version must be the very first line of a shader. The prelude comes before the body, so
    // that the body can use what it declares.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so that it is a valid string even if the driver writes nothing. A message longer
        // than 2047 characters is cut.
        Complaint complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        Fatal(fmt::format("A shader does not compile: {}", complaint.data()));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    // Still a valid name: deletion waits for as long as the shader is attached, which lets the
    // constructor detach it later.
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : name(glCreateProgram()) {
    const std::array shaders{AttachShader(name, GL_VERTEX_SHADER, prelude, vertexSource),
                             AttachShader(name, GL_FRAGMENT_SHADER, prelude, fragmentSource)};
    // Linking needs both shaders attached, so they are detached only afterwards.
    glLinkProgram(name);
    // Or the driver keeps half a megabyte of parsed source for each.
    for (const GLuint shader : shaders) glDetachShader(name, shader);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Complaint complaint{};
        glGetProgramInfoLog(name, complaint.size(), nullptr, complaint.data());
        Fatal(fmt::format("A shader does not link: {}", complaint.data()));
    }
}
