/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the engine from it. The constructor
 * tries for multisampling first, and opens the window anew without it when that fails or drawing
 * is done in software. `Run` then repeats one round: pass on the screen size and events, run the
 * engine's frame, draw, swap and sleep. It ends when `Pump` returns false or a signal has set
 * `stopRequested`, the flag that the handler and the loop share.
 */
#include "engine/host/Host.h"

#include "engine/host/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace engine {

namespace {

using WallClock = std::chrono::steady_clock;

// 16'666'666 ns, which holds the loop to about 60 rounds a second.
constexpr std::chrono::nanoseconds ShortestFrame{1'000'000'000 / 60};
constexpr int Samples = 4;
constexpr int DepthBits = 24;

// A type that a signal handler may write; `volatile` makes the loop read it anew each round.
volatile std::sig_atomic_t stopRequested = 0;

/// Turns SIGINT and SIGTERM into a request to stop, for as long as it lives.
class StopSignals {
public:
    StopSignals() {
        // A request left from an earlier window would end `Run` before its first frame.
        stopRequested = 0;
        _interrupt = std::signal(SIGINT, RequestStop);
        _terminate = std::signal(SIGTERM, RequestStop);
    }
    ~StopSignals() {
        std::signal(SIGINT, _interrupt);
        std::signal(SIGTERM, _terminate);
    }

private:
    static void RequestStop(int) { stopRequested = 1; }

    void (*_interrupt)(int);
    void (*_terminate)(int);
};

/// Without a display SDL falls back to a driver that shows nothing, which is only right when it was asked for.
bool HasDisplay() {
    // Needs `SDL_Init` to have succeeded: before that the driver's name is null, which a
    // `string_view` cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return (wanted && driver == wanted) || (driver != "offscreen" && driver != "dummy");
}

bool DrawsInSoftware() {
    // Asks about the current context, so a window must have been opened first.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

} // namespace

// Owns the window, its context and SDL itself. As a finished member of `Host`, it also cleans up
// when the constructor of `Host` throws.
struct Host::Window {
    ~Window() {
        Close();
        SDL_Quit();
    }

    bool Open(const WindowOptions& options, int samples) {
        Close();
        // SDL reads these attributes while it creates the window and context, so they come first,
        // and another sample count takes a new window.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        // Hidden until the constructor has settled on a context, so a window that is given up is
        // never seen.
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                  options.size.y, flags);
        context = handle ? SDL_GL_CreateContext(handle) : nullptr;
        return context != nullptr;
    }

    void Close() {
        // The context goes before its window. The exchange leaves null behind, so `Close` can be
        // called again.
        if (context)
            SDL_GL_DeleteContext(std::exchange(context, nullptr));
        if (handle)
            SDL_DestroyWindow(std::exchange(handle, nullptr));
    }

    StopSignals signals;
    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
};

Host::Host(const WindowOptions& options) : _window(std::make_unique<Window>()) {
    // Leaves SIGINT and SIGTERM to `StopSignals`. It has to be set before `SDL_Init`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touch and mouse each arrive only as themselves, so one tap is not reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland's client library complains on stderr when it is tried outside a session.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    if (!HasDisplay())
        throw std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");

    // Smooth edges cost too much without a GPU.
    const bool smooth = _window->Open(options, Samples) && !DrawsInSoftware();
    // Comes after a failed first try or one that draws in software; `Open` closes what that left.
    if (!smooth && !_window->Open(options, 0))
        throw std::runtime_error(fmt::format("Cannot get an OpenGL ES 3 context: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    // Keys are controls here, so no input method may open on them.
    SDL_StopTextInput();
    SDL_ShowWindow(_window->handle);
}

Host::~Host() = default;

glm::ivec2 Host::ScreenSize() const {
    glm::ivec2 size;
    // Counts pixels, which can outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(_window->handle, &size.x, &size.y);
    return size;
}

void Host::Run(Engine& engine, const std::function<void()>& shown) {
    WindowEvents events(engine, *_window->handle);
    // A software renderer shades a picture on threads of its own, and the swap waits until they are done. So there a
    // picture is shown only once the next frame has run meanwhile; a GPU shows it at once.
    const bool showLater = DrawsInSoftware();
    // `drawn` means a picture is waiting for its swap, `told` that `shown` has had its turn.
    bool drawn = false, told = false;
    const auto show = [&] {
        SDL_GL_SwapWindow(_window->handle);
        drawn = false;
        // Pictures swapped while the scene is loading do not count as the first one shown.
        if (!told && !engine.GetScene().IsLoading()) {
            told = true;
            if (shown)
                shown();
        }
    };
    WallClock::time_point frameStart = WallClock::now();
    WallClock::time_point due = frameStart;
    while (!stopRequested) {
        engine.SetScreenSize(ScreenSize());
        if (!events.Pump())
            return;
        const WallClock::time_point last = std::exchange(frameStart, WallClock::now());
        engine.RunFrame(std::chrono::duration<double>(frameStart - last).count());

        // Compared first, so that SDL is called only on a change.
        if (const bool locked = engine.Get<Input>().CursorLocked(); locked != bool(SDL_GetRelativeMouseMode()))
            SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        // Only true with `showLater`: this is the picture of an earlier round, shown even if the
        // engine has paused since.
        if (drawn)
            show();
        if (!engine.Paused()) {
            engine.Get<Rendering>().Draw();
            // Hands the commands over now, so that they are worked on while the next frame runs.
            glFlush();
            drawn = true;
            if (!showLater)
                show();
        }
        // With `due` at 100 ms, a round done at 110 sleeps until about 116.7. One done at 130
        // moves `due` to 130, so lost time is not made up with a burst of short frames.
        due = std::max(due + ShortestFrame, WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

std::filesystem::path FindContentFolder() {
    // SDL hands over memory that the caller must free, or null, in which case the working
    // directory is used.
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path folder = std::filesystem::path(base ? base.get() : ".") / "content";
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error(fmt::format("The game's content is missing: there is no folder {}", folder.string()));
    return folder;
}

} // namespace engine
