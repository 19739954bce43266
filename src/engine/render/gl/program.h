#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/gl/handle.h"
#include "engine/render/gl/shader_sources.h"

namespace Engine::Gl {

/// A compiled shader. One that fails to compile logs one error that names it, and is never used.
class Program {
public:
    Program(const ShaderSource& source, unsigned features);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    /// False when it did not compile.
    bool Use() const;

    // While in use. `uniform` is a literal.
    void Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Color value) { glUniform4fv(Location(uniform), 1, &value.r); }
    void Set(std::string_view uniform, const Mat3& value) {
        glUniformMatrix3fv(Location(uniform), 1, false, &value[0].x);
    }
    void Set(std::string_view uniform, std::span<const glm::mat3x4> values);

private:
    void AttachStage(GLenum stage, const std::string& text);
    void BindSlots();
    GLint Location(std::string_view uniform);

    GLuint name = glCreateProgram();
    std::string failure;
    std::map<std::string_view, GLint> locations;
};

}  // namespace Engine::Gl
