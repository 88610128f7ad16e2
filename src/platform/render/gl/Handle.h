/*
 * Ties the lifetime of GL object names to C++ objects and wraps a few state and buffer calls. The
 * helpers work on whatever is currently bound, so callers must keep the binding order.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace ember::gl {

/// Owns one GL object.
template <auto Generate, auto Delete>
class Handle {
public:
    // A GL context must be current here and in the destructor.
    Handle() { Generate(1, &m_Name); }
    ~Handle() { Delete(1, &m_Name); }
    // The source is left with 0, which GL's delete calls ignore. Declaring this move also rules
    // out copies, so a name has one owner.
    Handle(Handle&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Feeds an attribute with floats from the bound buffer.
inline void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    // Both settings go into the bound vertex array, together with the buffer now bound to
    // GL_ARRAY_BUFFER.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

// Replaces the buffer's whole contents and leaves it bound. The list must be contiguous; an empty
// one is fine, as sizeof does not evaluate its first element.
template <class List>
void Upload(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(list.size() * sizeof(list[0])), list.data(), usage);
}

}  // namespace ember::gl
