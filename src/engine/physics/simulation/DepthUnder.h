#pragma once

#include "engine/core/Math.h"

namespace engine::physics {

struct Piece;

/// How far something with these bounds must rise to stand on `ground`, if that is a terrain over its middle; else 0.
float DepthUnder(const Bounds& bounds, const Piece& ground);

} // namespace engine::physics
