#pragma once

namespace engine::gl {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when there is no driver for it.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void MakeCurrent() const;
    /// Whether this thread has any context, a window's included.
    static bool AnyIsCurrent();

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace engine::gl
