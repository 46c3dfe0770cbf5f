#pragma once

#include <string_view>

namespace Code::Helpers {

/// The game's own diagnostics. They are silent unless a build switches them on.
class LoggerHelper {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view scriptName, std::string_view message);
    static void LogWarning(std::string_view scriptName, std::string_view message);
    static void LogError(std::string_view scriptName, std::string_view message);

    static void SetUseLogging(bool useLogging) { _useLogging = useLogging; }

private:
    static inline bool _useLogging = false;
};

} // namespace Code::Helpers
