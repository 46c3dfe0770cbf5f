/*
 * Creates, fills and deletes GL objects, with each constructor making its object and the matching
 * destructor deleting it. Much of it works through GL's current bindings, so making, writing or
 * reading an object leaves it bound for whatever comes next. Code that must not disturb its
 * surroundings holds a saved state for the duration, which is restored when it goes out of scope.
 */
#include "engine/render/gl/Gl.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // GLSL wants the version on the very first line, so the prelude can only follow it.
    std::string source = "#version 300 es\nprecision highp float;\n";
    source.append(prelude).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024]{};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // The program still holds the shader, so this only marks it for deletion along with its
    // attachment. Doing it ahead of the check covers the failing case too.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

/// Down to a pixel, as a full chain of mipmaps has.
int MipmapLevels(glm::ivec2 size) {
    // A picture of 256 by 64 gets 9 levels, from 256 down to 1 on its longer side.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

} // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude) {
    _id = glCreateProgram();
    AttachShader(_id, GL_VERTEX_SHADER, prelude, vertex);
    AttachShader(_id, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024]{};
        glGetProgramInfoLog(_id, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("shaders do not link: ") + message);
    }
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Set(const char* name, std::span<const Mat4> values) const {
    // Passes the address of the first float and lets GL read on from there, so the list must not
    // be empty.
    glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

Buffer::Buffer(GLenum target) : _target(target) {
    glGenBuffers(1, &_id);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &_id);
}

VertexArray::VertexArray() {
    glGenVertexArrays(1, &_id);
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &_id);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL takes the pointer argument as an offset in bytes into that buffer.
    // Normalizing the integer types makes an unsigned byte of 255 arrive as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Texture::Texture(glm::ivec2 size, GLenum format, int levels) : _size(size) {
    glGenTextures(1, &_id);
    Bind();
    // This storage is immutable: size, format and number of levels are fixed from here on, and
    // only the contents can change.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Picture& picture) : Texture(picture.size, GL_RGBA8, MipmapLevels(picture.size)) {
    // The levels are made here: a software renderer makes them far more slowly, by drawing each from the last.
    Picture level = picture;
    for (int index = 0; index < MipmapLevels(picture.size); ++index) {
        // Level 0 is the picture itself, and each later one is reduced from the one before, so 256
        // by 64 is followed by 128 by 32. The sizes must fit the storage reserved for that level.
        if (index > 0)
            level = level.Reduced(2);
        Write({0, 0}, level.size, GL_RGBA, level.pixels.data(), index);
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    // Unit 0 is made active again, because other calls here bind and change textures on the active
    // unit.
    glActiveTexture(GL_TEXTURE0);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, GLenum channels, const void* bytes, int level) const {
    Bind();
    // GL otherwise expects rows to start at multiples of four bytes. A row of five `GL_RED` pixels
    // is 5 bytes long, and GL would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, channels, GL_UNSIGNED_BYTE, bytes);
}

// The size comes from the depth texture, which is there even when no colour is wanted, as for a
// picture of depth alone.
Framebuffer::Framebuffer(const Texture* color, const Texture& depth) : _size(depth.Size()) {
    glGenFramebuffers(1, &_id);
    Bind();
    if (color)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver refuses an offscreen picture");
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_id);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _size.x, _size.y);
}

Picture Framebuffer::ReadPixels() const {
    Bind();
    Picture picture(_size);
    // Pixels of four bytes fill whole rows at GL's default packing, so no alignment is set here.
    // The framebuffer and its viewport stay in force afterwards.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

SavedState::SavedState() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_arrayBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_unit);
    // This reads the binding of the active unit only; bindings on other units are not remembered.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &_depthMask);
    for (std::size_t index = 0; index < std::size(Switches); ++index)
        _switches[index] = glIsEnabled(Switches[index]);
}

SavedState::~SavedState() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _arrayBuffer);
    // The unit has to be chosen before the texture is bound, or the texture would land on
    // whichever unit was active last.
    glActiveTexture(_unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glDepthMask(_depthMask);
    // The saved flags are matched to `Switches` by position, in the same order as they were read.
    for (std::size_t index = 0; index < std::size(Switches); ++index)
        (_switches[index] ? glEnable : glDisable)(Switches[index]);
}

} // namespace engine::gl
