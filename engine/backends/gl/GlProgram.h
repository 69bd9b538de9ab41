#pragma once
#include <string>

#include "engine/backends/gl/Gl.h"

namespace engine {

/// A linked vertex + fragment shader program. Create and destroy it with its context current.
class GlProgram {
public:
    /// Compiles and links; on failure logs the driver's message and stays invalid.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine
