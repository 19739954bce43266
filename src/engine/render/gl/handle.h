/*
 * Ties the names of GL objects to C++ lifetimes and wraps a few common calls. Handles are created
 * and deleted through GL, so a context must be current at both moments. The upload and attribute
 * helpers work together through the bound buffer: Upload leaves its buffer bound, and
 * FloatAttribute then points into it.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Engine::Gl {

/// Owns one GL object.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Create(1, &name); }
    // The source is left with 0, which GL ignores on deletion. Declaring this also rules out
    // copies, which would delete the name twice.
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Points an attribute at floats in the bound buffer.
inline void FloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset) {
    // Both calls are recorded in the bound vertex array, so that has to be bound first.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

template <class Container>
void Upload(GLenum target, GLuint buffer, const Container& values, GLenum usage) {
    glBindBuffer(target, buffer);
    // sizeof does not evaluate values[0], so an empty container is fine.
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof values[0]), values.data(), usage);
}

}  // namespace Engine::Gl
