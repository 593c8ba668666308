#pragma once

#include <GLES3/gl3.h>

#include <string_view>

// A linked pair of shaders.
class GlProgram {
public:
    // Each source is preceded by the version, high precision and `prelude`. One that does not compile is fatal.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = "");
    ~GlProgram() { glDeleteProgram(name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(name); }
    // A search by name: keep what it finds.
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

    operator GLuint() const { return name; }

private:
    GLuint name;
};
