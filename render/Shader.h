#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "render/Gl.h"

namespace Render {

// A linked GL program with its attribute slots bound by name (slot = position in the list) and
// uniform locations looked up once.
class Shader {
public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    bool Build(const std::string& name, const char* vertex, const char* fragment,
               const std::vector<std::string>& attributes);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name);
    GLuint program() const { return program_; }

private:
    GLuint program_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace Render
