/*
 * Builds a GL program from two shader sources and feeds it uniforms by name. Construction compiles
 * both stages, links them and leaves the id at 0 if a step fails, which valid reports. The setters
 * write to the program currently in use, so use has to come before set. Name lookups go through a
 * cache that lives as long as the program.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Debug.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Returns 0 after logging the driver's message, cut to fit 1024 bytes; on success the caller owns
// the shader.
unsigned compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::logError(std::string("Render: a shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
}

// Returns 0 on failure, with the failed program already deleted. The shaders stay the caller's to
// delete either way.
unsigned link(unsigned vertex, unsigned fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Debug::logError(std::string("Render: a shader does not link: ") + log);
    glDeleteProgram(program);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const unsigned vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both get logged in one run.
    if (vertex && fragment) id_ = link(vertex, fragment);
    // A shader attached to a linked program is only marked here; GL frees it once the program
    // goes.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

void GlProgram::use() const { glUseProgram(id_); }

int GlProgram::location(const char* name) const {
    const auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int at = glGetUniformLocation(id_, name);
    // A name the program lacks gives -1, which is cached too; GL silently ignores uniform writes
    // to -1.
    locations_.emplace(name, at);
    return at;
}

void GlProgram::set(const char* name, const Matrix4x4& value) const {
    // GL_FALSE means no transpose, as glm already stores matrices column by column.
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const Vector4& value) const {
    glUniform4fv(location(name), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const Vector3& value) const {
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const Color& value) const {
    glUniform4f(location(name), value.r, value.g, value.b, value.a);
}
void GlProgram::set(const char* name, float value) const { glUniform1f(location(name), value); }
void GlProgram::set(const char* name, int value) const { glUniform1i(location(name), value); }
