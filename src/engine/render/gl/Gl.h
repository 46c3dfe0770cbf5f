#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

// Owners of GL objects. Each is made and destroyed while its context is current.
namespace engine::gl {

/// Base of the owners, which are neither copied nor moved.
class Handle {
public:
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Id() const { return _id; }

protected:
    Handle() = default;
    ~Handle() = default;

    GLuint _id = 0;
};

/// A linked pair of shaders. The version line and precision are put ahead of both sources, then `prelude`.
class Program : public Handle {
public:
    /// Throws `std::runtime_error` with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    ~Program();

    void Use() const { glUseProgram(_id); }
    /// These act on the program in use.
    void Set(const char* name, int value) const { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Location(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Mat4> values) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(_id, name); }
};

/// Vertices or indices. An index buffer belongs to the vertex array that is bound.
class Buffer : public Handle {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);
    ~Buffer();

    void Bind() const { glBindBuffer(_target, _id); }
    /// Binds the buffer and replaces its contents.
    template <class List>
    void Upload(const List& items, GLenum usage = GL_STREAM_DRAW) const {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
    }
    /// Binds the buffer and writes over its contents, which must be as large, in the storage that it has.
    template <class List>
    void Overwrite(const List& items) const {
        Bind();
        glBufferSubData(_target, 0, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data());
    }

private:
    GLenum _target;
};

/// A layout of vertex attributes.
class VertexArray : public Handle {
public:
    VertexArray();
    ~VertexArray();

    void Bind() const { glBindVertexArray(_id); }
};

/// Points an attribute of the bound vertex array at the bound buffer. Integer types are read as fractions.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// A 2D texture, filtered linearly and clamped at its edges.
class Texture : public Handle {
public:
    /// `format` is a sized one, such as `GL_RGBA8` or `GL_R8`. The texture is left bound.
    Texture(glm::ivec2 size, GLenum format, int levels = 1);
    /// With mipmaps.
    explicit Texture(const Picture& picture);
    ~Texture();

    glm::ivec2 Size() const { return _size; }
    void Bind(int unit = 0) const;
    /// Replaces a rectangle of a mipmap level by tightly packed bytes; `channels` is `GL_RGBA` or `GL_RED`.
    void Write(glm::ivec2 corner, glm::ivec2 size, GLenum channels, const void* bytes, int level = 0) const;

private:
    glm::ivec2 _size;
};

/// A target to draw into.
class Framebuffer : public Handle {
public:
    /// The textures must outlive it; `color` may be null. It is left bound.
    Framebuffer(const Texture* color, const Texture& depth);
    ~Framebuffer();

    /// Sets the viewport too.
    void Bind() const;
    Picture ReadPixels() const;

private:
    glm::ivec2 _size;
};

/// Puts back the bindings and switches that drawing a picture changes.
class SavedState {
public:
    SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState();

private:
    static constexpr GLenum Switches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};

    GLint _framebuffer = 0, _program = 0, _vertexArray = 0, _arrayBuffer = 0, _unit = 0, _texture = 0;
    GLint _viewport[4]{};
    GLboolean _depthMask = GL_TRUE;
    GLboolean _switches[std::size(Switches)]{};
};

} // namespace engine::gl
