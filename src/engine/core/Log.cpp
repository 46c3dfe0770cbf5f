/*
 * Sends messages to the newest capture or, without one, to stderr. Captures form a stack linked by
 * `_outer`, so they must end in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace engine::log {

namespace {
Capture* newestCapture = nullptr;
}

void Write(Level level, std::string_view message) {
    if (newestCapture) {
        newestCapture->messages.emplace_back(message);
        if (level == Level::Error)
            newestCapture->errors.emplace_back(message);
        // A captured message reaches neither stderr nor an outer capture.
        return;
    }
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Built anew for each message, so no logger is kept between calls.
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%l: %v");
    logger.log(Levels[static_cast<int>(level)], message);
}

Capture::Capture() : _outer(std::exchange(newestCapture, this)) {}

Capture::~Capture() {
    newestCapture = _outer;
}

} // namespace engine::log
