/*
 * Builds a shader program from a source and a set of feature bits, and remembers why if that
 * fails. The constructor compiles both stages, links them and ties samplers and the view block to
 * fixed slots. The first failure is stored, and from then on Use returns false and leaves the
 * current program alone.
 */
#include "engine/render/gl/program.h"

#include "engine/base/log.h"

namespace Engine::Gl {
namespace {

std::string StageText(std::string_view stage, unsigned features, std::string_view body) {
    // The version has to be the very first line of the text. Features 5, bits 0 and 2, then define
    // the first and third names.
    std::string text = fmt::format("#version 300 es\n#define {}\n", stage);
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    return text.append(kShaderPrelude).append(body);
}

/// The first line of the compiler's complaint; empty when all went well.
std::string Complaint(GLuint object, GLenum status, decltype(glGetShaderiv) getValue,
                      decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = 0;
    getValue(object, status, &succeeded);
    if (succeeded) return {};
    char log[512] = "no reason given";
    getLog(object, sizeof log, nullptr, log);
    return std::string(log, std::strcspn(log, "\n")) + ".";
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned features) {
    AttachStage(GL_VERTEX_SHADER, StageText("VERTEX", features, source.Vertex));
    AttachStage(GL_FRAGMENT_SHADER, StageText("FRAGMENT", features, source.Fragment));
    glLinkProgram(name);
    // After a failed stage the link fails too, and its message would hide the real cause.
    if (failure.empty()) failure = Complaint(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // Use also makes the program current, which the uniform calls in BindSlots need.
    if (Use()) {
        BindSlots();
    } else {
        Log::Error("The shader \"{}\" does not compile: {}", source.Name, failure);
    }
}

bool Program::Use() const {
    if (failure.empty()) glUseProgram(name);
    return failure.empty();
}

void Program::Set(std::string_view uniform, std::span<const glm::mat3x4> values) {
    // Reads the first element, so `values` must not be empty.
    glUniformMatrix3x4fv(Location(uniform), static_cast<GLsizei>(values.size()), false, &values[0][0].x);
}

void Program::AttachStage(GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* const characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    if (failure.empty()) failure = Complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(name, shader);
    // GL merely marks an attached shader for deletion and frees it along with the program.
    glDeleteShader(shader);
}

void Program::BindSlots() {
    // A shader that does not use the block has no index for it. Unused samplers need no such test,
    // since GL ignores location -1.
    if (const GLuint block = glGetUniformBlockIndex(name, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, 0);
    glUniform1i(Location("mainTexture"), kMainUnit);
    glUniform1i(Location("emissionMap"), kEmissionUnit);
    glUniform1i(Location("shadowMap"), kShadowUnit);
    glUniform1i(Location("lightMap"), kLightMapUnit);
}

GLint Program::Location(std::string_view uniform) {
    // The map keeps the view and not a copy of its text, and GL needs a terminated string, so
    // `uniform` must be a literal. A location of -1 is remembered as well.
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name, uniform.data());
    return entry->second;
}

}  // namespace Engine::Gl
