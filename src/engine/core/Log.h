/*
 * Formats messages for `Write` at three levels, and lets a `Capture` collect them instead of
 * having them printed.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

// `Write` uses the values as indices into its table of spdlog levels, so both must keep the same
// order.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log's messages for as long as it lives. The newest capture gets them.
class Capture {
public:
    Capture();
    // A copy's destructor would also set the newest capture, out of turn.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    // Every level in order of arrival; errors are here and in `errors`.
    std::vector<std::string> messages;
    std::vector<std::string> errors;

private:
    // Takes over again when this one ends; null for the outermost.
    Capture* _outer;
};

} // namespace engine::log
