/*
 * Compiles and links GL programs from source strings and reports GL failures to the log. Build
 * must succeed before Use or Uniform mean anything, and all of it needs a current GL context.
 */
#include "render/Shader.h"

#include "engine/base/Log.h"

namespace Render {

// Reads until the error state is empty, so one call may log several errors. Codes appear in
// decimal: 1280 is GL_INVALID_ENUM (0x0500).
bool CheckGl(const char* where) {
    bool ok = true;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        Engine::Log::Error(std::string("GL error ") + std::to_string(e) + " in " + where);
        ok = false;
    }
    return ok;
}

namespace {
// Returns 0 on failure, which is never a valid shader name, so Build can test for it.
GLuint Compile(const std::string& name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Engine::Log::Error("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                           ": " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

bool Shader::Build(const std::string& name, const char* vertex, const char* fragment,
                   const std::vector<std::string>& attributes) {
    name_ = name;
    // Both stages compile before either is checked, so one run logs the errors of both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Slots take effect only at link time, so they are bound before glLinkProgram.
    for (size_t i = 0; i < attributes.size(); ++i)
        glBindAttribLocation(program_, static_cast<GLuint>(i), attributes[i].c_str());
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Engine::Log::Error("Shader " + name + " does not link: " + log);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

// A name the program lacks is cached as -1, which the glUniform calls silently ignore.
GLint Shader::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint loc = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace Render
