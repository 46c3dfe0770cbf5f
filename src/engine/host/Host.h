#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

/// The window, its GL context and the main loop. Make it before the engine, so that it outlives it.
class Host {
public:
    /// Throws `std::runtime_error` with one clear line when there is no display or no OpenGL ES 3 context.
    explicit Host(const WindowOptions& options);
    ~Host();

    /// In pixels.
    glm::ivec2 ScreenSize() const;
    /// Feeds the engine input and frames and draws them, until the window is closed or SIGINT or SIGTERM arrives.
    /// `shown` is called once, when the first frame has been drawn with no scene loading.
    void Run(Engine& engine, const std::function<void()>& shown = {});

private:
    struct Window;

    std::unique_ptr<Window> _window;
};

/// The `content` folder beside the program. Throws `std::runtime_error` when there is none.
std::filesystem::path FindContentFolder();

} // namespace engine
