#pragma once

#include "engine/scene/Object.h"

#include <chrono>

namespace Gunwright {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane };

/// Markers and timings for a developer. Each instance averages its own samples.
class GWKDebug {
public:
    using Stopwatch = std::chrono::steady_clock::time_point;

    /// A coloured shape without a collider, for `lifetime` seconds.
    static engine::Object& CreatePrimitive(engine::Engine& engine, PrimitiveType type, engine::Vec3 position,
                                           float lifetime, float size, engine::Color color);

    static Stopwatch StartNewStopwatch() { return Stopwatch::clock::now(); }
    /// These two log milliseconds.
    static void StopAndPrint(Stopwatch stopwatch, std::string_view prefix = {}, std::string_view postfix = {});
    void StopAndPrintAverage(Stopwatch stopwatch, std::string_view prefix = {}, std::string_view postfix = {});
    void ClearStopwatchExamples() { _examples.clear(); }

private:
    std::vector<double> _examples;
};

} // namespace Gunwright
