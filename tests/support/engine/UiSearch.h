#pragma once

#include "engine/scene/Object.h"

#include <optional>

// What the driver sees of the canvases.
namespace support {

/// Active on a canvas, and not faded out.
bool IsVisible(const engine::Object& object);
/// The visible objects with that name or path; when there is none, the labels that read so.
std::vector<engine::Object*> FindVisible(engine::Engine& engine, std::string_view name);
/// The pixel of a point in an object's rectangle, by default its middle.
std::optional<engine::Vec2> PixelOf(const engine::Object& object, std::optional<engine::Vec2> local = std::nullopt);
/// Why a finger on its middle would not reach it; empty when it would.
std::string ObstacleTo(engine::Object& object);
/// A pixel near the middle of the screen with no UI on it.
std::optional<engine::Vec2> FindFreePixel(engine::Engine& engine);

} // namespace support
