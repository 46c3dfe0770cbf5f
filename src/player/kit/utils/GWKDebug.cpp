/*
 * Draws temporary coloured shapes and logs elapsed times. A stopwatch is only a starting time, so
 * printing does not stop it and the same one can be printed again. Averages come from the samples
 * held by the instance, which pile up until they are cleared.
 */
#include "player/kit/utils/GWKDebug.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "player/kit/utils/ComponentExtensions.h"

#include <numeric>

namespace Gunwright {

namespace {

/// A model of unit size for each `PrimitiveType`, by its name.
using Primitives = std::map<std::string, engine::Asset<engine::Model>>;

double MillisecondsSince(GWKDebug::Stopwatch start) {
    return std::chrono::duration<double, std::milli>(GWKDebug::StartNewStopwatch() - start).count();
}

} // namespace

engine::Object& GWKDebug::CreatePrimitive(engine::Engine& engine, PrimitiveType type, engine::Vec3 position,
                                          float lifetime, float size, engine::Color color) {
    const std::string name(engine::EnumName(type));
    engine::Object& marker = engine.GetScene().Create(name);
    marker.SetPosition(position);
    marker.SetLocalScale(engine::Vec3(size));
    auto& renderer = marker.Add<engine::MeshRenderer>();
    // The enum's name is the key here, so a type without an entry makes `at` throw.
    renderer.SetModel(engine.GetContent().Load<Primitives>("Kit/Primitives")->at(name));
    engine::Material& material = *renderer.Materials().front();
    material.baseColor = color;
    material.flat = true;
    return ComponentExtensions::DestroyGameObject(marker, lifetime);
}

void GWKDebug::StopAndPrint(Stopwatch stopwatch, std::string_view prefix, std::string_view postfix) {
    engine::log::Info("{}{:.4f}{}", prefix, MillisecondsSince(stopwatch), postfix);
}

void GWKDebug::StopAndPrintAverage(Stopwatch stopwatch, std::string_view prefix, std::string_view postfix) {
    // Stored before the division, so the count is at least 1. Samples of 2 and 4 log 3.0000 and a
    // count of 2.
    _examples.push_back(MillisecondsSince(stopwatch));
    const double average = std::reduce(_examples.begin(), _examples.end()) / static_cast<double>(_examples.size());
    engine::log::Info("{}{:.4f}{} | {}", prefix, average, postfix, _examples.size());
}

} // namespace Gunwright
