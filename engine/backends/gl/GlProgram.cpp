#include "engine/backends/gl/GlProgram.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

#if defined(__EMSCRIPTEN__)
// WebGL2 compiles GLSL ES 3.00: the same language under its own version line, with default precisions.
std::string ForContext(const char* source) {
    constexpr std::string_view kDesktop = "#version 330 core\n";
    const std::string_view text(source);
    if (text.substr(0, kDesktop.size()) != kDesktop) return std::string(text);
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(text.substr(kDesktop.size()));
}
#else
std::string ForContext(const char* source) { return source; }
#endif

GLuint Compile(const std::string& name, GLenum stage, const char* glsl) {
    const GLuint shader = glCreateShader(stage);
    const std::string text = ForContext(glsl);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        LogError("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") +
                 InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) id_ = program;
        else {
            LogError("shader " + name + " (link): " + InfoLog(program, true));
            glDeleteProgram(program);
        }
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace engine
