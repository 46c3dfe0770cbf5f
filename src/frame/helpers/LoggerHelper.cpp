/*
 * Sends messages to the engine log only while the shared flag is on; every overload tests it
 * first, errors included, so with the flag off nothing is written.
 */
#include "frame/helpers/LoggerHelper.h"

#include "engine/core/Log.h"

namespace Code::Helpers {

namespace {
constexpr std::string_view TaggedFormat = "[{0}]: {1}";
}

// The message goes in as an argument, not as the format, so braces in it are printed as they
// stand.
void LoggerHelper::Log(std::string_view message) {
    if (_useLogging)
        engine::log::Info("{}", message);
}

void LoggerHelper::Log(std::string_view scriptName, std::string_view message) {
    if (_useLogging)
        engine::log::Info(TaggedFormat, scriptName, message);
}

void LoggerHelper::LogWarning(std::string_view scriptName, std::string_view message) {
    if (_useLogging)
        engine::log::Warning(TaggedFormat, scriptName, message);
}

void LoggerHelper::LogError(std::string_view scriptName, std::string_view message) {
    if (_useLogging)
        engine::log::Error(TaggedFormat, scriptName, message);
}

} // namespace Code::Helpers
