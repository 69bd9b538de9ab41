/*
 * Builds a GL program from two sources, and sets id_ only when both stages compile and the link
 * succeeds. Each failure is logged with the driver's text through InfoLog, and the object that
 * failed is deleted at once.
 */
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
    // At least one zero byte, so that an object with an empty log still yields a valid empty
    // string.
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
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

GlProgram::GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    // Both stages are compiled before either is checked, so one run reports the errors of both.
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
    // GL ignores the name 0 of a failed stage. A shader attached to a living program is only
    // marked here and goes when that program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace engine
